#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/timeline_event_track.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../timeline_test_fixture.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

enum class Mood { Calm = 0, Happy = 1, Sleepy = 2 };

std::vector<std::string> gCalls;

class Openable : public platform::Cloneable<Openable> {
 public:
  void Open() { gCalls.push_back("Open"); }
};
class Door : public platform::Cloneable<Door, Openable> {
 public:
  void Knock() { gCalls.push_back("Knock"); }
  void Knock(const std::string& who) { gCalls.push_back("Knock:" + who); }
  void Count(int n) { gCalls.push_back("Count:" + std::to_string(n)); }
  void Feel(Mood mood) { gCalls.push_back("Feel:" + std::to_string(static_cast<int>(mood))); }
  void Big(std::int64_t n) { gCalls.push_back("Big:" + std::to_string(n)); }
  int Answer() { return 42; }
};
class FancyDoor : public platform::Cloneable<FancyDoor, Door> {};

struct TimelineEventTrackTest : ::testing::Test {
  testing::TimelineTestFixture f;
  TimelineEventTrack& track = f.AddTrack<TimelineEventTrack>("events");
  platform::GameObject& target = platform::GameObject::Create("target");
  platform::PlayableDirector* director = nullptr;

  void SetUp() override {
    gCalls.clear();
    auto& registry = TimelineEventRegistry::Instance();
    registry.ClearForTests();
    registry.Register<Openable>("Game.Openable").Method("Open", &Openable::Open);
    registry.Register<Door>("Game.Door", "Game.Openable")
        .Method("Knock", static_cast<void (Door::*)()>(&Door::Knock))
        .Method("Knock", static_cast<void (Door::*)(const std::string&)>(&Door::Knock))
        .Method("Count", &Door::Count)
        .Method("Feel", &Door::Feel)
        .Method("Big", &Door::Big)
        .Method("Answer", &Door::Answer)
        .Inherits<Openable>();
    registry.Register<FancyDoor>("Game.FancyDoor", "Game.Door").Inherits<Door>();
    f.asset->duration = 4;
    director = &f.MakeDirector();
    director->SetGenericBinding(&track, &target);
  }
  void TearDown() override { TimelineEventRegistry::Instance().ClearForTests(); }

  TimelineEventBehaviour& Clip(double start, const std::string& key, bool withParam = false,
                               const std::string& arg = "") {
    auto& clip = testing::TimelineTestFixture::AddClip<TimelineEventClip>(track, key, start, 0.5);
    clip.templateBehaviour.HandlerKey = key;
    clip.templateBehaviour.IsMethodWithParam = withParam;
    clip.templateBehaviour.ArgValue = arg;
    return clip.templateBehaviour;
  }
  void PlayThrough(double seconds) {
    director->Play();
    f.Frames(static_cast<int>(seconds / 0.125));
  }
};

TEST_F(TimelineEventTrackTest, CallsTheNamedMethodOnceEachTimeThePlayheadEntersTheClipGoingForward) {
  target.AddComponent<Door>();
  Clip(1, "Game.Door.Open");
  PlayThrough(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Open"}));

  // Back over it and forward again: a second call.
  director->SetTime(0.5);
  f.Frames(6);
  EXPECT_EQ(gCalls.size(), 2u);

  // A seek into the clip while paused calls nothing.
  director->Pause();
  director->SetTime(1.2);
  director->Evaluate();
  EXPECT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(f.Unhandled(), 0u);
}

TEST_F(TimelineEventTrackTest, TheClassPartMatchesTheClassOrItsDirectBaseOnly) {
  target.AddComponent<FancyDoor>();
  Clip(0.5, "Game.Door.Knock");
  Clip(1.5, "Game.Openable.Open");
  PlayThrough(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Knock"}));
  ASSERT_EQ(platform::LogConsole::Instance().Unhandled().size(), 1u);
  EXPECT_NE(platform::LogConsole::Instance().Unhandled()[0].find(
                "Unable to find target behaviour: key Game.Openable.Open typename Game.Openable"),
            std::string::npos);
}

TEST_F(TimelineEventTrackTest, ArgumentsAreConvertedToTheParameter) {
  target.AddComponent<Door>();
  struct Case {
    const char* key;
    const char* arg;
    const char* call;
  };
  const std::vector<Case> cases = {
      {"Game.Door.Count", "12", "Count:12"}, {"Game.Door.Count", "x", "Count:0"},
      {"Game.Door.Feel", "2", "Feel:2"},     {"Game.Door.Feel", "?", "Feel:0"},
      {"Game.Door.Knock", "cat", "Knock:cat"},  // the one-parameter overload
  };
  double start = 0.25;
  for (const Case& c : cases) {
    Clip(start, c.key, true, c.arg);
    start += 0.5;
  }
  PlayThrough(3);
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.emplace_back(c.call);
  EXPECT_EQ(gCalls, expected);
}

TEST_F(TimelineEventTrackTest, AParameterOfAnotherKindIsReportedAndNotCalled) {
  target.AddComponent<Door>();
  Clip(0.5, "Game.Door.Big", true, "5");
  Clip(1.0, "Game.Door.Answer");  // returns a value: not a fitting method, so nothing is called
  PlayThrough(2);
  EXPECT_TRUE(gCalls.empty());
  bool reported = false;
  for (const auto& entry : platform::LogConsole::Instance().Entries()) {
    reported = reported || (entry.kind == platform::LogKind::Info &&
                            entry.text == "Could not parse argument value 5 for method Big. Ignoring");
  }
  EXPECT_TRUE(reported);
  EXPECT_EQ(f.Unhandled(), 0u);
}

TEST_F(TimelineEventTrackTest, KeysThatNameNoCallOrCannotBeResolved) {
  target.AddComponent<Door>();
  struct Case {
    std::string key;
    std::string error;  // empty: nothing happens at all
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"none", ""},
      {"NoNe", ""},
      {"NoDot", "out of the range"},
      {".Open", "Unable to parse callback method: .Open"},
      {"Game.Door.", "Unable to parse callback method: Game.Door."},
  };
  for (const Case& c : cases) {
    platform::LogConsole::Instance().Clear();
    track.clips.clear();
    Clip(0.25, c.key);
    director->Stop();
    PlayThrough(0.5);
    const auto unhandled = platform::LogConsole::Instance().Unhandled();
    if (c.error.empty()) {
      EXPECT_TRUE(unhandled.empty()) << c.key;
    } else {
      ASSERT_EQ(unhandled.size(), 1u) << c.key;
      EXPECT_NE(unhandled[0].find(c.error), std::string::npos) << c.key << ": " << unhandled[0];
    }
  }
  EXPECT_TRUE(gCalls.empty());

  // A track bound to nothing has no target.
  platform::LogConsole::Instance().Clear();
  auto& unbound = f.AddTrack<TimelineEventTrack>("unbound");
  auto& clip = testing::TimelineTestFixture::AddClip<TimelineEventClip>(unbound, "open", 0.25, 0.5);
  clip.templateBehaviour.HandlerKey = "Game.Door.Open";
  director->Stop();
  PlayThrough(0.5);
  const auto unhandled = platform::LogConsole::Instance().Unhandled();
  ASSERT_FALSE(unhandled.empty());
  EXPECT_NE(unhandled.back().find("No target set for key Game.Door.Open"), std::string::npos);
}

TEST_F(TimelineEventTrackTest, ATargetThatIsGoneIsNotCalledButLookedUpAgain) {
  target.AddComponent<Door>();
  Clip(0.25, "Game.Door.Open");
  PlayThrough(1);
  EXPECT_EQ(gCalls.size(), 1u);

  platform::DestroyImmediate(target);
  director->SetTime(0);
  f.Frames(4);
  EXPECT_EQ(gCalls.size(), 1u);
  const auto unhandled = platform::LogConsole::Instance().Unhandled();
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_NE(unhandled[0].find("No target set for key Game.Door.Open"), std::string::npos);
}

TEST(EventInvocationInfoTest, ConvertsTextWithTheInvariantCulture) {
  EXPECT_EQ(EventInvocationInfo::ConvertToType<int>(" 12 "), 12);
  EXPECT_EQ(EventInvocationInfo::ConvertToType<int>("+7"), 7);
  EXPECT_EQ(EventInvocationInfo::ConvertToType<int>("1.5"), 0);
  EXPECT_EQ(EventInvocationInfo::ConvertToType<int>("99999999999"), 0);
  EXPECT_FLOAT_EQ(EventInvocationInfo::ConvertToType<float>("1.5"), 1.5F);
  EXPECT_FLOAT_EQ(EventInvocationInfo::ConvertToType<float>("1,5"), 0.0F);
  EXPECT_TRUE(EventInvocationInfo::ConvertToType<bool>(" TRUE "));
  EXPECT_FALSE(EventInvocationInfo::ConvertToType<bool>("yes"));
  EXPECT_EQ(EventInvocationInfo::ConvertToType<std::string>("as is"), "as is");
  EXPECT_EQ(EventInvocationInfo::ConvertToType<double>("2"), 0.0);

  struct Case {
    const char* input;
    EventParameterKind kind;
    bool valid;
  };
  for (const Case& c : {Case{"x", EventParameterKind::Text, true}, Case{"3", EventParameterKind::Int, true},
                        Case{"3.", EventParameterKind::Int, false}, Case{"-2.5e1", EventParameterKind::Float, true},
                        Case{"false", EventParameterKind::Bool, true}, Case{"0", EventParameterKind::Bool, false},
                        Case{"3", EventParameterKind::Other, false}}) {
    EXPECT_EQ(EventInvocationInfo::IsValidAsType(c.input, c.kind), c.valid) << c.input;
  }
  EXPECT_EQ(EventInvocationInfo::SupportedTypes.front(), EventParameterKind::Text);
}

}  // namespace
}  // namespace corbelin
