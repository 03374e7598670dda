/*
 * Checks which stat icons fly to the header after a cut scene: heaven and hell icons by the last
 * ending and a flag, the age icon by a flag of its own. The fixture builds the icons, their
 * targets and a start rect, then resolves the handler. The tests tell a flight from a skipped one
 * by whether the returned task is still running right after the call.
 */
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellucor/main/ui/fly_target/life_stat_fly_targets.h"
#include "pellucor/support/shell_world.h"
#include "platform/core/exception_text.h"
#include "platform/di/di_container.h"

namespace pellucor {
namespace {

class UpdateCatStatHandlerTest : public testing::ShellWorld {
 protected:
  UpdateCatStatHandlerTest() {
    for (const char* key : {"HeavenLifeStatItemVfx", "HellLifeStatItemVfx", "AgeTextItemVfx"}) {
      // The lambda copies the pointer, not the text, which is fine because the keys are string
      // literals and live as long as the program.
      engine.assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& {
        return platform::GameObject::CreateTemplate<platform::RectTransform>(key);
      });
    }
    Boot();
    // Both bindings have to be in the container before the handler is resolved below.
    project->Container().Bind<halvane::HalvaneFlyingAnimationController>().AsSingle();
    project->Container().Bind<UpdateCatStatHandler>().AsSingle();
    handler = Resolve<UpdateCatStatHandler>();
    // The header's fly targets and the rect the icons start from.
    platform::Transform& show = *Resolve<corbelin::IScreenManager>()->CurrentRootScreen();
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& target = platform::GameObject::Create<platform::RectTransform>("Target");
      target.GetTransform().SetParent(&show, false);
      if (i == 0) target.AddComponent<HeavenLifeStatFlyingAnimationView>();
      if (i == 1) target.AddComponent<HellLifeStatFlyingAnimationView>();
      if (i == 2) target.AddComponent<AgeTextFlyingAnimationView>();
    }
    platform::GameObject& anchor = platform::GameObject::Create<platform::RectTransform>("SpawnVfx");
    anchor.GetTransform().SetParent(&show, false);
    // The cast holds because the anchor was created with a RectTransform as its transform.
    start = static_cast<platform::RectTransform*>(&anchor.GetTransform());
  }

  std::shared_ptr<UpdateCatStatHandler> handler;
  platform::RectTransform* start = nullptr;
};

// A flight that plays does not end at once: its icons load first.
TEST_F(UpdateCatStatHandlerTest, TheLifeStatIconsFollowTheLastEnding) {
  struct Case {
    CutSceneOption option;
    bool flag;
    bool heaven;
    bool hell;
  };
  // Each row gives the ending, the flag, and whether the heaven and the hell icon fly. The last
  // row repeats Hybrid without the flag, and nothing flies.
  const std::vector<Case> cases = {
      {CutSceneOption::Good, true, true, false},
      {CutSceneOption::Bad, true, false, true},
      {CutSceneOption::Hybrid, true, true, true},
      {CutSceneOption::Hybrid, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    handler->SetLastCutSceneOption(c.option);
    handler->SetCanUpdateTovrelleStat(c.flag);
    platform::Task<> heaven = handler->ShowHeavenLifeStatFlyingAnimation(start);
    platform::Task<> hell = handler->ShowHellLifeStatFlyingAnimation(start);
    // A skipped flight returns a finished task. For Good with the flag set, heaven is still
    // running here and hell is already done.
    EXPECT_EQ(!heaven.IsDone(), c.heaven);
    EXPECT_EQ(!hell.IsDone(), c.hell);
    // Both flights end before the next row, which uses the same handler.
    ASSERT_TRUE(RunUntil([&] { return heaven.IsDone() && hell.IsDone(); }));
    EXPECT_TRUE(heaven.IsCompletedSuccessfully()) << platform::DescribeException(heaven.Exception());
    EXPECT_TRUE(hell.IsCompletedSuccessfully()) << platform::DescribeException(hell.Exception());
    EXPECT_EQ(handler->canUpdateTovrelleStat, c.flag) << "the header clears this flag, not the handler";
  }
  ExpectNothingUnseen();
}

TEST_F(UpdateCatStatHandlerTest, TheAgeIconFliesOncePerSettingOfTheFlag) {
  platform::Task<> nothing = handler->ShowAgeFlyingAnimation(start);
  EXPECT_TRUE(nothing.IsCompletedSuccessfully());
  handler->SetCanUpdateCatAge(true);
  EXPECT_TRUE(handler->CanUpdateCatAge());
  platform::Task<> first = handler->ShowAgeFlyingAnimation(start);
  EXPECT_FALSE(handler->CanUpdateCatAge()) << "cleared as it plays";
  EXPECT_FALSE(first.IsDone());
  // The first flight is still running, but the flag was cleared when it started, so this call
  // finds nothing to show and ends at once.
  platform::Task<> second = handler->ShowAgeFlyingAnimation(start);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(engine.assets.LoadCount("AgeTextItemVfx"), 1);
  ExpectNothingUnseen();
}

}  // namespace
}  // namespace pellucor
