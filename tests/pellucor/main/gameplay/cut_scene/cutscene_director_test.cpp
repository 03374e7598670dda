// Directors, the level view's branch tree and the family characters, on a
// small hand-made cut scene: which game event a timeline runs and when,
// the global time scale, and which director the skip reaches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "pellucor/main/gameplay/cut_scene/characters/character.h"
#include "pellucor/main/gameplay/cut_scene/content/cut_scene_content.h"
#include "pellucor/main/gameplay/cut_scene/directors/cutscene_director.h"
#include "pellucor/main/gameplay/cut_scene/events/cut_scene_events.h"
#include "pellucor/main/gameplay/cut_scene/events/play_loop_cut_scene_event.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_view.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/core/log_console.h"

namespace pellucor {
namespace {

using content::BranchDescription;
using content::CutSceneDescription;
using content::TimelineDescription;

// Without choiceAt the timeline has no choice marker and simply runs to its end.
TimelineDescription Timeline(double seconds, std::optional<double> choiceAt = std::nullopt) {
  TimelineDescription timeline;
  timeline.duration = seconds;
  timeline.choiceAt = choiceAt;
  return timeline;
}

// Builds a one-second branch. Given sub-branches, it also gets a choice marker at 0.5 s and a loop
// of its own, like the start of a cut scene; without them it is an ending.
BranchDescription Branch(CutSceneOption option, std::vector<BranchDescription> subBranches = {}) {
  BranchDescription branch;
  branch.config.option = option;
  // Looks at subBranches before the move below empties it, so these two lines have to stay ahead
  // of that one.
  branch.timeline = Timeline(1.0, subBranches.empty() ? std::nullopt : std::optional<double>(0.5));
  if (!subBranches.empty()) branch.loop = Timeline(1.0);
  branch.branches = std::move(subBranches);
  return branch;
}

// Records the type of each game event the directors fire, in order, and drives time by hand so
// that a test can stop between a choice marker and a timeline's end.
class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest() {
    // The console is one shared instance, so entries left by an earlier test are dropped first.
    platform::LogConsole::Instance().Clear();
    project.Install<platform::SignalBusInstaller>();
    project.FinishInstall();
    bus = project.Container().Resolve<platform::SignalBus>();
    bus->DeclareSignal<ExecuteGameEventSignal>();
    // Only the event's type is kept. The subscription is stored in a member so that it lasts as
    // long as the fixture.
    events = bus->Subscribe<ExecuteGameEventSignal>([this](const ExecuteGameEventSignal& s) { fired.push_back(s.Type); });
  }

  // A copy of a cut scene with a 2 s start (choice at 1 s), a 1 s loop and
  // the given first-level branches.
  LevelCutsceneView& Spawn(std::vector<BranchDescription> branches) {
    CutSceneDescription scene;
    scene.number = 3;
    scene.start = Timeline(2.0, 1.0);
    scene.loop = Timeline(1.0);
    scene.branches = std::move(branches);
    // The description is first built into an object and then instantiated, so each call gives a
    // separate copy. The returned reference is good only until that copy is destroyed.
    platform::GameObject& copy = platform::Instantiate(content::BuildCutScene(scene));
    return *copy.GetComponent<LevelCutsceneView>();
  }
  void Run(double seconds) {
    // Steps are 10 ms, so Run(1.05) makes 105 of them. Adding 0.5 rounds to the nearest step;
    // plain truncation could lose one when the product lands just under a whole number.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
      // The clock and the loop move by the same 10 ms, which keeps the two measures of time
      // together.
      clock->Advance(std::chrono::milliseconds(10));
      engine.loop.Step(0.01);
    }
  }
  double TimeScale() { return engine.loop.Time().timeScale; }
  static std::type_index Of(const std::type_info& type) { return type; }

  // Declared before the engine, whose initializer uses it; members are initialized in declaration
  // order.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Story"};
  platform::ProjectContext project;
  std::shared_ptr<platform::SignalBus> bus;
  platform::SignalSubscription events;
  std::vector<std::type_index> fired;
};

TEST_F(DirectorTest, TheStartRunsTheChoiceThenTheLoopEventOnlyWhenItPlaysThrough) {
  LevelCutsceneView& view = Spawn({Branch(CutSceneOption::Good), Branch(CutSceneOption::Bad)});
  view.PlayStartCutScene();
  // Stops 0.05 s past the choice marker at 1 s. The next run reaches 2.05 s, just past the end at
  // 2 s, so each event can be pinned to its own moment.
  Run(1.05);
  EXPECT_EQ(fired, std::vector<std::type_index>{Of(typeid(SelectCutSceneEvent))});
  Run(1.0);
  EXPECT_EQ(fired, (std::vector<std::type_index>{Of(typeid(SelectCutSceneEvent)), Of(typeid(PlayLoopCutSceneEvent))}));
  EXPECT_FALSE(view.startCutsceneDirector->IsPlaying());

  // A fresh copy stopped, switched off or destroyed before its end runs nothing.
  const std::vector<void (*)(LevelCutsceneView&)> interruptions = {
      [](LevelCutsceneView& v) { v.StopCutScene(*v.startCutsceneDirector); },
      [](LevelCutsceneView& v) { v.startCutsceneDirector->GetGameObject().SetActive(false); },
      [](LevelCutsceneView& v) { platform::Destroy(v.GetGameObject()); },
  };
  for (auto interrupt : interruptions) {
    // Drops what earlier copies fired, so that the empty list expected below speaks for this copy
    // alone.
    fired.clear();
    LevelCutsceneView& other = Spawn({Branch(CutSceneOption::Good)});
    other.PlayStartCutScene();
    Run(0.5);
    // The skip comes at 0.5 s, before the marker at 1 s that would end it. The interruption itself
    // therefore has to bring the time scale back to 1.
    other.startCutsceneDirector->Skip();
    interrupt(other);
    // Long enough for an uninterrupted copy to pass both its marker and its end. The view is not
    // touched from here on, since one of the interruptions destroys it.
    Run(3.0);
    EXPECT_EQ(fired, std::vector<std::type_index>{});
    EXPECT_EQ(TimeScale(), 1.0);
  }
}

TEST_F(DirectorTest, ABranchEndsWithItsOptionOrTheLoopWhenItOffersMoreBranches) {
  const struct {
    BranchDescription branch;
    std::type_index event;
  } cases[] = {
      {Branch(CutSceneOption::Good), typeid(GoodEndCutSceneEvent)},
      {Branch(CutSceneOption::Bad), typeid(BadEndCutSceneEvent)},
      {Branch(CutSceneOption::Hybrid), typeid(HybridEndCutSceneEvent)},
      {Branch(CutSceneOption::Bad, {Branch(CutSceneOption::Good)}), typeid(PlayLoopCutSceneEvent)},
  };
  for (const auto& c : cases) {
    LevelCutsceneView& view = Spawn({c.branch, Branch(CutSceneOption::Bad)});
    view.PlayStartCutScene();
    // Leaves the start partway, before its own choice at 1 s, and switches to the branch from
    // there.
    Run(0.2);
    ISelectableCutscene* branch = view.SubSelectableCutscene().front();
    view.DisableLastCutScenePlay();
    view.PlayCutScene(*branch);
    fired.clear();
    // Covers the branch's one second with 0.2 s to spare. The start would stand at only 1.4 s of
    // its 2 s even if it were still running, so its end cannot supply the last event.
    Run(1.2);
    // Only the last event counts, because the fourth branch also has a choice marker at 0.5 s,
    // ahead of its end.
    EXPECT_EQ(fired.back(), c.event);
  }
  auto& broken = platform::GameObject::Create("Broken").AddComponent<SelectCutsceneDirector>();
  // 7 is none of the three options, so asking for the ending event must throw instead of picking
  // one.
  broken.cutSceneConfig.option = static_cast<CutSceneOption>(7);
  EXPECT_THROW(broken.GameEvent(), std::out_of_range);
}

TEST_F(DirectorTest, TheChosenBranchBecomesTheHolderAndTheSkipReachesWhatPlays) {
  // The first branch offers two more and the second offers none, which gives the tree a second
  // level to descend into.
  LevelCutsceneView& view =
      Spawn({Branch(CutSceneOption::Good, {Branch(CutSceneOption::Good), Branch(CutSceneOption::Bad)}),
             Branch(CutSceneOption::Bad)});
  // Until a branch is chosen the view itself is the holder, the node whose branches are on offer.
  EXPECT_EQ(view.CurrentCutsceneHolder(), &view);
  EXPECT_EQ(view.CurrentCutscenePlay(), nullptr);
  view.PlayStartCutScene();
  EXPECT_EQ(view.CurrentCutscenePlay(), view.startCutsceneDirector.Get());

  ISelectableCutscene* first = view.SubSelectableCutscene().front();
  view.DisableLastCutScenePlay();
  view.PlayCutScene(*first);
  EXPECT_EQ(view.CurrentCutsceneHolder(), first);
  EXPECT_EQ(first->ParentCutscene(), &view);
  EXPECT_EQ(view.CurrentCutscenePlay(), first) << "the chosen branch itself";
  // At double speed the marker at 0.5 s comes after about 0.25 s; the other half second then plays
  // at normal speed. The branch thus ends after about 0.75 s, well within the 1.2 s run below.
  view.CurrentCutscenePlay()->Skip();
  EXPECT_EQ(TimeScale(), 2.0);

  // Its choice marker ends the skip; its end asks for its own loop, then
  // its second level plays.
  Run(1.2);
  ASSERT_EQ(fired.back(), std::type_index(typeid(PlayLoopCutSceneEvent)));
  EXPECT_EQ(TimeScale(), 1.0);
  view.PlayLoopCutScene();
  // A null here means there is nothing to skip, although the loop is running.
  EXPECT_EQ(view.CurrentCutscenePlay(), nullptr) << "only the loop plays";
  ISelectableCutscene* second = first->SubSelectableCutscene().back();
  view.DisableLastCutScenePlay();
  view.PlayCutScene(*second);
  // The level decides this: a first-level branch takes over as holder, while a branch below it
  // leaves the first-level one in place.
  EXPECT_EQ(view.CurrentCutsceneHolder(), first) << "a second-level branch leaves the holder";
  EXPECT_EQ(view.CurrentCutscenePlay(), second);
}

TEST_F(DirectorTest, TheCharacterShowsTheVersionOfItsFamily) {
  platform::GameObject& root = platform::GameObject::Create("Owner");
  auto& character = root.AddComponent<Character>();
  platform::GameObject& one = platform::GameObject::Create("One");
  platform::GameObject& two = platform::GameObject::Create("Two");
  // The two versions are linked by reference and are not children of the owner, so their own
  // active flags are what the checks read.
  character.character1 = &one;
  character.character2 = &two;
  const struct {
    int family;
    bool first;
    bool second;
  } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
  for (const auto& c : cases) {
    character.SetActiveCharacter(c.family);
    EXPECT_EQ(one.ActiveSelf(), c.first) << c.family;
    EXPECT_EQ(two.ActiveSelf(), c.second) << c.family;
  }
}

}  // namespace
}  // namespace pellucor
