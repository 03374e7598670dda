// Every test starts with an empty log console. The console is one per
// process, so without this a test asserting that nothing failed unseen would
// see what an earlier test of the same binary left behind (and pass or fail
// by the order the tests run in).

#include <gtest/gtest.h>

#include "platform/core/log_console.h"

namespace {

class FreshLogConsole : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::LogConsole::Instance().Clear(); }
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshLogConsole);
  return true;
}();

}  // namespace
