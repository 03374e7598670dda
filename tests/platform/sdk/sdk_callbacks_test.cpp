#include "platform/sdk/sdk_callbacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/sdk_script.h"
#include "platform/storage/temp_dir.h"

namespace platform::sdk {
namespace {

TEST(SdkCallbacksTest, AnswersComeFromTheFrameLoopAfterTheirGameTime) {
  Engine engine{std::make_shared<ManualClock>()};
  std::vector<std::string> answers;
  auto callbacks = std::make_unique<SdkCallbacks>();
  callbacks->After(0, [&] { answers.push_back("now"); });
  callbacks->After(1.0, [&] { answers.push_back("later"); });
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  engine.loop.Step(0.1);
  EXPECT_EQ(answers, std::vector<std::string>{"now"});
  // At scale 0, thirty steps of 0.1 pass 3 seconds of frame time but no game time, so the 1.0
  // second answer stays queued.
  engine.loop.SetTimeScale(0);
  engine.loop.StepFrames(30, 0.1);
  EXPECT_EQ(answers.size(), 1U) << "a stopped game clock holds the answers";
  engine.loop.SetTimeScale(1);
  // Ten steps add 1.0 second to the 0.1 already counted, giving about 1.1 and passing the 1.0
  // delay with room for rounding.
  engine.loop.StepFrames(10, 0.1);
  EXPECT_EQ(answers, (std::vector<std::string>{"now", "later"}));

  callbacks->After(0, [&] { answers.push_back("dropped"); });
  // The answer is already due, but destroying its owner before the next step drops it.
  callbacks.reset();
  engine.loop.StepFrames(2);
  EXPECT_EQ(answers.size(), 2U) << "an SDK that is gone answers nothing";
}

TEST(OutcomeScriptTest, QueuedOutcomesComeFirstThenTheDefault) {
  OutcomeScript<LoadOutcome> loads(LoadOutcome::Failed("none"));
  loads.Then(LoadOutcome::Filled(2.0)).Then(LoadOutcome::Unanswered());
  EXPECT_EQ(loads.Next().kind, LoadOutcome::Kind::Fill);
  EXPECT_EQ(loads.Next().kind, LoadOutcome::Kind::NoAnswer);
  // Both queued outcomes are used up, so the constructor's default answers, and keeps answering on
  // repeated calls.
  EXPECT_EQ(loads.Next().errorMessage, "none");
  EXPECT_EQ(loads.Next().errorMessage, "none");
}

TEST(AnalyticsRecordTest, WhatTheBackEndsReceiveIsWrittenAsJsonLinesWithoutTheDeveloperKey) {
  TempDir dir;
  const auto file = dir.Path() / kAnalyticsRecordFileName;
  // Both SDKs get the same path, so the line order below follows the call order across them.
  AnalyticsSdk analytics(file);
  AttributionSdk attribution(file);
  analytics.LogEvent("level_start", "level", 3);
  analytics.SetUserProperty("consent_ads", "true");
  attribution.InitSdk("secret-developer-key", "com.example.game");
  attribution.SendEvent("af_level", {{"level", "3"}});
  attribution.LogAdRevenue("AdMob", AdRevenueMediationNetworkType::GoogleAdMob, 0.0025, "USD", {{"af_quantity", "1"}});

  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) {
    // Searches the raw line before parsing, so the key would be caught in whatever field it
    // appeared.
    EXPECT_EQ(line.find("secret-developer-key"), std::string::npos) << line;
    lines.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(lines.size(), 5U);
  const auto first = nlohmann::json::parse(
      R"json({"backend":"analytics","call":"LogEvent(int)","event":"level_start","parameters":{"level":3}})json");
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1]["name"], "consent_ads");
  // The third line comes from InitSdk and keeps the app identifier; HasDevKey below shows that the
  // key was still received.
  EXPECT_EQ(lines[2]["value"], "com.example.game");
  EXPECT_EQ(lines[3]["parameters"]["level"], "3");
  EXPECT_EQ(lines[4]["mediation"], "GoogleAdMob");
  EXPECT_TRUE(attribution.HasDevKey());
  EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"level_start"});
}

}  // namespace
}  // namespace platform::sdk
