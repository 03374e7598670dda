/*
 * Checks the handler on its own, without the main scene: which state it asks for at a given level,
 * and which view groups it switches on. Its requests travel over the signal bus, where the fixture
 * listens and notes the short name of each requested state. An evaluation needs the levels and the
 * bus that Init hands over, so the tests call Init themselves, one of them only after the
 * evaluation. The group switching is driven directly with flags and needs no Init.
 */
#include "pellucor/main/game_state/next_game_state_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvane/support/template_world.h"
#include "pellucor/signals/main_scene_signals.h"
#include "pellucor/support/level_loop_world.h"
#include "platform/di/type_name.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"

namespace pellucor {
namespace {

class NextGameStateHandlerTest : public ::testing::Test {
 protected:
  // The world must be started before its bus is taken, and the signal declared before it is
  // subscribed to. Init is left out so that a test can evaluate before it.
  NextGameStateHandlerTest() {
    world.Start();
    bus = world.Bus();
    bus->DeclareSignal<ChangeGameStateSignal>();
    requests = bus->Subscribe<ChangeGameStateSignal>(
        [this](const ChangeGameStateSignal& s) { asked.push_back(testing::ShortName(s.Type)); });
    handler = &platform::GameObject::Create("GameEventHandler").AddComponent<NextGameStateHandler>();
  }

  // Members are built top down and destroyed bottom up: the engine is there before any object is
  // created, and the folder outlives the world that stores in it.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::TempDir folder;
  halvane::testing::TemplateWorld world{folder.Path()};
  std::shared_ptr<platform::SignalBus> bus;
  platform::SignalSubscription requests;
  std::vector<std::string> asked;
  // Not owned: the component belongs to its game object.
  NextGameStateHandler* handler = nullptr;
};

TEST_F(NextGameStateHandlerTest, LevelOneAdoptsOddLevelsGoHomeEvenLevelsFeedTheCat) {
  handler->Init(world.Levels(), bus);
  const std::vector<std::pair<int, std::string>> cases = {{1, "CreateCharacterState"}, {2, "FeedTheCatState"},
                                                          {3, "HomeState"},            {4, "FeedTheCatState"},
                                                          {5, "HomeState"},            {72, "FeedTheCatState"}};
  for (const auto& [level, state] : cases) {
    // Written straight into the record, so one handler can be taken through all the levels without
    // playing them.
    world.Levels()->Record()->CurrentLevel = level;
    asked.clear();
    handler->EvaluateState();
    // The whole list is compared, so each evaluation must send exactly one request, and send it
    // before returning.
    EXPECT_EQ(asked, std::vector<std::string>{state}) << "level " << level;
  }
}

TEST_F(NextGameStateHandlerTest, AnEvaluationBeforeTheInjectionWaitsForIt) {
  handler->EvaluateState();
  engine.loop.StepFrames(3);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(handler->IsInjected());
  // Init itself carries out the waiting evaluation, with no frame needed. The fresh record stands
  // at level 1, hence the adoption.
  handler->Init(world.Levels(), bus);
  EXPECT_EQ(asked, std::vector<std::string>{"CreateCharacterState"});
}

TEST_F(NextGameStateHandlerTest, TheHomeRoomShowsWithItsOwnItemsAndEveryOtherGroupFollowsItsFlag) {
  std::vector<platform::GameObject*> groups;
  for (const char* name : {"Home", "Ftc", "SkinGift", "DecorGift", "DIY", "Adopt", "CutScene", "Decoration", "Shop"}) {
    groups.push_back(&platform::GameObject::Create(name));
  }
  handler->homeView = groups[0];
  handler->ftcItemHolder = groups[1];
  handler->skinGiftItem = groups[2];
  handler->decorGiftItem = groups[3];
  handler->diyHolder = groups[4];
  handler->adoptCatView = groups[5];
  handler->cutSceneView = groups[6];
  handler->decorationView = groups[7];
  handler->skinShopView = groups[8];
  // One digit per group in creation order, home first and shop last. This is not the order of the
  // flags: the third flag, for instance, drives the second digit.
  const auto active = [&] {
    std::string on;
    for (platform::GameObject* g : groups) on += g->ActiveSelf() ? '1' : '0';
    return on;
  };
  // Flags: adopt, cut scene, ftc items, skin gift, decor gift, decoration, skin shop, DIY.
  handler->SetActiveSubContext(false, false, true, false, false, false, false, false);
  EXPECT_EQ(active(), "110000000");
  // Home has no flag of its own: it stays on with the feeding items, the gifts and DIY, and goes
  // off in the calls below that set the adoption or the cut scene with both shops.
  handler->SetActiveSubContext(false, false, false, true, true, false, false, false);
  EXPECT_EQ(active(), "101100000");
  handler->SetActiveSubContext(false, false, false, false, false, false, false, true);
  EXPECT_EQ(active(), "100010000");
  handler->SetActiveSubContext(true, false, false, false, false, false, false, false);
  EXPECT_EQ(active(), "000001000");
  handler->SetActiveSubContext(false, true, false, false, false, true, true, false);
  EXPECT_EQ(active(), "000000111");
  // A group left unset is passed over.
  handler->diyHolder = nullptr;
  // DIY's digit stays 0 because an earlier call had switched that object off and the handler no
  // longer reaches it. Home still comes on, so the unset group does not stop the others.
  handler->SetActiveSubContext(false, false, false, false, false, false, false, true);
  EXPECT_EQ(active(), "100000000");
}

}  // namespace
}  // namespace pellucor
