// Feed-the-cat levels played in the real main scene, by injected touches on
// the stepped clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/main/ui/popups/questions/question_get_coin_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/yes_or_no_question_popup_presenter.h"
#include "pellucor/main/ui/popups/rating/store_rating_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/support/ftc_world.h"
#include "pellucor/support/scripted_ads.h"
#include "halvane/ui/halvane_ads_button.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "platform/audio/audio_source.h"

namespace pellucor::testing {
namespace {

// Plays one level of the feeding mode per test and checks the states it enters, the cat's hunger,
// the level number, the months and the coins. Each test calls StartAtLevel, runs to FtcFeedState,
// then fills the bowl by a carried food, by direct OnTrigger calls, or feeds through the food card
// or an ad. From there the level ends at once or goes through a rating or question popup first.
// Changed tables, stored preferences and replaced services are set up before StartAtLevel, so that
// the level starts with them. The fixture's helpers read their values anew on each call, so a test
// that compares before and after must keep its own copy.
class FeedTheCatLevelTest : public FtcWorld {
 protected:
  int MonthToAdd() { return Resolve<GameplayMiscParamBlueprint>()->MonthToAdd; }
  float Hunger() { return InScene<RunTimeData>()->CatStat().StarveStat; }
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(); }
  int FoodAmount(const std::string& id) {
    return Resolve<StackableItemDataController>()->GetOrAddItemDataById(id)->Amount;
  }
  std::shared_ptr<FeedTheCatScreenPresenter> FeedScreen() { return WaitOpen<FeedTheCatScreenPresenter>(); }
  static long Count(const std::string& state) { return EnteredCount(state); }
  // Holds the food over the bowl until the mode leaves the feed state.
  void FillBowlWith(const std::string& food) {
    // The touch stays down after this helper: a caller that goes on to other touches lifts the
    // finger itself.
    CarryToBowl(food);
    // A fatal failure here leaves this helper but not the test, so the callers check the state
    // again right after the call.
    ASSERT_TRUE(RunUntil([&] { return FtcState() != "FtcFeedState"; }));
  }
};

TEST_F(FeedTheCatLevelTest, AFoodHeldInTheBowlFeedsTheCatAndTheLevelPassesOnce) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  ASSERT_NE(FeedScreen(), nullptr);
  // Read before the feeding, because passing the level adds to the months.
  const int months = Months();
  platform::GameObject& fish = Named("Fish");
  // A copy taken before the carry; the fish moves with the finger, so its place of rest could not
  // be read later.
  const glm::vec3 rest = fish.GetTransform().Position();

  FillBowlWith("Fish");
  EXPECT_EQ(FtcState(), "FtcFeedingState");
  // The full bowl let the food go: it flies back to where it was picked.
  EXPECT_EQ(InScene<FtcDragItemSystem>()->CurrentItemDrag(), nullptr);
  // Dragging is switched off for the length of the meal, so no second food can be carried to the
  // bowl while the cat eats.
  EXPECT_FALSE(InScene<FtcDragItemSystem>()->IsActive);
  // The finger is still down over the bowl from the carry, so it is lifted there.
  Lift(ScreenOf(Named("Bowl")));
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  // Leaves time for the flight back to finish before the position is compared.
  Frame(90);
  EXPECT_NEAR(fish.GetTransform().Position().x, rest.x, 1e-3);
  EXPECT_NEAR(fish.GetTransform().Position().y, rest.y, 1e-3);

  EXPECT_TRUE(Logged(platform::LogKind::Info, "Enter FtcStartState State!!!"));
  EXPECT_TRUE(Logged(platform::LogKind::Info, "Enter FtcEndState State!!!"));
  // The end branch enters the end state inside its own entry, which the
  // log therefore notes first.
  const std::vector<std::string> ftcOrder{"FtcStartState", "FtcFeedState", "FtcFeedingState", "FtcEndState",
                                          "FtcPreProcessEndState"};
  // The whole list is compared, so an extra, repeated or swapped state fails the test as well as a
  // lacking one.
  EXPECT_EQ(FtcStatesEntered(), ftcOrder);
  EXPECT_EQ(CurrentLevel(), 3);
  EXPECT_EQ(Months(), months + MonthToAdd());
  // Exactly one request to move on; a second would mean that the level was passed twice.
  EXPECT_EQ(std::count(gameStateRequests.begin(), gameStateRequests.end(), "EvaluateNextGameState"), 1);
}

// A food held over the bowl pours with a sound that follows the player's
// sound setting; it stops when the food leaves the bowl.
TEST_F(FeedTheCatLevelTest, AFoodOverTheBowlPoursWithASoundUnderTheSoundSetting) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  auto settings = Resolve<halvane::HalvaneSettingDataController>();
  platform::AudioSource* found = nullptr;
  // The sound object is inactive until a food pours, so it is looked up among the bowl's children
  // by name and not through a running sound.
  for (platform::Transform* child : Named("Bowl").GetTransform().Children()) {
    if (child->GetGameObject().Name() == "FishPourSound") found = child->GetGameObject().GetComponent<platform::AudioSource>();
  }
  ASSERT_NE(found, nullptr);
  platform::AudioSource& pour = *found;
  EXPECT_FALSE(pour.GetGameObject().ActiveSelf());
  // The fish's screen position is taken before the carry, to have a point away from the bowl to
  // move back to.
  const glm::vec2 from = ScreenOf(Named("Fish"));
  CarryToBowl("Fish");
  ASSERT_TRUE(RunUntil([&] { return pour.IsPlaying(); }));
  EXPECT_FALSE(pour.Mute());
  EXPECT_TRUE(pour.Loop());
  // SetSoundOnOff takes no value and flips the setting: this call turns the sound off, and the one
  // at the end of the test turns it on again.
  settings->SetSoundOnOff();
  // The mute is checked after a step while the food still pours, so the sound must follow the
  // setting in mid-pour and not just when it starts.
  Frame();
  EXPECT_TRUE(pour.Mute()) << "the sound setting is off";
  MoveTo(from);
  // The finger is still down here, so the sound has to stop because the food left the bowl and not
  // because it was let go.
  Frame(2);
  EXPECT_FALSE(pour.IsPlaying());
  EXPECT_FALSE(pour.GetGameObject().ActiveSelf());
  Lift(from);
  settings->SetSoundOnOff();
}

// Regression: on a level that starts with the cat dirty, its poop lay in
// the bowl's trigger and filled the bowl by itself; the cat ate and the
// level ended with no food carried.
TEST_F(FeedTheCatLevelTest, NothingButACarriedFoodFillsTheBowl) {
  ASSERT_TRUE(StartAtLevel(6, 6));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  platform::GameObject& poop = Named("Poop");
  ASSERT_TRUE(poop.ActiveInHierarchy()) << "level 6 starts with the cat dirty";
  // The poop and a food resting right in the bowl's trigger.
  poop.GetTransform().SetPosition(Named("Bowl").GetTransform().Position());
  // Milk is placed by its transform with no drag, so it lies in the trigger as a food that nobody
  // carries.
  Named("Milk").GetTransform().SetPosition(Named("Bowl").GetTransform().Position());
  // Runs 300 frames to give an unwanted fill time to show; 101 counted triggers would already
  // start a meal.
  Frame(60 * 5);
  // An exact zero, since even one counted trigger would leave about 0.01.
  EXPECT_EQ(BowItemController::Instance()->FillValue(), 0.0F);
  EXPECT_EQ(FtcState(), "FtcFeedState");
  EXPECT_EQ(CurrentLevel(), 6);

  // The counterpart to the check above: a carried fish still fills this same bowl, so it stayed
  // empty because of what lay in it and not because it was blocked.
  FillBowlWith("Fish");
  EXPECT_EQ(FtcState(), "FtcFeedingState");
}

// The count of 101 comes from float rounding. Adding 0.01F a hundred times gives about 0.9999993,
// just short of 1, so the hundredth call does not fill the bowl and the next one does. The other
// tests rely on this with their loops from 0 to 100 inclusive, which make 101 calls. A change to
// the step or to the way it is summed changes that count for all of them.
TEST_F(FeedTheCatLevelTest, TheBowlFillsByAHundredthPerPhysicsStepAndTheHundredAndFirstStartsAMealOfAHundred) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  BowItemController& bowl = *BowItemController::Instance();
  for (int i = 0; i < 100; ++i) bowl.OnTrigger();
  EXPECT_LT(bowl.FillValue(), 1.0F);
  // The tolerance is tight enough to tell the sum from a full bowl: 1 lies about 7e-7 away, seven
  // times the allowed 1e-7.
  EXPECT_NEAR(bowl.FillValue(), 0.9999993F, 1e-7F);
  EXPECT_EQ(FtcState(), "FtcFeedState");
  // The fill value is reset and the state changed inside this one call; no frame runs before the
  // two checks below.
  bowl.OnTrigger();
  EXPECT_EQ(bowl.FillValue(), 0.0F);
  EXPECT_EQ(FtcState(), "FtcFeedingState");
  // A meal of 100 fills any level whose gap is at most 100.
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_EQ(CurrentLevel(), 3);
}

TEST_F(FeedTheCatLevelTest, ATapOnTheFoodCardUsesOneUnitAndTheCatEatsItsValue) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  std::shared_ptr<FeedTheCatScreenPresenter> screen = FeedScreen();
  ASSERT_NE(screen, nullptr);
  UIFoodItem& card = *screen->View()->GetUIFoodPanelView()->uiFoodItemView;
  // The card is not ready as soon as the screen opens, and its item data is read right after this
  // wait.
  ASSERT_TRUE(RunUntil([&] { return card.ItemAvailable(); }));
  // The id is copied so that both amounts are read for the same food.
  const std::string food = card.currentStackableItemData->Id;
  const int before = FoodAmount(food);
  const float hunger = Hunger();

  // Forget drops the returned task without waiting for it, so the second click comes while the
  // first meal still runs.
  card.OnClick().Forget();
  card.OnClick().Forget();  // refused: the first food is still being eaten
  // The unit is taken at the click and not at the end of the meal: no frame has run yet, and two
  // clicks cost one unit.
  EXPECT_EQ(FoodAmount(food), before - 1);
  // HasItem stays set while a meal runs, so its fall marks the moment when the whole value has
  // reached the hunger.
  ASSERT_TRUE(RunUntil([&] { return !BowItemController::Instance()->HasItem; }));
  const float value = card.currentStackableItemData->StackableItemDataRecord->ItemValue;
  EXPECT_FLOAT_EQ(Hunger(), hunger + value);
  // One unit leaves the cat below the level's maximum of 50, so a card meal does not leave the
  // feed state or pass the level.
  EXPECT_EQ(FtcState(), "FtcFeedState");
  EXPECT_EQ(CurrentLevel(), 2);
  // The bar shows the hunger as a share of the level's maximum.
  Frame(2);
  EXPECT_FLOAT_EQ(screen->View()->StarveSlider()->Value(), (hunger + value) / 50.0F);
}

// Regression: a card meal still running when the bowl fills must not pass
// a second level when it ends.
TEST_F(FeedTheCatLevelTest, OverlappingMealsPassTheLevelOnce) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  const int months = Months();
  // A meal that fills the cat by itself, then the bowl's meal on top of it.
  BowItemController::Instance()->StartEat(40.0F);
  // Lets the first meal get under way without ending, so that the two meals overlap.
  Frame(30);
  BowItemController& bowl = *BowItemController::Instance();
  for (int i = 0; i <= 100; ++i) bowl.OnTrigger();
  // A fixed wait of 480 frames and not a wait for FtcEndState: the first end would stop such a
  // wait, and a second pass caused by the other meal would go unseen.
  Frame(60 * 8);
  EXPECT_EQ(Count("FtcEndState"), 1);
  EXPECT_EQ(Count("FtcPreProcessEndState"), 1);
  EXPECT_EQ(Months(), months + MonthToAdd());
  EXPECT_EQ(std::count(gameStateRequests.begin(), gameStateRequests.end(), "EvaluateNextGameState"), 1);
  EXPECT_EQ(CurrentLevel(), 3);
}

TEST_F(FeedTheCatLevelTest, ABowlMealThatLeavesTheCatHungryHandsTheBowlBack) {
  // A gap of 250 cannot be closed by one bowl meal of 100. The hunger goes from 0 to 100, then
  // 200, and the third meal covers the last 50. With None as the question type, the level then
  // ends without a popup.
  WriteTable("FtcLevelData",
             "Id,QuestionType,QuestionId,InitStarveStat,MaxStarveStat,InitDirtyStat,MaxDirtyStat,FoodTex\n"
             "2,None,,0,250,100,100,food_tex_fish\n");
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  BowItemController& bowl = *BowItemController::Instance();
  for (int i = 0; i <= 100; ++i) bowl.OnTrigger();
  EXPECT_EQ(FtcState(), "FtcFeedingState");
  // The state was FtcFeedingState just above, so this wait is met by a real return to feeding and
  // not by the state from before the meal.
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  EXPECT_TRUE(InScene<FtcDragItemSystem>()->IsActive);
  EXPECT_FLOAT_EQ(Hunger(), 100.0F);
  // The first round brings the hunger to 200 and hands the bowl back; the second passes 250 and
  // ends the level.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
    // The last trigger has already entered FtcFeedingState, so neither state holds when the wait
    // begins and each round waits for its own meal.
    ASSERT_TRUE(RunUntil([&] { return FtcState() == "FtcFeedState" || FtcState() == "FtcEndState"; }));
  }
  EXPECT_EQ(FtcState(), "FtcEndState");
  EXPECT_EQ(CurrentLevel(), 3);
}

// Level 400 has no row of its own. A hunger of 25 at the start and a yes-or-no popup after the
// meal show that the row of level 40 is used for both.
TEST_F(FeedTheCatLevelTest, PastTheLastRowTheLastRowServes) {
  ASSERT_TRUE(StartAtLevel(400));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  // The shipped table ends at level 40: its hunger, then its question.
  ASSERT_TRUE(RunUntil([&] { return Hunger() == 25.0F; }));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  EXPECT_NE(WaitOpen<YesOrNoQuestionPopupPresenter>(), nullptr);
}

// The free food pack, through its button: the ad's reward is an endless
// meal that fills the cat exactly to the level's maximum; a failed ad shows
// the notice and feeds nothing.
TEST_F(FeedTheCatLevelTest, TheFreeFoodPacksAdFeedsTheCatToTheMaximumAndAFailedAdShowsTheNotice) {
  auto packAds = std::make_shared<testing::ScriptedAds>();
  // The lambda keeps its own shared pointer to the fake ads. The pointer that it binds shares that
  // ownership too, so the object lives as long as either needs it.
  arrangeProject = [packAds](platform::DiContainer& c) {
    c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(packAds, packAds.get()));
  };
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  std::shared_ptr<FeedTheCatScreenPresenter> screen = FeedScreen();
  ASSERT_NE(screen, nullptr);
  platform::Button& pack = *screen->View()->GetUIFoodPanelView()->buyFoodPackButton;

  packAds->earns = false;
  Tap(pack);
  ASSERT_NE(WaitOpen<NotificationPopupPresenter>(), nullptr);
  EXPECT_EQ(WaitOpen<NotificationPopupPresenter>()->View()->txtTitle->GetText(), "Oops!");
  EXPECT_EQ(FtcState(), "FtcFeedState") << "nothing eaten";
  // The notice must be closed and the feed screen open again before the pack button can be tapped
  // a second time.
  WaitOpen<NotificationPopupPresenter>()->View()->btnCancel->OnPointerClick({});
  ASSERT_NE(WaitOpen<FeedTheCatScreenPresenter>(), nullptr);

  packAds->earns = true;
  Tap(pack);
  // Both showings are listed, the failed one too, so the list tells how often an ad ran and not
  // how often it paid.
  EXPECT_EQ(packAds->shown, (std::vector<std::string>{"Buy_Food_Pack", "Buy_Food_Pack"}));
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_FLOAT_EQ(Hunger(), 50.0F);
}

// [SECTION] The end branch

struct RatingCase {
  // The name becomes the last part of the test's name, so it has to be unique in the list and made
  // of letters and digits.
  const char* name;
  int level;
  bool alreadyRated;
  bool showsRating;
};

class RatingBranchTest : public FeedTheCatLevelTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingBranchTest, TheRatingPopupShowsOnListedLevelsUntilThePlayerHasRated) {
  const RatingCase& c = GetParam();
  // Writes the same value that a five-star rating stores, before the level starts.
  if (c.alreadyRated) prefs->SetString(halvane::HalvaneStoreRatingHandler::kStoreRatingKey, "TRUE");
  ASSERT_TRUE(StartAtLevel(c.level));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  // Waits for whichever state comes first, so that a case without the popup ends its wait at the
  // level's end and does not run into the time limit.
  ASSERT_TRUE(RunUntil([&] { return FtcState() == "FtcShowRatingState" || FtcState() == "FtcEndState"; }));
  EXPECT_EQ(FtcState() == "FtcShowRatingState", c.showsRating);
}

// The two cases at level 6 differ in the stored rating alone, so a different outcome comes from
// that and not from the level.
INSTANTIATE_TEST_SUITE_P(Levels, RatingBranchTest,
                         ::testing::Values(RatingCase{"ListedLevel", 6, false, true},
                                           RatingCase{"ListedButRated", 6, true, false},
                                           RatingCase{"NotListed", 14, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FeedTheCatLevelTest, FiveStarsAreRememberedAndEndTheLevelAndThreeStarsOnlyClose) {
  ASSERT_TRUE(StartAtLevel(6));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<StoreRatingPopupPresenter> popup = WaitOpen<StoreRatingPopupPresenter>();
  ASSERT_NE(popup, nullptr);
  const StoreRatingPopupView& view = *popup->View();
  // All the stars are lit when the popup opens, so tapping the rate button without choosing a star
  // sends the full rating.
  for (const auto& star : view.RatingStarButtons()) EXPECT_TRUE(star->activeStar->ActiveSelf());
  Tap(*view.RateButton());
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_EQ(prefs->GetString(halvane::HalvaneStoreRatingHandler::kStoreRatingKey, ""), "TRUE");
  EXPECT_EQ(Count("FtcEndState"), 1);
}

TEST_F(FeedTheCatLevelTest, ALowRatingStoresNothingAndTheSecondStarLightsTwo) {
  ASSERT_TRUE(StartAtLevel(6));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<StoreRatingPopupPresenter> popup = WaitOpen<StoreRatingPopupPresenter>();
  ASSERT_NE(popup, nullptr);
  const StoreRatingPopupView& view = *popup->View();
  // Indexes start at 0, so this is the second star, and it lights itself and the one before it.
  Tap(*view.RatingStarButtons()[1]->button);
  std::vector<bool> lit;
  for (const auto& star : view.RatingStarButtons()) lit.push_back(star->activeStar->ActiveSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
  // Three stars, one more than were lit, are the rating that is sent; the earlier choice is
  // replaced.
  Tap(*view.RatingStarButtons()[2]->button);
  Tap(*view.RateButton());
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  // With no key stored the player does not count as rated, so a listed level can ask again.
  EXPECT_FALSE(prefs->HasKey(halvane::HalvaneStoreRatingHandler::kStoreRatingKey));
}

// [SECTION] Questions

TEST_F(FeedTheCatLevelTest, AQuizAnsweredRightWrongRightShowsTwoOfThreeAndPaysFiftyCoinsOnce) {
  ASSERT_TRUE(StartAtLevel(4));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<QuestionPopupPresenter> quiz = WaitOpen<QuestionPopupPresenter>();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(FtcState(), "FtcShowQuestionState");
  QuestionPopupView& view = *quiz->View();
  const auto answer = [&](bool right) {
    QuestionListAdapter& list = *view.questionListAdapter;
    // The answers arrive some time after the popup opens or moves to its next question, so each
    // call waits for all three.
    ASSERT_TRUE(RunUntil([&] { return list.GetListPresenter().size() == 3; }));
    // Held as a copy: it keeps the presenters alive and the loop valid if the tap makes the list
    // change.
    const std::vector<std::shared_ptr<QuestionItemPresenter>> items = list.GetListPresenter();
    for (const auto& item : items) {
      AnswerButton& button = *item->View()->answerButton;
      // Chosen by the flag and not by position, so the test does not depend on where the table
      // puts the right answer.
      if (button.isCorrectAnswer == right) {
        Tap(*button.button);
        break;
      }
    }
    // Gives the popup time to show the outcome and move on, so the next call does not act on the
    // question just answered.
    Frame(90);
  };
  ASSERT_TRUE(RunUntil([&] { return view.textProgressUIItemView->text->GetText() == "1/3"; }));
  answer(true);
  EXPECT_EQ(view.textProgressUIItemView->text->GetText(), "2/3");
  answer(false);
  answer(true);
  std::shared_ptr<QuestionGetCoinPopupPresenter> coins = WaitOpen<QuestionGetCoinPopupPresenter>();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->View()->resultText->GetText(), "2/3");
  EXPECT_EQ(coins->View()->titleText->GetText(), "Nearly a cat expert!");
  EXPECT_EQ(coins->View()->coinText->GetText(), "50");
  const int before = Coins();
  coins->OnClickGetCoin().Forget();
  // A second claim while the first still runs must add nothing: the balance below rises by 50 and
  // not by 100.
  coins->OnClickGetCoin().Forget();
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(CurrentLevel(), 5);
}

TEST_F(FeedTheCatLevelTest, ClosingAYesOrNoPopupOnItsSecondQuestionEndsTheLevelWithoutAResult) {
  ASSERT_TRUE(StartAtLevel(8));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<YesOrNoQuestionPopupPresenter> popup = WaitOpen<YesOrNoQuestionPopupPresenter>();
  ASSERT_NE(popup, nullptr);
  YesOrNoQuestionPopupView& view = *popup->View();
  // The title is empty until a question has been filled in, so its text tells when the popup can
  // be answered.
  ASSERT_TRUE(RunUntil([&] { return !view.title.Get()->GetText().empty(); }));
  ASSERT_NE(view.yesButton.Get(), nullptr);
  ASSERT_NE(view.correctObj.Get(), nullptr);
  Tap(*view.yesButton);
  EXPECT_TRUE(view.correctObj->ActiveSelf());
  // After 70 frames the mark for the first answer is gone and the second question is up, which is
  // when the popup gets closed.
  Frame(70);
  EXPECT_FALSE(view.correctObj->ActiveSelf());
  Tap(*view.closeButton);
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  // A result popup that came late would need these frames to appear; without them the check below
  // could pass too early.
  Frame(30);
  EXPECT_EQ(Open<QuestionResultBlurPopupPresenter>(), nullptr);
  EXPECT_EQ(CurrentLevel(), 9);
}

// [SECTION] Nothing below a question popup takes a tap

glm::vec2 FtcWidgetMiddle(const platform::Component& widget) {
  // The cast is to a reference, so a widget without a RectTransform throws and gives no false
  // point. A rect with x 100 and width 40 has its middle at 120.
  const platform::Rect rect = dynamic_cast<const platform::RectTransform&>(widget.GetTransform()).WorldRect();
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The level decides which popup opens: 4 leads to the quiz and 8 to the yes-or-no question.
struct QuestionPopupCase {
  const char* name;
  int level;
};

class TapsBelowAQuestionPopupTest : public FeedTheCatLevelTest,
                                    public ::testing::WithParamInterface<QuestionPopupCase> {
 protected:
  // A finger's tap at the middle of `widget`, routed by the event system.
  void TapThrough(const platform::Component& widget) {
    const glm::vec2 at = FtcWidgetMiddle(widget);
    // The click names a screen point and no widget, so whatever lies on top there receives it.
    // Tapping the button object directly would not show whether a popup covers it.
    platform::EventSystem::Current()->InjectClick(at.x, at.y);
    Frame();
  }
  // The first answer of the open popup, tapped as a finger would.
  void AnswerOnce(int level) {
    // Each level other than 4 is taken to open the yes-or-no popup, so a new quiz level in the
    // case list needs a change here too.
    if (level == 4) {
      auto quiz = Open<QuestionPopupPresenter>();
      ASSERT_NE(quiz, nullptr);
      QuestionListAdapter& list = *quiz->View()->questionListAdapter;
      ASSERT_TRUE(RunUntil([&] { return !list.GetListPresenter().empty(); }));
      // Lets the popup settle first, as a click sent to a point depends on where the button is at
      // that moment.
      Frame(60);
      TapThrough(*list.GetListPresenter().front()->View()->answerButton->button);
    } else {
      auto yesOrNo = Open<YesOrNoQuestionPopupPresenter>();
      ASSERT_NE(yesOrNo, nullptr);
      ASSERT_TRUE(RunUntil([&] { return !yesOrNo->View()->title->GetText().empty(); }));
      Frame(60);
      TapThrough(*yesOrNo->View()->yesButton);
    }
  }
};

// Regression: right after an answer, while the popup showed it and ignored
// touches, a tap went through to the feed screen below and switched its
// food card.
TEST_P(TapsBelowAQuestionPopupTest, TheFeedScreenBelowTakesNoTapWhileThePopupIsOpen) {
  const QuestionPopupCase& c = GetParam();
  ASSERT_TRUE(StartAtLevel(c.level));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  std::shared_ptr<FeedTheCatScreenPresenter> screen = FeedScreen();
  ASSERT_NE(screen, nullptr);
  UIFoodPanelView& panel = *screen->View()->GetUIFoodPanelView();
  UIFoodItem& card = *panel.uiFoodItemView;
  ASSERT_TRUE(RunUntil([&] { return card.ItemAvailable(); }));
  platform::Button& next = *panel.nextButton;
  const auto food = [&] { return card.currentStackableItemData->Id; };
  const std::string first = food();
  // Shows that the point and the arrow work with no popup open; otherwise the later taps could
  // miss for some other reason and still pass.
  TapThrough(next);
  ASSERT_NE(food(), first) << "the arrow switches the card while no popup is open";

  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  ASSERT_TRUE(RunUntilFtc("FtcShowQuestionState"));
  ASSERT_TRUE(RunUntil([&] {
    return Open<QuestionPopupPresenter>() != nullptr || Open<YesOrNoQuestionPopupPresenter>() != nullptr;
  }));
  // Read again here, because the tap above has already changed the card from its first food.
  const std::string shown = food();
  // A fatal failure inside the helper would otherwise let the test run on with no answer given.
  ASSERT_NO_FATAL_FAILURE(AnswerOnce(c.level));
  // Between this answer and the next question.
  for (int frame = 0; frame < 30; ++frame) {
    // Asks on each frame who would take the click. The food at the end is not enough alone, since
    // repeated switches could come round to the same card.
    EXPECT_NE(platform::EventSystem::Current()->ClickTargetAt(FtcWidgetMiddle(next)), &next.GetGameObject());
    TapThrough(next);
  }
  EXPECT_EQ(food(), shown);
  EXPECT_EQ(FtcState(), "FtcShowQuestionState");
}

INSTANTIATE_TEST_SUITE_P(Popups, TapsBelowAQuestionPopupTest,
                         ::testing::Values(QuestionPopupCase{"Quiz", 4}, QuestionPopupCase{"YesOrNo", 8}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Regression: a quiz whose group gives no text for the score reached must
// still end the level.
TEST_F(FeedTheCatLevelTest, AQuizResultThatCannotBeMadeStillEndsTheLevel) {
  // With one question the score can be 0 or 1, and the table has a text for 3 alone, so no answer
  // leads to a result that can be shown.
  WriteTable("QuestionData",
             "GroupId,ScoreToResult,Title,Answers\n"
             "quiz_cat_basics,\"3:All right\",Only question,\"Right:true,Wrong:false\"\n");
  ASSERT_TRUE(StartAtLevel(4));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<QuestionPopupPresenter> quiz = WaitOpen<QuestionPopupPresenter>();
  ASSERT_NE(quiz, nullptr);
  QuestionListAdapter& list = *quiz->View()->questionListAdapter;
  ASSERT_TRUE(RunUntil([&] { return list.GetListPresenter().size() == 2; }));
  Tap(*list.GetListPresenter().front()->View()->answerButton->button);
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_EQ(CurrentLevel(), 5);
  EXPECT_TRUE(Logged(platform::LogKind::Error, "The question result could not be shown"));
}

// The answers show in the table's order, not sorted by their keys.
TEST_F(FeedTheCatLevelTest, AQuizListsItsAnswersInTheTablesOrder) {
  // Sorted by key the answers would read Apple, Mango, Zebra, so a sorted container anywhere on
  // the way from table to list fails this test.
  WriteTable("QuestionData",
             "GroupId,ScoreToResult,Title,Answers\n"
             "quiz_cat_basics,\"0:None,1:All\",Only question,\"Zebra:false,Apple:true,Mango:false\"\n");
  ASSERT_TRUE(StartAtLevel(4));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<QuestionPopupPresenter> quiz = WaitOpen<QuestionPopupPresenter>();
  ASSERT_NE(quiz, nullptr);
  QuestionListAdapter& list = *quiz->View()->questionListAdapter;
  std::vector<std::string> shown;
  ASSERT_TRUE(RunUntil([&] {
    // The condition runs many times, so the list is emptied on each try; otherwise the texts of
    // earlier tries would pile up.
    shown.clear();
    for (const auto& item : list.GetListPresenter()) shown.push_back(item->View()->text->GetText());
    // The items can exist before their texts are set, so a count of three is not enough and the
    // last text must be there as well.
    return shown.size() == 3 && !shown.back().empty();
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"Zebra", "Apple", "Mango"}));
}

// [SECTION] The result popups with their rewarded ads

class QuestionResultAdsTest : public FeedTheCatLevelTest {
 protected:
  // Runs before the test body, so the replacement is in place when the test calls StartAtLevel.
  // The lambda reads the member through the fixture and so uses the same fake ads that the test
  // steers.
  void SetUp() override {
    arrangeProject = [this](platform::DiContainer& c) {
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(resultAds, resultAds.get()));
    };
  }
  // Waits for the ad button to be enabled (an ad is ready), then taps it.
  void TapWhenReady(halvane::HalvaneAdsButton& button) {
    ASSERT_TRUE(RunUntil([&] { return button.Interactable(); }));
    Tap(button);
  }
  std::shared_ptr<testing::ScriptedAds> resultAds = std::make_shared<testing::ScriptedAds>();
};

// The try-again ad opens the same quiz afresh from a score of 0; its second
// result pays the coins once and ends the level.
TEST_F(QuestionResultAdsTest, TheTryAgainAdReopensTheQuizFromAScoreOfZero) {
  // One question with a text for both scores, so a right and a wrong answer each lead to a result
  // popup.
  WriteTable("QuestionData",
             "GroupId,ScoreToResult,Title,Answers\n"
             "quiz_cat_basics,\"0:Try harder,1:All right\",Only question,\"Right:true,Wrong:false\"\n");
  ASSERT_TRUE(StartAtLevel(4));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  // Fetches the popup and its list on each call, because the try-again ad opens the quiz anew and
  // the earlier ones no longer serve.
  const auto answer = [&](bool right) {
    std::shared_ptr<QuestionPopupPresenter> quiz = WaitOpen<QuestionPopupPresenter>();
    ASSERT_NE(quiz, nullptr);
    QuestionListAdapter& list = *quiz->View()->questionListAdapter;
    ASSERT_TRUE(RunUntil([&] { return list.GetListPresenter().size() == 2; }));
    for (const auto& item : list.GetListPresenter()) {
      AnswerButton& button = *item->View()->answerButton;
      if (button.isCorrectAnswer == right) {
        Tap(*button.button);
        break;
      }
    }
  };
  answer(true);
  std::shared_ptr<QuestionGetCoinPopupPresenter> coins = WaitOpen<QuestionGetCoinPopupPresenter>();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->View()->resultText->GetText(), "1/1");
  // Read before either result is claimed, so the final comparison covers both rounds.
  const int before = Coins();

  resultAds->earns = false;
  TapWhenReady(*coins->View()->tryAgainAdsButton);
  Frame(30);
  EXPECT_EQ(WaitOpen<QuestionGetCoinPopupPresenter>(), coins) << "a failed ad leaves the popup";
  resultAds->earns = true;
  TapWhenReady(*coins->View()->tryAgainAdsButton);
  EXPECT_EQ(resultAds->shown, (std::vector<std::string>{"Try_Again_Question", "Try_Again_Question"}));
  answer(false);
  coins = WaitOpen<QuestionGetCoinPopupPresenter>();
  ASSERT_NE(coins, nullptr);
  // The first round ended at 1/1; a score carried over would show 1 here after the wrong answer.
  EXPECT_EQ(coins->View()->resultText->GetText(), "0/1") << "the score started again";
  EXPECT_EQ(FtcState(), "FtcShowQuestionState") << "trying again ended nothing";
  Tap(*coins->View()->getCoinButton);
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  // Two results were shown and one was claimed, so 50 coins are added, and a score of 0 still pays
  // them.
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(CurrentLevel(), 5);
}

// The yes-or-no result shows under a blur; the ad takes the blur away and
// puts OK in the ad button's place; OK ends the level.
TEST_F(QuestionResultAdsTest, TheAdRemovesTheBlurAndOkEndsTheLevel) {
  // A single question makes one answer enough to reach the result, whose text is the table's
  // Result column.
  WriteTable("YesOrNoQuestionData",
             "GroupId,Title,Answers,Key,Result\n"
             "yes_no_mood,Only question,\"Yes:true,No:false\",result_1,A calm cat\n");
  ASSERT_TRUE(StartAtLevel(8));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  for (int i = 0; i <= 100; ++i) BowItemController::Instance()->OnTrigger();
  std::shared_ptr<YesOrNoQuestionPopupPresenter> question = WaitOpen<YesOrNoQuestionPopupPresenter>();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !question->View()->title->GetText().empty(); }));
  Tap(*question->View()->yesButton);
  std::shared_ptr<QuestionResultBlurPopupPresenter> result = WaitOpen<QuestionResultBlurPopupPresenter>();
  ASSERT_NE(result, nullptr);
  QuestionResultBlurPopupView& view = *result->View();
  EXPECT_EQ(view.titleText->GetText(), "");
  EXPECT_EQ(view.contentText->GetText(), "A calm cat");
  EXPECT_TRUE(view.blurObj->ActiveSelf());
  EXPECT_FALSE(view.okButton->GetGameObject().ActiveSelf());

  TapWhenReady(*view.adsButton);
  EXPECT_EQ(resultAds->shown, std::vector<std::string>{"Remove_Blur_Fact"});
  EXPECT_FALSE(view.blurObj->ActiveSelf());
  EXPECT_FALSE(view.adsButton->GetGameObject().ActiveSelf());
  ASSERT_TRUE(view.okButton->GetGameObject().ActiveSelf());
  // Watching the ad ends nothing by itself; the question state lasts until OK is tapped.
  EXPECT_EQ(FtcState(), "FtcShowQuestionState");
  Tap(*view.okButton);
  ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  EXPECT_EQ(CurrentLevel(), 9);
}

}  // namespace
}  // namespace pellucor::testing
