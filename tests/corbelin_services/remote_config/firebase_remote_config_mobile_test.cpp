/*
 * Runs FirebaseRemoteConfigMobile against a scripted RemoteConfigSdk and steps the frames by hand,
 * following a run from the dependency check through the fetch to the signal and the getters'
 * answers. The component receives its services through Construct and starts in the next frame, so
 * the script is filled in before frames are stepped. Results are seen in return values, a count of
 * signals, the SDK's recorded calls and the log lines. If the fetch does not succeed, the typed
 * values stay at their defaults for the rest of the run.
 */
#include "corbelin_services/remote_config/firebase_remote_config_mobile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"

namespace corbelin {
namespace {

using platform::sdk::DependencyStatus;
using platform::sdk::FetchFailureReason;
using platform::sdk::FetchOutcome;

class FirebaseRemoteConfigMobileTest : public ::testing::Test {
 protected:
  FirebaseRemoteConfigMobileTest() {
    platform::LogConsole::Instance().Clear();
    // Subscribed before a component exists, so no signal can be missed. Counting them, rather than
    // setting a flag, also reveals a signal fired twice.
    fetched_ = world.bus->Subscribe<RemoteConfigFetchedSucceededSignal>([this] { ++fetchSignals; });
  }
  // Makes the component; it starts in the next frame.
  FirebaseRemoteConfigMobile& Make() {
    auto& component = platform::GameObject::Create("remote").AddComponent<FirebaseRemoteConfigMobile>();
    // Must happen before the next frame, in which the component starts and needs these services.
    component.Construct(world.log, world.bus, sdk);
    return component;
  }

  testing::AdTestWorld world;
  std::shared_ptr<platform::sdk::RemoteConfigSdk> sdk = std::make_shared<platform::sdk::RemoteConfigSdk>();
  int fetchSignals = 0;

 private:
  // The callback writes to fetchSignals through this. Declared last, the subscription is destroyed
  // first, while the counter and the bus still exist.
  platform::SignalSubscription fetched_;
};

TEST_F(FirebaseRemoteConfigMobileTest, OneFetchMakesTheServerValuesActiveAndAnnouncesThem) {
  sdk->Script().serverValues = {{"interstitial_ad_interval", "30"}, {"name", "cat"}};
  // The same keys hold different values in each place, so a result shows its source: 99 and
  // "cached" are what the SDK held before, 30 and "cat" come from the server, 15 and "d" are
  // defaults.
  sdk->SetActiveValues({{"name", "cached"}, {"interstitial_ad_interval", "99"}});
  auto& remote = Make();
  // Before this run's fetch: a listed string reads as the SDK holds it,
  // every other type as its default.
  EXPECT_EQ(remote.GetRemoteConfigStringValue("name", "d"), "cached");
  EXPECT_EQ(remote.GetRemoteConfigIntValue("interstitial_ad_interval", 15), 15);
  std::optional<int> asyncInterval;
  // Asked before the fetch, this getter must wait and deliver 30 afterwards instead of answering
  // at once with 15.
  remote.GetRemoteConfigIntValueAsync("interstitial_ad_interval", [&](int v) { asyncInterval = v; }, 15);

  world.Frames(5);
  EXPECT_TRUE(remote.IsConfigFetchedSucceed());
  EXPECT_EQ(fetchSignals, 1);
  EXPECT_EQ(remote.GetRemoteConfigIntValue("interstitial_ad_interval", 15), 30);
  EXPECT_EQ(remote.GetRemoteConfigStringValue("name", "d"), "cat");
  EXPECT_EQ(remote.GetRemoteConfigStringValue("missing", "d"), "d");
  EXPECT_EQ(asyncInterval, 30);
  EXPECT_EQ(sdk->Calls().Count("FetchAsync(0)"), 1) << "the cache is never trusted";
  const std::vector<std::string> expected = {
      "quirlog: FirebaseRemoteConfig InitFirebase",
      "quirlog: FirebaseRemoteConfig CheckAndFixDependenciesAsync Available",
      "quirlog: FirebaseRemoteConfig Fetch completed successfully!",
      "quirlog: FirebaseRemoteConfig FetchComplete Success",
  };
  const std::vector<std::string> logged = world.log->Texts("log");
  // Asserted before the slice and logged[4] below. The first four lines are compared whole, the
  // fifth by its start, because it ends in a time.
  ASSERT_EQ(logged.size(), 5U);
  EXPECT_EQ(std::vector<std::string>(logged.begin(), logged.begin() + 4), expected);
  EXPECT_TRUE(logged[4].starts_with("quirlog: FirebaseRemoteConfig Remote data loaded and ready (last fetch time "));

  // A getter asked after the fetch still answers from a later frame.
  std::optional<bool> late;
  // The key has no value, so true can only be the default. The empty optional right after the call
  // shows that the callback does not run inside it.
  remote.GetRemoteConfigBoolValueAsync("missing", [&](bool v) { late = v; }, true);
  EXPECT_FALSE(late.has_value());
  world.Frames(1);
  EXPECT_EQ(late, true);
}

TEST_F(FirebaseRemoteConfigMobileTest, RemoteTextsReadTheSameOnEveryDevice) {
  // The values are raw server texts. Blanks around them and a plus sign are accepted, so " +42 "
  // reads as 42, and letter case does not matter for a boolean, so " TRUE " reads as true.
  sdk->Script().serverValues = {{"bool_yes", "yes"},  {"bool_true", " TRUE "}, {"int_bad", "abc"},
                                {"int_ok", " +42 "},  {"float_comma", "1,5"},  {"float_ok", "2.5"},
                                {"long_big", "9000000000"}, {"double_exp", "1e-3"}};
  auto& remote = Make();
  world.Frames(5);
  ASSERT_TRUE(remote.IsConfigFetchedSucceed());
  // The default passed is true, so the false result shows that an unreadable boolean does not fall
  // back to it, unlike an unreadable number.
  EXPECT_FALSE(remote.GetRemoteConfigBoolValue("bool_yes", true)) << "a word that is no boolean reads false";
  EXPECT_TRUE(remote.GetRemoteConfigBoolValue("bool_true", false));
  EXPECT_EQ(remote.GetRemoteConfigIntValue("int_bad", 5), 5) << "a number that does not read keeps its default";
  EXPECT_EQ(remote.GetRemoteConfigIntValue("int_ok", 5), 42);
  // 9000000000 is above the int limit of 2147483647. It is refused as a whole rather than cut down
  // to 32 bits, and the same text reads in full as a long.
  EXPECT_EQ(remote.GetRemoteConfigIntValue("long_big", 5), 5) << "too big for 32 bits";
  EXPECT_EQ(remote.GetRemoteConfigLongValue("long_big", 5), 9000000000LL);
  // The text must be a number to its end: stopping at the comma would give 1.0 instead of the
  // default 0.5.
  EXPECT_FLOAT_EQ(remote.GetRemoteConfigFloatValue("float_comma", 0.5F), 0.5F) << "no decimal comma";
  EXPECT_FLOAT_EQ(remote.GetRemoteConfigFloatValue("float_ok", 0.5F), 2.5F);
  EXPECT_DOUBLE_EQ(remote.GetRemoteConfigDoubleValue("double_exp", 0), 0.001);
}

TEST(FirebaseRemoteConfigFetchTest, AFetchThatDoesNotSucceedLeavesTheDefaultsForTheRun) {
  struct Case {
    FetchOutcome fetch;
    // The expected end of the log, in order. The lines before it are not compared.
    std::vector<std::string> lastLines;
  };
  FetchOutcome throttled = FetchOutcome::Failed(FetchFailureReason::Throttled);
  // The 60 seconds are added to a fixed test time, so the log line can be compared to the second:
  // 22:13:20 becomes 22:14:20.
  throttled.throttleSeconds = 60;
  FetchOutcome pending = FetchOutcome::Succeeded();
  // The task itself finishes normally while the status is still pending, so the log first says
  // "completed successfully" and then "Pending". Success is judged by the status, not by the task.
  pending.status = platform::sdk::FetchStatus::Pending;
  FetchOutcome canceled = FetchOutcome::Failed(FetchFailureReason::Invalid);
  // The task state makes the first line say "canceled". The reason Invalid adds no line of its
  // own, so the log ends with "FetchComplete Failure".
  canceled.task = platform::sdk::FetchTaskState{true, false, true};
  const Case cases[] = {
      {FetchOutcome::Failed(FetchFailureReason::Error),
       {"quirlog: FirebaseRemoteConfig Fetch encountered an error.", "quirlog: FirebaseRemoteConfig FetchComplete Failure",
        "quirlog: FirebaseRemoteConfig Fetch failed for unknown reason"}},
      {throttled,
       {"quirlog: FirebaseRemoteConfig Fetch encountered an error.", "quirlog: FirebaseRemoteConfig FetchComplete Failure",
        "quirlog: FirebaseRemoteConfig Fetch throttled until 11/14/2023 22:14:20"}},
      {pending,
       {"quirlog: FirebaseRemoteConfig Fetch completed successfully!", "quirlog: FirebaseRemoteConfig FetchComplete Pending",
        "quirlog: FirebaseRemoteConfig Latest Fetch call still pending."}},
      {canceled, {"quirlog: FirebaseRemoteConfig Fetch canceled.", "quirlog: FirebaseRemoteConfig FetchComplete Failure"}},
  };
  for (const Case& c : cases) {
    // A new world and SDK for each case keep the log, the script and the call count from mixing.
    testing::AdTestWorld fresh;
    auto freshSdk = std::make_shared<platform::sdk::RemoteConfigSdk>();
    freshSdk->Script().fetches.Then(c.fetch);
    freshSdk->Script().serverValues = {{"k", "7"}};
    auto& remote = platform::GameObject::Create("remote").AddComponent<FirebaseRemoteConfigMobile>();
    remote.Construct(fresh.log, fresh.bus, freshSdk);
    fresh.Frames(5);
    EXPECT_FALSE(remote.IsConfigFetchedSucceed());
    // The server has 7 for this key, so reading 1 shows that its value did not become active.
    EXPECT_EQ(remote.GetRemoteConfigIntValue("k", 1), 1);
    const std::vector<std::string> logged = fresh.log->Texts("log");
    // Stops the test before end() minus the number of expected lines could point ahead of the
    // first element.
    ASSERT_GE(logged.size(), c.lastLines.size());
    EXPECT_EQ(std::vector<std::string>(logged.end() - static_cast<long>(c.lastLines.size()), logged.end()), c.lastLines);
    // Given without an argument, the name counts the fetches whatever cache age they were called
    // with.
    EXPECT_EQ(freshSdk->Calls().Count("FetchAsync"), 1) << "no retry";
  }
}

TEST_F(FirebaseRemoteConfigMobileTest, MissingDependenciesStopBeforeTheFetch) {
  // The check fails before the SDK is asked for values, so the test expects one error line, no
  // recorded fetch and no signal.
  sdk->Script().dependencies = DependencyStatus::UnavailableMissing;
  auto& remote = Make();
  world.Frames(4);
  EXPECT_FALSE(remote.IsConfigFetchedSucceed());
  EXPECT_EQ(sdk->Calls().Count("FetchAsync"), 0);
  EXPECT_EQ(world.log->Texts("error"),
            std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"});
  EXPECT_EQ(fetchSignals, 0);
}

TEST_F(FirebaseRemoteConfigMobileTest, AFailureReasonOutsideItsListIsAnError) {
  auto& remote = Make();
  // Lets the component's own fetch finish first, so that the outcome scripted next goes to the
  // direct FetchAsync call below.
  world.Frames(5);
  // The SDK reports a status this version does not know.
  FetchOutcome odd = FetchOutcome::Failed(static_cast<FetchFailureReason>(42));
  sdk->Script().fetches.Then(odd);
  // Hands the task to FetchComplete as an SDK callback would. It runs in the next frame, so its
  // exception ends up in the console's unhandled list and not in this test body.
  sdk->FetchAsync(0, [&](const platform::sdk::FetchTaskState& task) { remote.FetchComplete(task); });
  world.Frames(1);
  const auto unhandled = platform::LogConsole::Instance().Unhandled();
  ASSERT_EQ(unhandled.size(), 1U);
  EXPECT_NE(unhandled[0].find("LastFetchFailureReason"), std::string::npos) << unhandled[0];
  // The unhandled entry was expected; left in place, it would be seen by whatever reads the shared
  // console next.
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace corbelin
