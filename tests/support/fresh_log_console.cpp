// Every test starts with an empty log console. The console is one per
// process, so without this a test asserting that nothing failed unseen would
// see what an earlier test of the same binary left behind (and pass or fail
// by the order the tests run in).
//
// And the test program waits for the worker threads before it exits: a
// request a test left running (the world-time lookup of a booted game, say)
// would otherwise go on while the exit tears down what it uses.

#include <gtest/gtest.h>

#include "platform/core/log_console.h"
#include "platform/tasks/thread_switch.h"

namespace {

class FreshLogConsole : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::LogConsole::Instance().Clear(); }
  void OnTestProgramEnd(const testing::UnitTest&) override { platform::WaitForBackgroundWork(); }
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshLogConsole);
  return true;
}();

}  // namespace
