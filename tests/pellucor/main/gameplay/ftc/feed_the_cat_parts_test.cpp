// The parts of the feed-the-cat mode one by one, in the real main scene:
// the state family, the machine's same-state rule, the cat's place, the
// finger on the scene, the stat bars and the question back ends.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/ftc/ftc_state_family.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"
#include "pellucor/main/systems/question/personal_question_system.h"
#include "pellucor/main/systems/question/questions_system.h"
#include "pellucor/main/systems/question/yes_or_no_question_system.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/ui_slider_item.h"
#include "pellucor/support/ftc_world.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "support/family_scan.h"

namespace pellucor::testing {
namespace {

// Runs the pieces of the feeding mode inside a live main scene, with the fixture bringing level 2
// to the feed state before each test body. Touches are injected at screen points, signals are
// fired on the scene's bus, and results are read back from the scene's own objects. The family
// test stands apart and needs no scene, as it compares two sets of type names. The bar tests build
// their own small objects, and the question tests look up shipped groups by id and run frames
// until their text tasks finish.
TEST(FtcFamilyTest, EveryFeedTheCatStateIsListed) {
  std::set<std::string> states;
  // The lambda runs once per listed type and keeps its short name. A set makes the comparison
  // independent of the listing order, but also blind to a type listed twice.
  FtcStates::ForEach([&]<class T>() { states.insert(platform::ShortTypeName(typeid(T))); });
  // The right side is found by base class name, so a state that derives from IFtcState without
  // being added to the family makes the sets differ, and so does a listed type that does not
  // derive from it.
  EXPECT_EQ(states, test_support::ClassesDerivingFrom("pellucor", "IFtcState"));
  EXPECT_EQ(FtcStates::kCount, 7u);
}

class FeedTheCatPartsTest : public FtcWorld {
 protected:
  // The level has to start before the feed state can be reached. A fatal failure in SetUp makes
  // GoogleTest skip the test body, so the bodies may rely on the feed state having been entered.
  void SetUp() override {
    ASSERT_TRUE(StartAtLevel(2));
    ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  }
  // The pointer is dereferenced unchecked, so this is for use after SetUp has started the scene.
  FtcDragItemSystem& Drag() { return *InScene<FtcDragItemSystem>(); }
};

TEST_F(FeedTheCatPartsTest, ARequestForTheCurrentStateDoesNothing) {
  // Entering a state again would lengthen this record, so an equal size after the signal means the
  // request was dropped.
  const std::size_t before = entered.size();
  InScene<platform::SignalBus>()->Fire(ChangeFtcStateSignal{typeid(FtcFeedState)});
  EXPECT_EQ(entered.size(), before);
  EXPECT_TRUE(Drag().IsActive);
}

TEST_F(FeedTheCatPartsTest, TheCatStandsOnTheLineFromTheBowlAtItsFirstDistanceTimesItsSize) {
  // FindState is keyed by type and hands back a base pointer. The cast is needed to read the start
  // state's own distance and direction, and a null result ends the test before they are used.
  auto* start = dynamic_cast<FtcStartState*>(InScene<FtcStateMachine>()->FindState(typeid(FtcStartState)).get());
  ASSERT_NE(start, nullptr);
  platform::Transform& cat = Named("Cat").GetTransform();
  const glm::vec3 bowl = Named("ItemTransform").GetTransform().Position();
  const float factor = InScene<CatScaleHelper>()->GetScaleFactor();
  // The direction is added to the bowl's position, so it is applied from the bowl outwards, and a
  // larger cat stands farther off on the same line. With a bowl at (0, 0, 0), direction (1, 0, 0),
  // distance 2 and factor 1.5 the cat belongs at (3, 0, 0).
  const glm::vec3 expected = bowl + start->directionFromCatToBowl * start->initialDistance * factor;
  // Nothing was called yet: the cat must already have been placed by the time the feed state is
  // reached.
  EXPECT_NEAR(glm::distance(cat.Position(), expected), 0.0F, 1e-4F);
  // Moved away meanwhile, the cat comes back to the same line.
  cat.SetPosition(glm::vec3(9.0F, 9.0F, 0.0F));
  // The result must match the first one although the cat now stands at (9, 9, 0), so the
  // calculation may not start from the cat's current position.
  start->CalculateCatPositionDependOnScale();
  EXPECT_NEAR(glm::distance(cat.Position(), expected), 0.0F, 1e-4F);
}

TEST_F(FeedTheCatPartsTest, TheFingerCarriesAFoodNeverBelowItsStartAndTwoFingersStopEverything) {
  platform::GameObject& fish = Named("Fish");
  const glm::vec3 rest = fish.GetTransform().Position();
  const glm::vec2 at = ScreenOf(fish);
  Press(at);
  ASSERT_EQ(Drag().CurrentItemDrag(), fish.GetComponent<DragAbleItemView>());
  // The finger goes right and down at once. The food follows in x, while its y stays clamped at
  // the height it rested at.
  MoveTo(at + glm::vec2(150.0F, -300.0F));
  EXPECT_GT(fish.GetTransform().Position().x, rest.x);
  EXPECT_FLOAT_EQ(fish.GetTransform().Position().y, rest.y);
  EXPECT_EQ(fish.GetComponent<DragAbleItemView>()->ItemState, DragItemState::Drag);

  const glm::vec3 held = fish.GetTransform().Position();
  // Finger 1 goes down while finger 0 still holds the fish. The move of finger 0 that follows
  // would drag the food if two touches did not suspend dragging, so the position is compared
  // exactly.
  platform::Input::InjectTouchBegan(1, glm::vec2(10.0F, 10.0F));
  Frame();
  platform::Input::InjectTouchMoved(0, at + glm::vec2(-200.0F, 200.0F));
  Frame();
  EXPECT_EQ(fish.GetTransform().Position(), held);
  platform::Input::InjectTouchEnded(1, glm::vec2(10.0F, 10.0F));
  Frame();
  Frame();
  Lift(at);
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  EXPECT_EQ(fish.GetComponent<DragAbleItemView>()->ItemState, DragItemState::TurnBack);
  // Released food is not put back at once: it passes through TurnBack and has to be Idle at its
  // resting place within 70 frames.
  Frame(70);
  EXPECT_EQ(fish.GetComponent<DragAbleItemView>()->ItemState, DragItemState::Idle);
  EXPECT_NEAR(glm::distance(fish.GetTransform().Position(), rest), 0.0F, 1e-4F);
}

TEST_F(FeedTheCatPartsTest, TouchesPickNothingWhileTheDragIsOffAndABlockLetsTheHeldFoodGo) {
  platform::GameObject& fish = Named("Fish");
  const glm::vec3 rest = fish.GetTransform().Position();
  const glm::vec2 at = ScreenOf(fish);
  Drag().IsActive = false;
  Press(at);
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  // Ends the ignored touch before the drag is switched on again, so that the next press is a new
  // touch and not the rest of this one.
  Lift(at);
  Drag().IsActive = true;
  InScene<platform::SignalBus>()->Fire(BlockDragItemSignal{});  // nothing held: nothing happens
  Press(at);
  // Takes the food away from its resting place, which gives the way back a length that can be
  // measured.
  MoveTo(at + glm::vec2(100.0F, 100.0F));
  ASSERT_NE(Drag().CurrentItemDrag(), nullptr);
  InScene<platform::SignalBus>()->Fire(BlockDragItemSignal{});
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  // On its way back the food no longer follows the finger.
  const glm::vec3 released = fish.GetTransform().Position();
  platform::Input::InjectTouchMoved(0, at + glm::vec2(300.0F, 300.0F));
  Frame();
  // Distances are compared instead of positions because the food may already be moving home in
  // this frame. It may come closer or stay, but following the finger further out would raise the
  // distance; the small margin absorbs rounding.
  EXPECT_LE(glm::distance(fish.GetTransform().Position(), rest), glm::distance(released, rest) + 1e-4F);
}

// A touch that begins while a popup is open is the popup's, to its end:
// the food behind it is not picked, neither then nor when the popup closes
// under the finger.
TEST_F(FeedTheCatPartsTest, ATouchBegunOverAnOpenPopupNeverReachesTheFoodBehindIt) {
  platform::GameObject& fish = Named("Fish");
  const glm::vec2 at = ScreenOf(fish);
  std::shared_ptr<SettingPopupPresenter> settings;
  // The returned task is dropped with Forget, so the opening is awaited by looking for the popup
  // frame after frame, which also stores it for closing later.
  Resolve<ScreenProvider>()->ShowPopup<SettingPopupPresenter>().Forget();
  ASSERT_TRUE(RunUntil([&] { return (settings = Open<SettingPopupPresenter>()) != nullptr; }));
  Press(at);
  MoveTo(at + glm::vec2(50.0F, 50.0F));
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  settings->CloseView();
  // The finger stays down while the popup closes. If a touch were judged by what is open now and
  // not by where it began, the next move would pick up the fish.
  Frame(60);
  MoveTo(at + glm::vec2(80.0F, 80.0F));
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  EXPECT_EQ(fish.GetComponent<DragAbleItemView>()->ItemState, DragItemState::Idle);
  Lift(at);

  Press(at);
  // A new press at the same point does pick the fish, which shows that the popup, and not a badly
  // chosen point, kept the earlier touch away.
  EXPECT_EQ(Drag().CurrentItemDrag(), fish.GetComponent<DragAbleItemView>()) << "with the popup gone";
}

// A tap on a button of the screen is the button's: a food lying behind it
// is not picked as well.
TEST_F(FeedTheCatPartsTest, ATouchBegunOnAButtonNeverReachesTheFoodBehindIt) {
  std::shared_ptr<FeedTheCatScreenPresenter> screen = WaitOpen<FeedTheCatScreenPresenter>();
  ASSERT_NE(screen, nullptr);
  const platform::Button& settings = *screen->View()->SettingButton();
  const platform::Rect rect = dynamic_cast<const platform::RectTransform&>(settings.GetTransform()).WorldRect();
  const glm::vec2 at = rect.Center();
  // Guards the premise of the test: if the click at this point went to something else, an unpicked
  // fish would prove nothing about the button.
  ASSERT_EQ(platform::EventSystem::Current()->ClickTargetAt(at), &settings.GetGameObject());
  // The fish moved to lie right behind the button.
  platform::GameObject& fish = Named("Fish");
  // Keeps the fish's depth from the camera, so that turning the button's screen point back into a
  // world point moves the fish sideways without changing how far away it is.
  const float depth = platform::Camera::Main()->WorldToScreenPoint(fish.GetTransform().Position()).z;
  fish.GetTransform().SetPosition(platform::Camera::Main()->ScreenToWorldPoint({at.x, at.y, depth}));
  // The fish must really lie behind the button, within one pixel, or the press would miss it
  // anyway.
  ASSERT_NEAR(glm::distance(ScreenOf(fish), at), 0.0F, 1.0F);
  Press(at);
  EXPECT_EQ(Drag().CurrentItemDrag(), nullptr);
  Lift(at);
}

TEST_F(FeedTheCatPartsTest, TheBarsBackgroundTurnsHigherOnlyPastHalfItsMaximum) {
  platform::GameObject& object = platform::GameObject::Create("Bar");
  auto& slider = object.AddComponent<platform::Slider>();
  slider.SetRange(0.0F, 1.0F);
  auto& bar = object.AddComponent<UISliderItem>();
  auto& background = object.AddComponent<platform::Image>();
  bar.slider = &slider;
  bar.bgImg = &background;
  bar.bgLowerSprite = std::make_shared<platform::Sprite>("low", std::make_shared<platform::Texture>("low", 1, 1));
  bar.bgHigherSprite = std::make_shared<platform::Sprite>("high", std::make_shared<platform::Texture>("high", 1, 1));
  // The comparison with half is strict. With a maximum of 1 the threshold is 0.5, so 0.5 itself
  // keeps the lower sprite and 0.5001 already takes the higher one.
  bar.SetValue(0.5F);
  EXPECT_EQ(background.GetSprite(), bar.bgLowerSprite);
  bar.SetValue(0.5001F);
  EXPECT_EQ(background.GetSprite(), bar.bgHigherSprite);
}

TEST_F(FeedTheCatPartsTest, ACopiedBarMovesItsOwnSliderAndBackgroundNotTheTemplates) {
  // As a screen template builds it: the bar's slider and background below it.
  platform::GameObject& bar = platform::GameObject::CreateTemplate("HungerBar");
  auto& item = bar.AddComponent<UISliderItem>();
  platform::GameObject& background = platform::GameObject::CreateTemplate("Background");
  // Slider and background hang below the bar, so that copying the bar copies them too and the
  // copied component has its own children to refer to.
  background.GetTransform().SetParent(&bar.GetTransform(), false);
  item.bgImg = &background.AddComponent<platform::Image>();
  platform::GameObject& sliderObject = platform::GameObject::CreateTemplate("Slider");
  sliderObject.GetTransform().SetParent(&bar.GetTransform(), false);
  item.slider = &sliderObject.AddComponent<platform::Slider>();
  // The higher sprite is enough here, because the value set below, 0.8, lies past half.
  item.bgHigherSprite = std::make_shared<platform::Sprite>("high", std::make_shared<platform::Texture>("high", 1, 1));

  platform::GameObject& copy = platform::Instantiate(bar);
  auto* copied = copy.GetComponent<UISliderItem>();
  copied->SetValue(0.8F);
  EXPECT_FLOAT_EQ(copied->Value(), 0.8F);
  ASSERT_NE(copied->slider.Get(), nullptr);
  // The copy's references must lead to objects under the copy's own root. If they still pointed
  // into the template, setting one bar would move the bar of the template.
  EXPECT_EQ(&copied->slider->GetTransform().Root(), &copy.GetTransform());
  EXPECT_EQ(&copied->bgImg->GetTransform().Root(), &copy.GetTransform());
  EXPECT_EQ(copied->bgImg->GetSprite(), item.bgHigherSprite);
  EXPECT_FLOAT_EQ(item.slider->Value(), 0.0F) << "the template's bar stays as it was";
  // SetValue ran on the copy alone, so the template's background still has no sprite.
  EXPECT_EQ(item.bgImg->GetSprite(), nullptr);
}

// [SECTION] Question back ends, over the shipped groups

TEST_F(FeedTheCatPartsTest, TheScoreCountsFromZeroAndTheQuizResultFollowsTheExactScore) {
  QuestionsSystem& quiz = *InScene<QuestionsSystem>();
  quiz.StartCountScore();
  // Three points for a group of three questions make the full score, the one whose text is
  // expected below.
  for (int i = 0; i < 3; ++i) quiz.CountScore(1);
  EXPECT_EQ(quiz.Score(), 3);
  EXPECT_EQ(quiz.GetListQuestionData("quiz_cat_basics").size(), 3u);
  platform::Task<std::string> text = quiz.QuestionResult("quiz_cat_basics");
  ASSERT_TRUE(RunUntil([&] { return text.IsDone(); }));
  EXPECT_EQ(text.Result(), "Purr-fect! You know cats well!");
  quiz.CountScore(1);  // 4 of 3: the group has no text for it
  platform::Task<std::string> missing = quiz.QuestionResult("quiz_cat_basics");
  // A failed task counts as done too, so the wait ends normally. The failure is then read from the
  // task itself, and Result is left alone.
  ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
  EXPECT_TRUE(missing.IsFaulted());
  EXPECT_NE(missing.Exception(), nullptr);
}

// One score to count, and whether the result drawn for it must come from the pool marked correct.
struct PoolCase {
  int score;
  bool fromCorrect;
};

// Joins the scene fixture with the parameter, so each score runs as a separate test with a newly
// built world.
class PersonalPoolTest : public FeedTheCatPartsTest, public ::testing::WithParamInterface<PoolCase> {};

// Four questions: 0 and 1 draw from the results marked correct, 2 to 4 from
// the others.
TEST_P(PersonalPoolTest, TheScoreAgainstHalfTheQuestionsChoosesThePool) {
  PersonalQuestionSystem& personal = *InScene<PersonalQuestionSystem>();
  personal.StartCountScore();
  personal.CountScore(GetParam().score);
  ASSERT_EQ(personal.GetListQuestionData("personal_first_days").size(), 4u);
  // Draws are random, so a single one could match by luck. If the pool were ignored and both kinds
  // were equally likely, twelve matches in a row would have a chance of one in 4096.
  for (int draw = 0; draw < 12; ++draw) {
    EXPECT_EQ(personal.GetRandomResult("personal_first_days").IsCorrect, GetParam().fromCorrect);
  }
}

// Half of four questions is 2, and the values lie on both sides of it: 1 is the last score below
// half, 2 the first that is not, while 0 and 4 are the ends of the range.
INSTANTIATE_TEST_SUITE_P(Scores, PersonalPoolTest,
                         ::testing::Values(PoolCase{0, true}, PoolCase{1, true}, PoolCase{2, false},
                                           PoolCase{4, false}));

TEST_F(FeedTheCatPartsTest, AYesOrNoResultIsOneOfItsGroupsResultsWhateverTheScore) {
  YesOrNoQuestionSystem& yesOrNo = *InScene<YesOrNoQuestionSystem>();
  std::set<std::string> seen;
  // Enough draws to see all three results: if they are equally likely, a given one is missed 40
  // times with a chance of (2/3)^40, about one in ten million.
  for (int draw = 0; draw < 40; ++draw) {
    platform::Task<std::string> text = yesOrNo.RandomResult("yes_no_mood");
    ASSERT_TRUE(RunUntil([&] { return text.IsDone(); }));
    seen.insert(text.Result());
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen.contains("Your cat is a sunny little friend who loves company!"));
  // An unknown group throws straight from the call, unlike the quiz's missing text, which arrives
  // as a faulted task.
  EXPECT_THROW(yesOrNo.GetListQuestionData("no_such_group"), std::exception);
}

}  // namespace
}  // namespace pellucor::testing
