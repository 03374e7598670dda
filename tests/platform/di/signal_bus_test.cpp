/*
 * Fires signals at a SignalBus and checks who receives them, in which order and for how long. A
 * signal type must be declared before it can be fired or subscribed to, and the returned
 * SignalSubscription keeps the handler connected until it is unsubscribed or destroyed. Delivery
 * happens inside Fire, over a snapshot of the subscribers. The last test links a scene's bus to
 * its project's through containers, so that signals declared by the project are shared.
 */
#include "platform/di/signal_bus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/di/scene_context.h"
#include "platform/di/signal_bus_installer.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct UserDataLoadedSignal {
  int value = 0;
};
struct OtherSignal {};

TEST(SignalBusTest, UndeclaredSignalsAreRefusedByName) {
  SignalBus bus;
  try {
    bus.Fire(UserDataLoadedSignal{});
    FAIL();
  } catch (const SignalError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Signal 'UserDataLoadedSignal' was fired but is not declared"));
  }
  try {
    auto sub = bus.Subscribe<UserDataLoadedSignal>([] {});
    FAIL();
  } catch (const SignalError& e) {
    EXPECT_THAT(e.what(), HasSubstr("'UserDataLoadedSignal' was subscribed to but is not declared"));
  }
  EXPECT_FALSE(bus.TryFire(UserDataLoadedSignal{}));
  bus.DeclareSignal<UserDataLoadedSignal>();
  bus.DeclareSignal<UserDataLoadedSignal>();  // harmless
  EXPECT_TRUE(bus.IsDeclared<UserDataLoadedSignal>());
  EXPECT_FALSE(bus.IsDeclared<OtherSignal>());
  // True tells that the signal is declared, not that someone heard it: there are no subscribers
  // here.
  EXPECT_TRUE(bus.TryFire(UserDataLoadedSignal{}));
}

TEST(SignalBusTest, DeliveryIsSynchronousInSubscriptionOrderAndEndsWithTheSubscription) {
  SignalBus bus;
  bus.DeclareSignal<UserDataLoadedSignal>();
  std::vector<std::string> seen;
  auto a = bus.Subscribe<UserDataLoadedSignal>(
      [&](const UserDataLoadedSignal& s) { seen.push_back("a" + std::to_string(s.value)); });
  auto b = bus.Subscribe<UserDataLoadedSignal>([&] { seen.push_back("b"); });
  UserDataLoadedSignal reused;  // one instance fired again with new fields
  reused.value = 1;
  bus.Fire(reused);
  reused.value = 2;
  bus.Fire(reused);
  a.Unsubscribe();
  a.Unsubscribe();
  EXPECT_FALSE(a.Active());
  {
    // Moving hands the subscription over, so b still hears the fire in this block and is
    // disconnected when moved is destroyed.
    auto moved = std::move(b);
    bus.Fire<UserDataLoadedSignal>();
  }
  bus.Fire<UserDataLoadedSignal>();  // b ended with `moved`
  EXPECT_THAT(seen, ElementsAre("a1", "b", "a2", "b", "b"));
}

TEST(SignalBusTest, HandlersMayChangeSubscriptionsAndFireWhileDelivering) {
  SignalBus bus;
  bus.DeclareSignal<UserDataLoadedSignal>();
  bus.DeclareSignal<OtherSignal>();
  std::vector<std::string> seen;
  // Declared ahead of the handlers, which capture these by reference and change them while a
  // delivery is running.
  SignalSubscription self, victim, late, nested;
  self = bus.Subscribe<UserDataLoadedSignal>([&] {
    seen.push_back("self");
    self.Unsubscribe();  // removing itself mid-delivery
  });
  auto killer = bus.Subscribe<UserDataLoadedSignal>([&] {
    seen.push_back("killer");
    victim.Unsubscribe();  // later in this snapshot: not delivered
    // The second fire runs this handler again; without the check it would replace late with a new
    // subscription during that delivery.
    if (!late.Active()) {
      late = bus.Subscribe<UserDataLoadedSignal>([&] { seen.push_back("late"); });
    }
    bus.Fire<OtherSignal>();  // nested fire delivered at once
  });
  victim = bus.Subscribe<UserDataLoadedSignal>([&] { seen.push_back("victim"); });
  nested = bus.Subscribe<OtherSignal>([&] { seen.push_back("nested"); });
  bus.Fire<UserDataLoadedSignal>();
  EXPECT_THAT(seen, ElementsAre("self", "killer", "nested"));  // "late" waits for the next fire
  seen.clear();
  bus.Fire<UserDataLoadedSignal>();
  // self and victim are gone. late comes after killer in subscription order, and the nested fire
  // completes inside killer, so nested precedes late.
  EXPECT_THAT(seen, ElementsAre("killer", "nested", "late"));
}

TEST(SignalBusTest, AHandlerExceptionReachesTheFirer) {
  SignalBus bus;
  bus.DeclareSignal<OtherSignal>();
  int after = 0;
  auto thrower = bus.Subscribe<OtherSignal>([] { throw std::runtime_error("handler failed"); });
  auto next = bus.Subscribe<OtherSignal>([&] { ++after; });
  EXPECT_THROW(bus.Fire<OtherSignal>(), std::runtime_error);
  EXPECT_EQ(after, 0);  // the fire ended there
  thrower.Unsubscribe();
  // The bus is still usable after the exception; with the thrower gone the second handler is
  // reached.
  bus.Fire<OtherSignal>();
  EXPECT_EQ(after, 1);
}

TEST(SignalBusTest, ASubscriptionMayOutliveItsBus) {
  SignalSubscription sub;
  {
    SignalBus bus;
    bus.DeclareSignal<OtherSignal>();
    sub = bus.Subscribe<OtherSignal>([] {});
  }
  sub.Unsubscribe();  // no access to the destroyed bus
  EXPECT_FALSE(sub.Active());
}

TEST(SignalBusTest, ConcurrentFiresAndSubscriptionChangesAreSafe) {
  SignalBus bus;
  bus.DeclareSignal<UserDataLoadedSignal>();
  std::atomic<int> stable{0};
  // Relaxed counting is enough, since the total is read after the firing threads have been joined.
  auto always = bus.Subscribe<UserDataLoadedSignal>(
      [&](const UserDataLoadedSignal&) { stable.fetch_add(1, std::memory_order_relaxed); });
  constexpr int kThreads = 4;
  constexpr int kFires = 2000;
  std::atomic<bool> stop{false};
  std::atomic<int> churned{0};
  // Subscribes and lets go in a loop, so the subscribers keep changing under the fires. How many
  // of them temp hears depends on timing; the steady handler has an exact total.
  std::thread churn([&] {
    while (!stop.load()) {
      auto temp = bus.Subscribe<UserDataLoadedSignal>([&] { churned.fetch_add(1); });
    }
  });
  std::vector<std::thread> firers;
  for (int t = 0; t < kThreads; ++t) {
    firers.emplace_back([&, t] {
      for (int i = 0; i < kFires; ++i) bus.Fire(UserDataLoadedSignal{t});
    });
  }
  for (auto& f : firers) f.join();
  // Set after the firers have been joined, so the churn thread does not stop while fires are still
  // running.
  stop = true;
  churn.join();
  EXPECT_EQ(stable.load(), kThreads * kFires);  // every fire reached the steady handler once
}

TEST(SignalBusTest, InstalledBusesSeeTheParentsDeclarations) {
  auto project = std::make_shared<DiContainer>();
  project->Install<SignalBusInstaller>();
  DeclareSignal<UserDataLoadedSignal>(*project);
  auto projectBus = project->Resolve<SignalBus>();
  EXPECT_EQ(project->Resolve<SignalSink>().get(), projectBus.get());  // one instance, two rights

  SceneContext scene(project);
  scene.Install<SignalBusInstaller>();
  DeclareSignal<OtherSignal>(scene.Container());
  auto sceneBus = scene.Container().Resolve<SignalBus>();
  ASSERT_NE(sceneBus, projectBus);

  std::vector<std::string> seen;
  // Subscribing through the scene to a project signal reaches the project's
  // subscribers and firers, and the reverse holds too.
  auto a = sceneBus->Subscribe<UserDataLoadedSignal>([&] { seen.push_back("scene heard project"); });
  projectBus->Fire<UserDataLoadedSignal>();
  auto b = projectBus->Subscribe<UserDataLoadedSignal>([&] { seen.push_back("project heard scene"); });
  sceneBus->Fire<UserDataLoadedSignal>();
  // The project's fire reaches a alone, as b does not exist yet; the scene's fire then reaches a
  // and b in subscription order.
  EXPECT_THAT(seen, ElementsAre("scene heard project", "scene heard project", "project heard scene"));
  EXPECT_FALSE(projectBus->IsDeclared<OtherSignal>());  // the scene's own stay its own
  EXPECT_TRUE(sceneBus->IsDeclared<OtherSignal>());
}

}  // namespace
}  // namespace platform
