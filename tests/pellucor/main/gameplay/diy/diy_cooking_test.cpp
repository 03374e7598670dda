// Dishes cooked in the real main scene, from the hub's DIY button to the
// coins of the result, by taps and drags on the stepped clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/family_scan.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/diy/diy_state_family.h"
#include "pellucor/main/gameplay/diy/diy_interstitial_manager.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/gameplay/skin_shop/cat_skin_manager.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "pellucor/main/gameplay/diy/states/total_state.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/support/diy_world.h"
#include "platform/scene/virtual_camera.h"

namespace pellucor::testing {
namespace {

// Plays dishes through the scene and checks what finishing, doubling or abandoning one does to the
// coins, stars, ads and run data. The cooking tests share one path: reach the hub, open the order,
// tap start, cook, tap the eat button and wait for the result, then branch at Continue, the reward
// button or the quit popup. Each helper expects the state that the one before it left, so the
// calls cannot be reordered. Expected rewards are looked up in the game's blueprint, so retuning
// the reward table does not break the tests. The first test needs no scene and compares the DIY
// state list with the declared classes.
TEST(DIYFamilyTest, EveryDIYStateIsListed) {
  std::set<std::string> states;
  DIYStates::ForEach([&]<class T>() { states.insert(platform::ShortTypeName(typeid(T))); });
  EXPECT_EQ(states, test_support::ClassesDerivingFrom("pellucor", "IDIYState"));
  // The set comparison above cannot see a state listed twice, but this count can. Adding a state
  // means changing the number here.
  EXPECT_EQ(DIYStates::kCount, 9u);
}

// The helpers read stars and pictures from the views and not from the run data, so a test can hold
// what the player sees against what the data says.
class DIYCookingTest : public DIYWorld {
 protected:
  // The table is looked up by stars, and a dish has one star more than its score: score 0 reads
  // entry 1, score 2 reads entry 3.
  int RewardFor(int score) { return Resolve<GameplayMiscParamBlueprint>()->StarToCurrencyReward.at(score + 1); }
  // The result screen once its Continue panel has come.
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> WaitForResult() {
    if (!RunUntilDIY("TotalState")) return nullptr;
    std::shared_ptr<DIYOrderAndTotalScreenPresenter> result;
    // TotalState begins before the Continue panel has faded in, so reaching the state is not
    // enough for a tap on Continue. The screen may not be open yet on the first checks, hence the
    // null test before its view is read.
    RunUntil([&] {
      result = Open<DIYOrderAndTotalScreenPresenter>();
      return result && result->View()->ContinueCanvasGroupController()->canvasGroup->Alpha() == 1.0F;
    });
    return result;
  }
  int LitStars(const DIYOrderAndTotalScreenPresenter& screen) {
    int lit = 0;
    for (const auto& star : screen.View()->ListStar()) lit += star->star->ActiveSelf() ? 1 : 0;
    return lit;
  }
  std::shared_ptr<DIYCatEatScreenPresenter> EatScreen() { return WaitOpen<DIYCatEatScreenPresenter>(); }
  // The pictures the order bubble shows, in order.
  static std::vector<std::string> BubblePictures(const DIYOrderAndTotalScreenPresenter& screen) {
    std::vector<std::string> names;
    for (const auto& image : screen.View()->OrderItem()->Images()) {
      // Empty slots, hidden images and images without a sprite are skipped, so the list holds just
      // the pictures on show and can be compared with a recipe by size and order.
      if (image && image->GetGameObject().ActiveSelf() && image->GetSprite()) names.push_back(image->GetSprite()->Name());
    }
    return names;
  }
  // The expected side for BubblePictures: a row's image address is also the name of the sprite
  // loaded for it.
  static std::vector<std::string> PicturesOf(const std::vector<const DIYIngredientItemRecord*>& recipe) {
    std::vector<std::string> names;
    for (const DIYIngredientItemRecord* row : recipe) names.push_back(row->ImageAddressable);
    return names;
  }
};

TEST_F(DIYCookingTest, ADishCookedFromTheHubPaysTheCoinsOfItsStars) {
  ads->rewardedReady = true;  // so that an ad-locked ordered ingredient can be picked
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(GameState(), "DIYState");
  // The start of a visit: the order and its start button, no result.
  ASSERT_EQ(Data().CurrentRecipe().size(), 2u);
  // The start button's group fades in, so the checks on what is hidden wait until it is fully
  // opaque.
  ASSERT_TRUE(RunUntil([&] { return order->View()->StartOrderCanvasGroupController()->canvasGroup->Alpha() == 1.0F; }));
  EXPECT_EQ(order->View()->TotalCanvasGroupController()->canvasGroup->Alpha(), 0.0F);
  EXPECT_EQ(LitStars(*order), 0);
  EXPECT_EQ(order->View()->OrderItem()->Images().size(), 2u);
  // A copy of the row pointers, taken because the run's own recipe is cleared further down. It is
  // compared after the meal to prove that the order did not change in between.
  const std::vector<const DIYIngredientItemRecord*> recipe = Data().CurrentRecipe();

  Tap(*order->View()->StartOrderBtn());
  // Both ordered ingredients go in, and one that was not ordered.
  ASSERT_TRUE(CookDish(2));
  // Three ingredients went in, but the one that was not ordered neither adds to the score nor
  // takes from it.
  EXPECT_EQ(Data().IngredientScore(), 2);
  std::shared_ptr<DIYCatEatScreenPresenter> eat = EatScreen();
  ASSERT_NE(eat, nullptr);
  // Read after the cooking and before the meal, so the difference checked at the end covers the
  // payout wherever between the two taps it happens.
  const int coins = Coins();
  Tap(*eat->View()->CatEatBtn());
  EXPECT_EQ(DIYState(), "CatEatState");

  std::shared_ptr<DIYOrderAndTotalScreenPresenter> result = WaitForResult();
  ASSERT_NE(result, nullptr);
  // Score 2 gives 2 + 1 = 3 stars, and the bonus text below must show the reward for that same
  // score.
  EXPECT_EQ(LitStars(*result), 3);
  EXPECT_EQ(result->View()->RewardBonusTxt()->GetText(), std::to_string(RewardFor(2)));
  // Regression: the bubble showed the next order already, as if that had
  // been cooked. It shows the dish its stars rate.
  EXPECT_EQ(Data().CurrentRecipe(), recipe);
  EXPECT_EQ(BubblePictures(*result), PicturesOf(recipe));
  // The next dish gets an order of its own when it starts (emptied here to
  // see the new one drawn).
  Data().ClearRecipe();
  Tap(*result->View()->ContinueBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  // The recipe was emptied just before the tap, so two rows here can come only from a new draw.
  EXPECT_EQ(Data().CurrentRecipe().size(), 2u);
  EXPECT_EQ(Coins(), coins + RewardFor(2));
  EXPECT_EQ(Data().IngredientScore(), 0);
  // Step 1, not 0: the next dish has reset the run and already advanced to its first step.
  EXPECT_EQ(Data().CurrentStep(), 1);
  // Catches errors that were logged during the run without upsetting any of the values checked
  // above.
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// Both kinds of ad are ready, so the missing interstitial at the end cannot be put down to there
// being none to show.
TEST_F(DIYCookingTest, TheDoubledRewardPaysTwiceAndShowsNoInterstitial) {
  ads->rewardedReady = true;
  ads->interstitialReady = true;
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  // No ordered ingredient goes in, which gives score 0 and still earns one star, so the doubled
  // amount is not zero times two.
  ASSERT_TRUE(CookDish(0));
  Tap(*EatScreen()->View()->CatEatBtn());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> result = WaitForResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(LitStars(*result), 1);
  // Taken with the result already on screen: the whole doubled reward has to arrive after this
  // point, with nothing paid when the screen opened.
  const int coins = Coins();
  Tap(*result->View()->RewardBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(Coins(), coins + 2 * RewardFor(0));
  // The exact list also shows that no ingredient was unlocked by an ad on the way here.
  EXPECT_EQ(ads->rewarded, (std::vector<std::string>{"TotalDIY"}));
  EXPECT_TRUE(ads->interstitials.empty());
}

// The manager is asked for an ad directly, under the placement that Continue uses, and Continue is
// then tapped while that ad still holds back the next one.
TEST_F(DIYCookingTest, ContinueWithinTheCappingTimeShowsNoAdAndTheNextDishStarts) {
  ads->interstitialReady = true;
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  ASSERT_TRUE(CookDish(1));
  Tap(*EatScreen()->View()->CatEatBtn());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> result = WaitForResult();
  ASSERT_NE(result, nullptr);
  // An end-of-dish ad shown just before.
  EXPECT_TRUE(InScene<DIYInterstitialManager>()->ShowInterstitialIfValid("EndDIY", false));
  // The count must be 1 here for the unchanged count at the end to mean that Continue added
  // nothing.
  ASSERT_EQ(ads->interstitials.size(), 1u);
  const int coins = Coins();
  // Starting the next dish sets the score back to 0, so the reward is worked out before Continue
  // is tapped.
  const int earned = RewardFor(Data().IngredientScore());
  Tap(*result->View()->ContinueBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(Coins(), coins + earned);
  // The ad is still ready, so the capping time alone keeps it away, and the next dish starts all
  // the same.
  EXPECT_EQ(ads->interstitials.size(), 1u);
}

// No ad is shown earlier in this test, so nothing holds back the one at Continue. The next dish's
// first step is reached with that single ad recorded.
TEST_F(DIYCookingTest, ContinueAfterTheCappingTimeShowsTheEndOfDishAd) {
  ads->interstitialReady = true;
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  ASSERT_TRUE(CookDish(1));
  Tap(*EatScreen()->View()->CatEatBtn());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> result = WaitForResult();
  ASSERT_NE(result, nullptr);
  Tap(*result->View()->ContinueBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"EndDIY"}));
}

TEST_F(DIYCookingTest, BackAndOkReturnHomeAndClearTheRunWhileCancelStays) {
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  // One full step is poured first, so that there is a pour object and spawned pieces for the exit
  // to remove. Without them the empty checks at the end would prove nothing.
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(Pour().ViewCount(), 1u);
  EXPECT_FALSE(Pour().SpawnedObjects().empty());
  std::shared_ptr<DIYScreenPresenter> cooking = Open<DIYScreenPresenter>();
  ASSERT_NE(cooking, nullptr);

  std::shared_ptr<NotificationPopupPresenter> quit = AskToQuit(*cooking);
  ASSERT_NE(quit, nullptr);
  quit->OnClickCancel();
  // After Cancel the cooking screen has to be the open one again before it can be asked to quit a
  // second time.
  ASSERT_TRUE(RunUntil([&] { return Open<DIYScreenPresenter>() != nullptr; }));
  EXPECT_EQ(DIYState(), "SelectIngredientState");

  quit = AskToQuit(*cooking);
  ASSERT_NE(quit, nullptr);
  quit->OnClickOk();
  ASSERT_TRUE(RunUntil([&] { return GameState() == "HomeState"; }));
  // The game state moves on to the home screen while the DIY mode rests in its own end state, so
  // the two are checked apart.
  EXPECT_EQ(DIYState(), "EndState");
  // Leaving the mode stopped every pour and cleared the run.
  EXPECT_EQ(Pour().ViewCount(), 0u);
  EXPECT_TRUE(Pour().SpawnedObjects().empty());
  // Step 0 with an empty recipe is the fully cleared run; resetting the step alone would have kept
  // the order.
  EXPECT_EQ(Data().CurrentStep(), 0);
  EXPECT_EQ(Data().IngredientScore(), 0);
  EXPECT_TRUE(Data().CurrentRecipe().empty());
  EXPECT_NE(WaitOpen<HomeScreenPresenter>(), nullptr);
}

// Regression: leaving from the result screen before Continue still pays
// the dish.
TEST_F(DIYCookingTest, LeavingFromTheResultPaysTheDishOnce) {
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  ASSERT_TRUE(CookDish(1));
  Tap(*EatScreen()->View()->CatEatBtn());
  ASSERT_TRUE(RunUntilDIY("TotalState"));
  // WaitForResult is not used here because it waits for the Continue panel, and this test leaves
  // without waiting for it.
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> result = WaitOpen<DIYOrderAndTotalScreenPresenter>();
  ASSERT_NE(result, nullptr);
  const int coins = Coins();
  // Leaving clears the score, so the expected reward has to be read while the result is still
  // open.
  const int earned = RewardFor(Data().IngredientScore());
  std::shared_ptr<NotificationPopupPresenter> quit = AskToQuit(*result);
  ASSERT_NE(quit, nullptr);
  quit->OnClickOk();
  ASSERT_TRUE(RunUntil([&] { return GameState() == "HomeState"; }));
  // Two more seconds at 60 frames a second give a second payment time to arrive and spoil the sum.
  Frame(120);
  EXPECT_EQ(Coins(), coins + earned);
}

TEST_F(DIYCookingTest, TheEatScreensBackButtonTakesNoTapsWhileTheCatEats) {
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
  ASSERT_NE(order, nullptr);
  Tap(*order->View()->StartOrderBtn());
  ASSERT_TRUE(CookDish(0));
  std::shared_ptr<DIYCatEatScreenPresenter> eat = EatScreen();
  ASSERT_NE(eat, nullptr);
  // Asks the button's graphic anew on each call, since the button stays in place and just stops
  // receiving taps.
  const auto backTakesTaps = [&] {
    return eat->View()->BackBtn()->GetGameObject().GetComponent<platform::Graphic>()->RaycastTarget();
  };
  EXPECT_TRUE(backTakesTaps());
  Tap(*eat->View()->CatEatBtn());
  EXPECT_FALSE(backTakesTaps());
  // The eat button is hidden outright, so it cannot be tapped again during the meal.
  EXPECT_FALSE(eat->View()->CatEatBtn()->GetGameObject().ActiveSelf());
}

TEST_F(DIYCookingTest, TheHubsOneCatKeepsItsSkinAndAgeSizeWhileCooking) {
  ASSERT_TRUE(StartAtHub());
  const std::vector<CatSkinManager*> dressed = engine.scenes.FindObjectsOfType<CatSkinManager>(true);
  // A second dressed cat, such as one kept for the kitchen, would fail here.
  ASSERT_EQ(dressed.size(), 1u);
  platform::GameObject& cat = dressed.front()->GetGameObject();
  EXPECT_EQ(cat.GetComponent<CatView>(), CatView::Instance());
  // Read once at the hub, so the check after the order opens compares the cat with the size it had
  // before the mode changed.
  const float factor = InScene<CatScaleHelper>()->GetScaleFactor();
  EXPECT_FLOAT_EQ(cat.GetTransform().LocalScale().x, factor);
  EXPECT_FALSE(cat.GetComponent<SkinMeshItem>()->CurrentTextureName().empty());
  ASSERT_NE(OpenOrder(), nullptr);
  EXPECT_TRUE(cat.ActiveInHierarchy());
  EXPECT_FLOAT_EQ(cat.GetTransform().LocalScale().x, factor);
}

TEST_F(DIYCookingTest, TheCamerasFollowTheModeAndTheBowlStartsEmpty) {
  ASSERT_TRUE(StartAtHub());
  DIYView& kitchen = *InScene<DIYView>();
  ASSERT_NE(OpenOrder(), nullptr);
  // The order screen looks at the cat, and the bowl's camera takes over once the start button is
  // tapped.
  EXPECT_EQ(platform::VirtualCamera::Live(), kitchen.catCloserCamera.Get());
  EXPECT_EQ(kitchen.GetLiquidController()->FillAmount(), 0.0F);
  EXPECT_EQ(kitchen.GetLiquidController()->Liquid()->Opacity(), 0.0F);
  Tap(*Open<DIYOrderAndTotalScreenPresenter>()->View()->StartOrderBtn());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(platform::VirtualCamera::Live(), kitchen.diyCamera.Get());
  // The main camera took the bowl camera's view.
  Frame();
  // Which virtual camera is live and where the main camera stands are separate facts, so the
  // position is compared after one more frame.
  EXPECT_EQ(platform::Camera::Main()->GetTransform().Position(), kitchen.diyCamera->GetTransform().Position());
}

}  // namespace
}  // namespace pellucor::testing
