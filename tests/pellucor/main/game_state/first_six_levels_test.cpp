// A new player's first six levels in a row, played through the real main
// scene as a player would, every tap on a button where it is drawn and
// through the event system: the adoption, feeding (a food carried to the
// bowl), the hub's story with a choice, feeding with the quiz, the story
// again, feeding with the rating popup. After each level the level, the
// coins and the cat's age are what the rules give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_get_coin_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_popup_presenter.h"
#include "pellucor/main/ui/popups/rating/store_rating_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/input_character_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/select_family_screen_presenter.h"
#include "pellucor/main/ui/screen/create_character/selection_popup_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "pellucor/support/ftc_world.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace pellucor::testing {
namespace {

struct AfterLevel {
  int level;
  int coins;
  int months;
};

class FirstSixLevelsTest : public FtcWorld {
 protected:
  void SetUp() override {
    platform::Input::ResetForTests();
    Boot();
    engine.loop.SetFixedDeltaTime(kPhysicsStep);
    RegisterMainScene(engine.scenes);
    ASSERT_TRUE(LoadToMain());
  }

  std::string MainState() {
    const std::shared_ptr<halvane::IState> state = InScene<GameStateMachine>()->CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  AfterLevel Now() {
    const auto cat = Resolve<UserLocalDataController>()->GetCurrentCatData();
    return {CurrentLevel(), Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(),
            cat ? cat->CatStat.Months : -1};
  }
  void PlayFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

  static glm::vec2 Middle(const platform::Component& widget) {
    const platform::Rect rect = dynamic_cast<const platform::RectTransform&>(widget.GetTransform()).WorldRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  static bool Reachable(const platform::Component& widget) {
    return platform::EventSystem::Current()->ClickTargetAt(Middle(widget)) == &widget.GetGameObject();
  }
  // What a tap at the middle of `widget` reaches instead, with its place in
  // the tree ("RootUICanvas/RootUIShow/...").
  static std::string Covering(const platform::Component& widget) {
    const platform::GameObject* reached = platform::EventSystem::Current()->ClickTargetAt(Middle(widget));
    if (!reached) return "nothing";
    std::string path;
    for (const platform::Transform* at = &reached->GetTransform(); at; at = at->Parent()) {
      path = at->GetGameObject().Name() + (path.empty() ? "" : "/") + path;
    }
    return path;
  }
  // A finger's tap at the middle of `widget`, which must be what a tap
  // there reaches.
  void TapOn(const platform::Component& widget) {
    ASSERT_TRUE(platform::EventSystem::Current());
    ASSERT_TRUE(Reachable(widget)) << widget.GetGameObject().Name() << " is covered by " << Covering(widget);
    const glm::vec2 at = Middle(widget);
    platform::EventSystem::Current()->InjectClick(at.x, at.y);
    Frame();
  }

  // Level 1: the out-door choice, the first family, the suggested name.
  void Adopt() {
    auto choice = WaitOpen<SelectionPopupPresenter>();
    ASSERT_TRUE(choice);
    PlayFor(1);
    TapOn(*choice->View()->selectionViewOption->selectionGridAdapter->GetPresenterAtIndex(0)->View()->button);
    auto families = WaitOpen<SelectFamilyScreenPresenter>();
    ASSERT_TRUE(families);
    PlayFor(1);
    TapOn(*families->View()->family1Button->button);
    auto name = WaitOpen<InputCharacterPopupPresenter>();
    ASSERT_TRUE(name);
    PlayFor(1);
    TapOn(*name->View()->confirmButton);
    ASSERT_TRUE(RunUntil([&] { return MainState() == "FeedTheCatState"; }));
  }

  // An even level: the fish carried to the bowl and held there until the
  // bowl is full; then whatever popup the level ends with.
  void Feed() {
    ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
    CarryToBowl("Fish");
    ASSERT_TRUE(RunUntil([&] { return FtcState() != "FtcFeedState"; }));
    Lift(ScreenOf(Named("Bowl")));
    ASSERT_TRUE(RunUntil([&] {
      const std::string state = FtcState();
      return state == "FtcEndState" || state == "FtcShowQuestionState" || state == "FtcShowRatingState";
    }));
    if (FtcState() == "FtcShowQuestionState") AnswerQuiz();
    if (FtcState() == "FtcShowRatingState") {
      auto rating = WaitOpen<StoreRatingPopupPresenter>();
      ASSERT_TRUE(rating);
      PlayFor(1);
      TapOn(*rating->View()->RateButton());
    }
    ASSERT_TRUE(RunUntilFtc("FtcEndState"));
  }
  // Every question answered right, then the coins taken.
  void AnswerQuiz() {
    auto quiz = WaitOpen<QuestionPopupPresenter>();
    ASSERT_TRUE(quiz);
    QuestionPopupView& view = *quiz->View();
    for (int question = 0; question < 3; ++question) {
      QuestionListAdapter& list = *view.questionListAdapter;
      ASSERT_TRUE(RunUntil([&] { return !list.GetListPresenter().empty(); }));
      PlayFor(1);
      for (const auto& item : list.GetListPresenter()) {
        if (item->View()->answerButton->isCorrectAnswer) {
          TapOn(*item->View()->answerButton->button);
          break;
        }
      }
      PlayFor(1.5);
    }
    auto coins = WaitOpen<QuestionGetCoinPopupPresenter>();
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->View()->resultText->GetText(), "3/3");
    PlayFor(1);
    TapOn(*coins->View()->getCoinButton);
  }

  // An odd level: Play on the hub (after the popup of a newly unlocked
  // mode, when there is one), the first branch offered without an ad, the
  // replay offer left to run out, Next on the ending screen.
  void PlayStory() {
    auto home = WaitOpen<HomeScreenPresenter>();
    ASSERT_TRUE(home);
    PlayFor(2);
    platform::Button& play = *home->View()->PlayButton();
    if (!Reachable(play)) {
      auto* unlocked = engine.scenes.FindFirstObjectOfType<NewModeUnlockPopupView>();
      ASSERT_TRUE(unlocked) << "Play is covered by " << Covering(play);
      ASSERT_NO_FATAL_FAILURE(TapOn(*unlocked->NextBtn()));
      ASSERT_TRUE(RunUntil([&] { return Reachable(play); })) << "Play is covered by " << Covering(play);
      PlayFor(1);
    }
    TapOn(play);
    auto choice = WaitOpen<SelectCutSceneScreenPresenter>();
    ASSERT_TRUE(choice);
    PlayFor(1);
    const SelectCutSceneScreenView& view = choice->ChoiceView();
    bool chose = false;
    for (SelectCutSceneButtonView* slot : {view.selectCutSceneButtonView1.Get(), view.selectCutSceneButtonView2.Get()}) {
      if (chose || !slot || slot->adsIcon->ActiveSelf()) continue;
      for (halvane::HalvaneAdsButton* button : {slot->goodButton.Get(), slot->badButton.Get()}) {
        if (!chose && button && button->GetGameObject().ActiveInHierarchy()) {
          TapOn(*button);
          chose = true;
        }
      }
    }
    ASSERT_TRUE(chose) << "no branch without an ad";
    ASSERT_TRUE(WaitOpen<ReplayScreenPresenter>());
    auto ending = WaitOpen<EndCutSceneScreenPresenter>();
    ASSERT_TRUE(ending);
    PlayFor(1);
    TapOn(*ending->View()->nextButton);
    ASSERT_TRUE(RunUntil([&] { return MainState() == "FeedTheCatState"; }));
  }
};

TEST_F(FirstSixLevelsTest, EachLevelPassesWithItsCoinsAndTheCatAgesOnlyByFeeding) {
  const int coins = Now().coins;
  const int month = Resolve<GameplayMiscParamBlueprint>()->MonthToAdd;
  ASSERT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(MainState(), "CreateCharacterState");

  std::vector<std::string> levels;
  const auto check = [&](const char* what, AfterLevel expected) {
    const AfterLevel now = Now();
    EXPECT_EQ(now.level, expected.level) << what;
    EXPECT_EQ(now.coins, expected.coins) << what;
    EXPECT_EQ(now.months, expected.months) << what;
  };

  ASSERT_NO_FATAL_FAILURE(Adopt());
  check("adoption", {2, coins, 0});
  ASSERT_NO_FATAL_FAILURE(Feed());
  check("level 2, feeding", {3, coins, month});
  ASSERT_NO_FATAL_FAILURE(PlayStory());
  check("level 3, the story: the ending's 50 coins", {4, coins + 50, month});
  ASSERT_NO_FATAL_FAILURE(Feed());
  check("level 4, feeding and the quiz's 50 coins", {5, coins + 100, 2 * month});
  ASSERT_NO_FATAL_FAILURE(PlayStory());
  check("level 5, the story", {6, coins + 150, 2 * month});
  ASSERT_NO_FATAL_FAILURE(Feed());
  check("level 6, feeding and the rating", {7, coins + 150, 3 * month});
  ASSERT_TRUE(RunUntil([&] { return MainState() == "HomeState"; }));
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled(), std::vector<std::string>{});
}

}  // namespace
}  // namespace pellucor::testing
