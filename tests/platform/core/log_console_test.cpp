/*
 * Checks how the shared log console stores ordinary entries and failures that nobody handled.
 */
#include "platform/core/log_console.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(LogConsoleTest, KeepsEntriesInOrderWithTheirKinds) {
  LogConsole& console = LogConsole::Instance();
  // Instance() gives one console for the process, so entries of earlier tests must go before
  // counting.
  console.Clear();
  console.Info("a");
  console.Warning("b");
  console.Error("c");
  console.Exception(std::make_exception_ptr(std::runtime_error("d")));
  auto entries = console.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].kind, LogKind::Info);
  EXPECT_EQ(entries[1].kind, LogKind::Warning);
  EXPECT_EQ(entries[2].kind, LogKind::Error);
  EXPECT_EQ(entries[3].kind, LogKind::Exception);
  // The text is the what() of the exception held by the pointer.
  EXPECT_EQ(entries[3].text, "d");
  // Logging an exception does not count it as unhandled.
  EXPECT_TRUE(console.Unhandled().empty());
}

TEST(LogConsoleTest, UnhandledFailuresAreKeptApartAndLogged) {
  LogConsole& console = LogConsole::Instance();
  console.Clear();
  // One report lands in two places: the unhandled list and, as an exception, the ordinary entries.
  console.ReportUnhandled(std::make_exception_ptr(std::logic_error("lost")));
  ASSERT_EQ(console.Unhandled().size(), 1u);
  EXPECT_EQ(console.Unhandled()[0], "lost");
  ASSERT_EQ(console.Entries().size(), 1u);
  EXPECT_EQ(console.Entries()[0].kind, LogKind::Exception);
}

}  // namespace
}  // namespace platform
