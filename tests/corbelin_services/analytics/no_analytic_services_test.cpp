/*
 * Checks NoAnalyticServices, which records events in memory and, when given a file, also appends
 * them there as JSON lines, together with the naming and property rules behind those records.
 * Class and field names go out in snake case, while a CustomEvent keeps its own spelling.
 * UserProperties gathers changes between events, and the next tracked event takes them all,
 * leaving none for the one after. Memory is bounded and the file is not, and a file that cannot be
 * opened does not stop the recording in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/event_extension.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "platform/core/log_console.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

// Sample event with a one-word field, a two-word field and one already in lower case, so each path
// of the name conversion is used.
struct AdsIntersEligible : Event<AdsIntersEligible> {
  static constexpr std::string_view kTypeName = "AdsIntersEligible";
  std::string Placement;
  int TimeCount = 0;
  std::string placememt;  // a field already in lower case goes out unchanged
  // Names are given as the members are spelled; the conversion to snake case happens later, in
  // EventParameters. The order of this list is the order in the output.
  EventFields Fields() const override {
    return {{"Placement", Placement}, {"TimeCount", TimeCount}, {"placememt", placememt}};
  }
};

// Has no Fields override, so its parameters come out as an empty object.
struct UIAppear : Event<UIAppear> {
  static constexpr std::string_view kTypeName = "UIAppear";
};

// A missing file gives an empty list. A line that is not complete JSON makes parse throw, so a
// record split over two lines fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(EventExtensionTest, EventsGoOutUnderTheSnakeCaseOfTheirClassAndFields) {
  AdsIntersEligible eligible;
  eligible.Placement = "Pause";
  eligible.TimeCount = 12;
  eligible.placememt = "x";
  EXPECT_EQ(EventExtension::ToSnakeCase(eligible), "ads_inters_eligible");
  EXPECT_EQ(EventExtension::EventName(eligible), "ads_inters_eligible");
  // Comparing the dumped text also fixes the order: sorted keys would put "placememt" before
  // "placement".
  EXPECT_EQ(EventExtension::EventParameters(eligible).dump(),
            R"({"placement":"Pause","time_count":12,"placememt":"x"})");

  // Every capital after the first opens a new word, so the two letters of "UI" are split.
  EXPECT_EQ(EventExtension::EventName(UIAppear{}), "u_i_appear");
  EXPECT_EQ(EventExtension::EventParameters(UIAppear{}).dump(), "{}");

  AdsRevenueEvent revenue;
  revenue.AdsRevenueSourceId = "src";
  revenue.Revenue = 0.25;
  EXPECT_EQ(EventExtension::EventName(revenue), "ads_revenue_event");
  const EventFields parameters = EventExtension::EventParameters(revenue);
  EXPECT_EQ(parameters.at("ads_revenue_source_id"), "src");
  // Revenue stays a number here; only the names are converted.
  EXPECT_DOUBLE_EQ(parameters.at("revenue").get<double>(), 0.25);

  // A custom event keeps its own name and parameters as given, in order.
  const CustomEvent custom("Interstitial_Eligible_EndDIY", {{"Level", 3}, {"a_b", true}});
  EXPECT_EQ(EventExtension::EventName(custom), "Interstitial_Eligible_EndDIY");
  EXPECT_EQ(EventExtension::EventParameters(custom).dump(), R"({"Level":3,"a_b":true})");
}

TEST(NoAnalyticServicesTest, RecordsEveryEventInOrderWithTheUserPropertiesChangedBeforeIt) {
  NoAnalyticServices analytics;
  analytics.Start();
  analytics.Start();
  EXPECT_TRUE(analytics.IsStarted());

  // One name needs converting and the other is already in its stored form; both end up in snake
  // case in the record.
  analytics.UserProperties().Set("LastLevel", 4);
  analytics.UserProperties().Set("last_placement", "Pause");
  analytics.Track(std::make_shared<UIAppear>());
  analytics.Track(std::make_shared<CustomEvent>("play_level_4"));
  analytics.UserProperties().Set("LastLevel", 4);  // unchanged: not reported again
  // A real change from 4 to 5, so it waits for the next event. The null event in between must not
  // use it up.
  analytics.UserProperties().Set("LastLevel", 5);
  analytics.Track(nullptr);  // ignored
  analytics.Track(std::make_shared<CustomEvent>("EnterHome"));

  const auto& tracked = analytics.Tracked();
  ASSERT_EQ(tracked.size(), 3U);
  EXPECT_EQ(tracked[0].Name, "u_i_appear");
  // The first event takes both pending changes, which leaves the second with none.
  EXPECT_EQ(tracked[0].ChangedProps, (UserProperties::Values{{"last_level", 4}, {"last_placement", "Pause"}}));
  EXPECT_EQ(tracked[1].Name, "play_level_4");
  EXPECT_TRUE(tracked[1].ChangedProps.empty());
  EXPECT_EQ(tracked[2].Name, "EnterHome");
  // Only the property that changed again is listed, not the full set of properties.
  EXPECT_EQ(tracked[2].ChangedProps, (UserProperties::Values{{"last_level", 5}}));
}

TEST(NoAnalyticServicesTest, AppendsOneJsonLinePerEventToItsFile) {
  platform::TempDir dir;
  const auto file = dir.Path() / "events.jsonl";
  {
    // Start is not called; Track records and writes without it. The block ends the first object's
    // life before the second one opens the same file.
    NoAnalyticServices first(file);
    first.UserProperties().Set("LevelMax", 2);
    AdsIntersEligible eligible;
    // The line break has to be escaped in the file, otherwise one event would cover two lines.
    eligible.Placement = "line\nbreak";
    first.Track(std::make_shared<AdsIntersEligible>(eligible));
  }
  {
    // A later run appends; text that is not UTF-8 is written replaced.
    NoAnalyticServices second(file);
    // The bytes 0xff and 0xfe never occur in UTF-8, and the JSON library's dump throws on such
    // text by default, so the writer must ask for replacement.
    second.Track(std::make_shared<CustomEvent>("bad\xff", EventFields{{"k", "v\xfe"}}));
    // Memory starts empty in the new object although the file already holds a line.
    ASSERT_EQ(second.Tracked().size(), 1U);
  }
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2U);
  // Compared as parsed objects, so the order of keys in the line does not matter. Fields left at
  // their defaults are written too.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"ads_inters_eligible",
      "parameters":{"placement":"line\nbreak","time_count":0,"placememt":""},
      "user_properties":{"level_max":2}})"));
  // EF BF BD is U+FFFD, the Unicode replacement character; one stands in for each bad byte.
  EXPECT_EQ(lines[1].at("event"), "bad\xEF\xBF\xBD");
  EXPECT_EQ(lines[1].at("parameters").at("k"), "v\xEF\xBF\xBD");
  // The key is left out when no property changed. The second object has its own UserProperties, so
  // level_max from the first is not repeated.
  EXPECT_FALSE(lines[1].contains("user_properties"));
}

TEST(NoAnalyticServicesTest, AnUnwritableFileIsReportedOnceAndEventsAreStillRecorded) {
  platform::LogConsole::Instance().Clear();
  platform::TempDir dir;
  // The folder does not exist and is not created, so opening the file fails.
  NoAnalyticServices analytics(dir.Path() / "missing-folder" / "events.jsonl");
  analytics.Track(std::make_shared<UIAppear>());
  analytics.Track(std::make_shared<UIAppear>());
  EXPECT_EQ(analytics.Tracked().size(), 2U);
  const auto entries = platform::LogConsole::Instance().Entries();
  // Two events were tracked but the failure is logged once.
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_NE(entries[0].text.find("missing-folder"), std::string::npos) << entries[0].text;
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST(NoAnalyticServicesTest, MemoryKeepsOnlyTheLatestEventsWhileTheFileKeepsAll) {
  platform::TempDir dir;
  NoAnalyticServices analytics(dir.Path() / "events.jsonl");
  const std::size_t total = NoAnalyticServices::kMaxRecorded + 2;
  for (std::size_t i = 0; i < total; ++i) {
    analytics.Track(std::make_shared<CustomEvent>("e" + std::to_string(i)));
  }
  ASSERT_EQ(analytics.Tracked().size(), NoAnalyticServices::kMaxRecorded);
  // With two events over the limit, e0 and e1 are dropped, which makes e2 the oldest in memory.
  EXPECT_EQ(analytics.Tracked().front().Name, "e2");
  EXPECT_EQ(analytics.Tracked().back().Name, "e" + std::to_string(total - 1));
  // The file still has a line for each event, including the two that memory dropped.
  EXPECT_EQ(ReadLines(analytics.EventLogFile()).size(), total);
}

TEST(UserPropertiesTest, StoresUnderSnakeCaseAndReportsOnlyRealChanges) {
  UserProperties properties;
  EXPECT_TRUE(properties.Set("LevelMax", 5));
  // TakeChangedProps returns the pending changes and empties them, while ChangedProps only looks.
  // Without this call the check for an empty map below would still see level_max.
  EXPECT_EQ(properties.TakeChangedProps(), (UserProperties::Values{{"level_max", 5}}));
  EXPECT_FALSE(properties.Set("LevelMax", 5));
  EXPECT_FALSE(properties.Set("level_max", 5));  // the same stored name
  EXPECT_TRUE(properties.ChangedProps().empty());
  EXPECT_TRUE(properties.Set("LevelMax", 6));
  EXPECT_EQ(properties.ChangedProps(), (UserProperties::Values{{"level_max", 6}}));

  // None leaves the earlier value and reports nothing.
  properties.TakeChangedProps();
  EXPECT_FALSE(properties.Set("LevelMax", nullptr));
  EXPECT_EQ(properties.Get<int>("LevelMax"), 6);
  EXPECT_TRUE(properties.ChangedProps().empty());
}

TEST(UserPropertiesTest, ReadsByTypeWithDefaults) {
  platform::LogConsole::Instance().Clear();
  UserProperties properties;
  properties.Set("LevelMax", 7);
  properties.Set("ConsentAds", true);
  properties.Set("Location", "Home");
  EXPECT_EQ(properties.Get<int>("LevelMax"), 7);
  // A stored int may be read as a double without an error; numbers convert between each other.
  EXPECT_DOUBLE_EQ(properties.Get<double>("LevelMax"), 7.0);
  EXPECT_TRUE(properties.Get<bool>("ConsentAds"));
  EXPECT_EQ(properties.Get<std::string>("Location"), "Home");
  // An absent name gives the type's default and logs nothing, unlike a value of the wrong type.
  EXPECT_EQ(properties.Get<int>("Absent"), 0);
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());

  // A wrong type also gives the default, "" or false, but adds one error entry per read.
  EXPECT_EQ(properties.Get<std::string>("LevelMax"), "");
  EXPECT_FALSE(properties.Get<bool>("Location"));
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].text, "attempted to get level_max by wrong type string");
  EXPECT_EQ(entries[1].text, "attempted to get location by wrong type bool");
}

}  // namespace
}  // namespace corbelin
