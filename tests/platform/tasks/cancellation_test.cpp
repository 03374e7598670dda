/*
 * Covers the cancellation source, its tokens and the registrations that tie callbacks to them. A
 * source hands out tokens, callbacks are registered on a token, and Cancel on the source or a copy
 * of it runs those still registered. The tests also pin down how long a callback and its captures
 * stay alive.
 */
#include "platform/tasks/cancellation.h"

#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log_console.h"

namespace platform {
namespace {

TEST(CancellationTest, CallbacksRunOnceInOrderAndNotAfterUnregistering) {
  // The console is shared through Instance, so earlier entries must go before the exact comparison
  // of unhandled errors below.
  LogConsole::Instance().Clear();
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  std::vector<std::string> seen;
  auto a = token.Register([&] { seen.push_back("a"); });
  auto removed = token.Register([&] { seen.push_back("removed"); });
  // Placed between a and b, so b appearing in seen proves that the run continued past the
  // exception.
  auto throws = token.Register([] { throw std::runtime_error("callback failed"); });
  auto b = token.Register([&] { seen.push_back("b"); });
  removed.Reset();
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

  source.Cancel();
  // A repeated cancel must not run the callbacks again; seen would otherwise hold more than two
  // entries.
  source.Cancel();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);
  // A throwing callback is reported and does not stop the others.
  EXPECT_EQ(LogConsole::Instance().Unhandled(), (std::vector<std::string>{"callback failed"}));

  // Registering on a cancelled token runs the callback at once.
  auto late = token.Register([&] { seen.push_back("late"); });
  EXPECT_EQ(seen.back(), "late");
}

TEST(CancellationTest, DefaultTokenNeverCancelsAndCopiesShareTheSource) {
  CancellationToken none;
  EXPECT_FALSE(none.CanBeCanceled());
  bool ran = false;
  auto registration = none.Register([&] { ran = true; });
  EXPECT_FALSE(ran);

  CancellationTokenSource source;
  CancellationTokenSource copy = source;
  copy.Cancel();
  EXPECT_TRUE(source.Token().IsCancellationRequested());
  EXPECT_TRUE(source.Token().CanBeCanceled());
}

TEST(CancellationTest, ARegistrationOutlivingItsSourceIsSafe) {
  CancellationRegistration registration;
  auto captured = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = captured;
  int runs = 0;
  {
    CancellationTokenSource source;
    // The callback holds its own copy of the shared pointer, so watch tells whether the callback
    // itself is still alive.
    registration = source.Token().Register([&runs, captured] { ++runs; });
  }
  // Drops the test's own reference, leaving the callback's copy as the one that keeps the value
  // alive after the source is gone.
  captured.reset();
  EXPECT_FALSE(watch.expired()) << "the registration still holds its callback";
  registration.Reset();
  EXPECT_TRUE(watch.expired()) << "a reset lets the callback go";
  EXPECT_EQ(runs, 0);
  registration.Reset();  // a second reset does nothing
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace platform
