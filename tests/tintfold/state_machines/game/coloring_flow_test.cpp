// A scripted run of the coloring scene as the player meets it: entering it,
// tracing the parts, painting them, completing levels for reward brushes,
// and the page's requests.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/signals/level_signals.h"
#include "halvane/support/template_world.h"
#include "platform/scene/camera.h"
#include "platform/assets/texture.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/cancellation.h"
#include "platform/ui/text.h"
#include "tintfold/content/coloring_content.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/gameplay/mesh_from_path.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_level_local_data.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/support/coloring_world.h"
#include "tintfold/ui/level_complete/level_complete_screen_presenter.h"
#include "tintfold/ui/level_complete/progress_screen_presenter.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {
namespace {

using halvane::testing::SignalRecorder;
using testing::ColoringWorld;
using testing::TableTexts;

platform::BezierPath Square(float x, float y, float side) {
  return platform::BezierPath({{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}}, true,
                              platform::PathSpace::Xy, 0.0F);
}

// Two painted squares of perimeter 4.2 and, last, a triangle that is only
// traced; each painted part has a two-colour palette.
content::LevelDescription Squares() {
  content::LevelDescription level;
  level.name = "test_squares";
  for (int i = 0; i < 2; ++i) {
    content::LevelPartDescription part;
    part.name = "Square" + std::to_string(i);
    part.path = Square(2.0F * static_cast<float>(i), 0.0F, 1.05F);
    part.colors = {platform::Color::Red(), platform::Color::Blue()};
    part.extraPaint.push_back({"Shine" + std::to_string(i), Square(2.0F * static_cast<float>(i) + 0.3F, 0.3F, 0.2F),
                               platform::Color::White()});
    level.parts.push_back(part);
  }
  content::LevelPartDescription triangle;
  triangle.name = "Triangle";
  triangle.path = platform::BezierPath({{0, 2, 0}, {1, 2, 0}, {0.5F, 3, 0}}, true, platform::PathSpace::Xy, 0.0F);
  triangle.paint = false;
  triangle.extraPaint.push_back({"TriangleShine", Square(0.4F, 2.2F, 0.2F), platform::Color::White()});
  level.parts.push_back(triangle);
  return level;
}

// `rows` levels of the test level; rewards (brush ids) on the given rows.
std::string LevelTable(int rows, const std::map<int, std::string>& rewards) {
  std::string csv = "Level,PrefabName,Description,Rewards,AltReward\n";
  for (int row = 1; row <= rows; ++row) {
    auto reward = rewards.find(row);
    csv += std::to_string(row) + ",test_squares,Squares " + std::to_string(row) + "," +
           (reward != rewards.end() ? "\"" + reward->second + "\"" : std::string()) + ",\n";
  }
  return csv;
}

void RegisterSquares(platform::AssetSystem& assets) {
  assets.RegisterObjectBuilder("test_squares", []() -> platform::GameObject& { return content::BuildLevel(Squares()); });
  auto icon = std::make_shared<platform::Sprite>("test_squares.icon", std::make_shared<platform::Texture>("icon", 4, 4));
  assets.RegisterAsset<platform::Sprite>("test_squares.icon", icon);
}

class ColoringFlowTest : public ::testing::Test, public ColoringWorld {
 protected:
  explicit ColoringFlowTest(int rows = 30, std::map<int, std::string> rewards = {})
      : ColoringWorld(TableTexts{{"Mirravel/MirravelLevelData", LevelTable(rows, rewards)}}, &RegisterSquares) {}

  std::shared_ptr<MirravelPageScreenPresenter> Page() {
    platform::Task<std::shared_ptr<MirravelPageScreenPresenter>> page =
        Resolve<corbelin::IScreenManager>()->GetScreen<MirravelPageScreenPresenter>();
    EXPECT_TRUE(page.IsDone());
    return page.Result();
  }
  LevelPart& Part(int index) { return *Manager().CurrentLevel()->LevelParts[static_cast<std::size_t>(index)]; }
  void TapToStart() { Page()->View()->btnTapToStart->OnClick().Invoke(); }

  // A press of the pointer on the brush, held for `frames` frames, released.
  // Lets the camera and the brush settle first, so the press lands on it.
  void PressBrush() {
    Frames(45);
    const glm::vec3 screen = platform::Camera::Main()->WorldToScreenPoint(TheBrush().GetTransform().Position());
    pointer_ = {screen.x, screen.y};
    platform::Input::InjectMouseDown(0, pointer_);
    Frame();
  }
  void Hold(int frames) { Frames(frames); }
  void Release() {
    platform::Input::InjectMouseUp(0, pointer_);
    Frame();
  }
  void Trace(int frames) {
    PressBrush();
    Hold(frames);
    Release();
  }
  // Traces every part of the level in full.
  void TraceAll() {
    for (int guard = 0; guard < 10 && IsIn<GameDrawingState>(); ++guard) Trace(100);
    ASSERT_FALSE(IsIn<GameDrawingState>()) << "a press missed the brush";
  }
  // The current painting part with only `left` required points unpainted.
  // (the points left lie where the brush never goes).
  void PaintAllBut(LevelPart& part, std::size_t left) { part.RequiredPoints.assign(left, glm::vec2(1000.0F)); }
  void PickColor(int index) {
    ButtonColor* button = Page()->BtnColors()[static_cast<std::size_t>(index)];
    ASSERT_TRUE(button->GetGameObject().ActiveSelf());
    button->OnClick().Invoke();
    Frame();
  }
  platform::Button& CompleteButton() { return *Page()->View()->btnComplete; }

  glm::vec2 pointer_{0.0F};
};

// [SECTION] Entering and tracing

TEST_F(ColoringFlowTest, TheFirstLevelOfAVisitWaitsForTheTapThenTraces) {
  Enter();
  EXPECT_TRUE(IsIn<GameWaitingStateState>());
  EXPECT_EQ(Page()->View()->txtLevel->GetText(), "Level 1");
  EXPECT_EQ(Page()->View()->txtDescriptionLevel->GetText(), "Squares 1");
  Frames(5);
  EXPECT_TRUE(IsIn<GameWaitingStateState>()) << "no tap yet";
  TapToStart();
  EXPECT_TRUE(IsIn<GameDrawingState>());
  EXPECT_EQ(TheBrush().BrushType(), BrushType::Hard);
  EXPECT_FALSE(Page()->View()->btnTapToStart->GetGameObject().ActiveSelf());
  EXPECT_TRUE(UnhandledErrors().empty()) << (UnhandledErrors().empty() ? "" : UnhandledErrors().front());
}

TEST_F(ColoringFlowTest, HoldingTheBrushGrowsTheStrokeAtItsSpeedAndThenTheWrongStroke) {
  Enter();
  TapToStart();
  LevelPart& part = Part(0);
  ASSERT_NEAR(part.CorrectLine->LimitedLength(), 4.2F, 1e-4F);
  PressBrush();
  EXPECT_EQ(haptics->presets.size(), 1U) << "the first press of a part";
  Hold(59);
  EXPECT_LT(part.CorrectPercent(), 1.0F);
  Hold(1);
  EXPECT_NEAR(part.CorrectPercent(), 1.0F, 1e-4F) << "4.2 units in one second";
  EXPECT_EQ(part.WrongPercent(), 0.0F);
  // Half a second on, the wrong stroke (at twice the rate) is full.
  Hold(31);
  EXPECT_EQ(part.WrongPercent(), 1.0F);
  Hold(10);
  EXPECT_EQ(part.WrongPercent(), 1.0F) << "a full wrong stroke stops there";
  Release();
  EXPECT_TRUE(IsIn<GameDrawingState>());
  EXPECT_EQ(State<GameDrawingState>()->CurrentPartIdx(), 1);
}

TEST_F(ColoringFlowTest, AReleaseJustShortOfTheEndCompletesThePartWithPraise) {
  struct Case {
    const char* name;
    float remaining;
    bool completes;
    bool praised;
  };
  const std::vector<Case> cases = {
      {"Within0.3", 0.29F, true, true},
      {"JustOutside", 0.31F, false, false},
      {"AtTheEnd", 0.0F, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio->sounds.clear();
    Enter();
    TapToStart();
    LevelPart& part = Part(0);
    PressBrush();
    part.CorrectLine->SetPercent(1.0F - c.remaining / part.CorrectLine->LimitedLength());
    platform::Input::InjectMouseUp(0, pointer_);
    TheBrush().OnMouseUp();
    EXPECT_EQ(State<GameDrawingState>()->CurrentPartIdx(), c.completes ? 1 : 0);
    EXPECT_EQ(audio->Played("step_won"), c.praised);
    Frame();
  }
}

TEST_F(ColoringFlowTest, UndoClearsThePartOrStepsBackToThePreviousOne) {
  Enter();
  TapToStart();
  Trace(100);  // part 0 done
  auto drawing = State<GameDrawingState>();
  ASSERT_EQ(drawing->CurrentPartIdx(), 1);
  Trace(30);   // part 1 half traced
  ASSERT_GT(Part(1).CorrectPercent(), 0.0F);
  auto& bus = *Resolve<platform::SignalBus>();
  bus.Fire(UndoSignal{});
  EXPECT_EQ(drawing->CurrentPartIdx(), 1);
  EXPECT_EQ(Part(1).CorrectPercent(), 0.0F);
  bus.Fire(UndoSignal{});
  EXPECT_EQ(drawing->CurrentPartIdx(), 0) << "part 1 was empty";
  EXPECT_EQ(Part(0).CorrectPercent(), 0.0F);
  bus.Fire(UndoSignal{});
  EXPECT_EQ(drawing->CurrentPartIdx(), 0);
  // The end mark shows again on the next press.
  const std::size_t before = haptics->presets.size();
  PressBrush();
  EXPECT_EQ(haptics->presets.size(), before + 1);
  Release();
  // The page's undo button sends the same signal after its interstitial.
  Page()->View()->btnReplay->OnClick().Invoke();
  EXPECT_EQ(ads->interstitials.back(), "Undo_Mirra_Vel");
}

// [SECTION] Painting

TEST_F(ColoringFlowTest, PaintingAsksForAColourAndAConfirmationPerPart) {
  Enter();
  TapToStart();
  TraceAll();
  ASSERT_TRUE(IsIn<GamePaintingState>());
  auto painting = State<GamePaintingState>();
  EXPECT_EQ(TheBrush().BrushType(), BrushType::Soft);
  Frame();
  // The part's palette on the first two buttons; the third stays closed.
  auto buttons = Page()->BtnColors();
  EXPECT_TRUE(buttons[0]->GetGameObject().ActiveSelf());
  EXPECT_EQ(buttons[1]->Color().b, 1.0F);
  EXPECT_FALSE(buttons[2]->GetGameObject().ActiveSelf());
  PickColor(1);
  ASSERT_TRUE(painting->SelectedColor().has_value());
  EXPECT_FALSE(buttons[0]->GetGameObject().ActiveSelf()) << "the picker closes once a colour is chosen";
  EXPECT_TRUE(audio->Played("pen_change"));

  LevelPart& part = Part(0);
  const std::size_t total = part.PaintingRegion->LocalRequiredPoints.size();
  ASSERT_GT(total, 10U);
  // Below 70 % painted a release asks nothing; at 70 % it shows the button.
  PaintAllBut(part, total * 31 / 100 + 1);
  Trace(2);
  EXPECT_FALSE(CompleteButton().GetGameObject().ActiveSelf());
  PaintAllBut(part, total * 3 / 10);
  Trace(2);
  Frame();
  ASSERT_TRUE(CompleteButton().GetGameObject().ActiveSelf());
  CompleteButton().OnClick().Invoke();
  Frames(2);
  EXPECT_FALSE(CompleteButton().GetGameObject().ActiveSelf());
  EXPECT_EQ(part.PaintingRegion->GetColor().b, 1.0F) << "a flat fill of the chosen colour";
  EXPECT_TRUE(part.ExtraPaint.front()->ActiveSelf());
  EXPECT_EQ(painting->CurrentPartIdx(), 1);

  // The last paintable part: the unpainted triangle after it shows its
  // extra paint and the level completes.
  PickColor(0);
  PaintAllBut(Part(1), 0);
  Trace(2);
  Frame();
  CompleteButton().OnClick().Invoke();
  Frames(2);
  EXPECT_TRUE(Part(2).ExtraPaint.front()->ActiveSelf());
  EXPECT_TRUE(IsIn<GameLevelCompletedState>());
  EXPECT_TRUE(UnhandledErrors().empty()) << (UnhandledErrors().empty() ? "" : UnhandledErrors().front());
}

TEST_F(ColoringFlowTest, UndoWhileTheCompleteButtonShowsWithdrawsItAndAsksForTheColourAgain) {
  Enter();
  TapToStart();
  TraceAll();
  Frame();
  PickColor(0);
  PaintAllBut(Part(0), 0);
  Trace(2);
  Frame();
  ASSERT_TRUE(CompleteButton().GetGameObject().ActiveSelf());
  Resolve<platform::SignalBus>()->Fire(UndoSignal{});
  Frames(2);
  EXPECT_FALSE(CompleteButton().GetGameObject().ActiveSelf());
  auto painting = State<GamePaintingState>();
  EXPECT_EQ(painting->CurrentPartIdx(), 0);
  EXPECT_FALSE(painting->SelectedColor().has_value());
  EXPECT_TRUE(Page()->BtnColors()[0]->GetGameObject().ActiveSelf());
  EXPECT_EQ(Part(0).RequiredPoints.size(), Part(0).PaintingRegion->LocalRequiredPoints.size());
}

// An undo while the picker waits for its first colour asks again; the next
// tap answers the new request: the colour is chosen and the brush paints.
TEST_F(ColoringFlowTest, UndoBeforeAColourIsPickedLeavesThePickerAnsweringTheNewRequest) {
  Enter();
  TapToStart();
  TraceAll();
  Frame();
  ASSERT_TRUE(Page()->BtnColors()[0]->GetGameObject().ActiveSelf());
  Resolve<platform::SignalBus>()->Fire(UndoSignal{});
  Frames(2);
  auto painting = State<GamePaintingState>();
  ASSERT_EQ(painting->CurrentPartIdx(), 0);
  PickColor(1);
  ASSERT_TRUE(painting->SelectedColor().has_value());
  EXPECT_EQ(painting->SelectedColor()->b, 1.0F);
  EXPECT_EQ(TheBrush().baseRenderer->GetColor().b, 1.0F);
  for (ButtonColor* button : Page()->BtnColors()) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  EXPECT_TRUE(UnhandledErrors().empty()) << (UnhandledErrors().empty() ? "" : UnhandledErrors().front());
}

// A second confirmation asked for while the first is shown answers no at
// once and leaves the first as it is.
TEST_F(ColoringFlowTest, ASecondConfirmationRequestWhileOneIsShownAnswersNoAtOnce) {
  Enter();
  TapToStart();
  TraceAll();
  Frame();
  ASSERT_TRUE(IsIn<GamePaintingState>());
  platform::CancellationTokenSource first;
  platform::Task<bool> shown = Manager().AskForCompletePaintingAsync(first.Token());
  Frame();
  ASSERT_TRUE(CompleteButton().GetGameObject().ActiveSelf());
  platform::CancellationTokenSource second;
  platform::Task<bool> again = Manager().AskForCompletePaintingAsync(second.Token());
  ASSERT_TRUE(again.IsDone());
  EXPECT_FALSE(again.Result());
  EXPECT_FALSE(shown.IsDone());
  EXPECT_TRUE(Manager().IsAskingForCompletePainting());
  CompleteButton().OnClick().Invoke();
  Frames(2);
  ASSERT_TRUE(shown.IsDone());
  EXPECT_TRUE(shown.Result());
  EXPECT_FALSE(Manager().IsAskingForCompletePainting());
}

// Leaving painting (a gallery picture chosen meanwhile) takes the page's
// complete button and colour buttons away: a later tap changes nothing.
TEST_F(ColoringFlowTest, LeavingPaintingWithdrawsThePagesOpenRequests) {
  Enter();
  TapToStart();
  TraceAll();
  Frame();
  PickColor(0);
  PaintAllBut(Part(0), 0);
  Trace(2);
  Frame();
  ASSERT_TRUE(CompleteButton().GetGameObject().ActiveSelf());
  Manager().StartGalleryAsync(1).Forget();
  Frames(3);
  ASSERT_TRUE(IsIn<GameGalleryModeState>());
  EXPECT_FALSE(CompleteButton().GetGameObject().ActiveSelf());
  EXPECT_FALSE(Manager().IsAskingForCompletePainting());
  for (ButtonColor* button : Page()->BtnColors()) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  EXPECT_TRUE(IsIn<GameGalleryModeState>());
  EXPECT_TRUE(UnhandledErrors().empty()) << (UnhandledErrors().empty() ? "" : UnhandledErrors().front());
}

// [SECTION] Level complete and the level loop

class RewardFlowTest : public ColoringFlowTest {
 protected:
  RewardFlowTest() : ColoringFlowTest(30, {{5, "brush_crayon"}, {10, "brush_marker,brush_neon"}}) {}
  void CompleteCurrentLevel() {
    if (IsIn<GameWaitingStateState>()) TapToStart();
    TraceAll();
    Frame();
    for (int guard = 0; guard < 10 && IsIn<GamePaintingState>(); ++guard) {
      PickColor(0);
      PaintAllBut(Part(State<GamePaintingState>()->CurrentPartIdx()), 0);
      Trace(2);
      Frame();
      CompleteButton().OnClick().Invoke();
      Frames(2);
    }
  }
  std::shared_ptr<MirravelLevelDataController> Levels() { return Resolve<MirravelLevelDataController>(); }
  corbelin::IScreenPresenter* Top() { return Resolve<corbelin::IScreenManager>()->CurrentActiveScreen().Value().get(); }
};

TEST_F(RewardFlowTest, TheRewardSegmentFollowsTheLevelTableOnEveryPass) {
  struct Case {
    int level;
    int start;
    int end;
    float progress;
  };
  // Rewards on rows 5 and 10 of 30: the segments repeat on every pass.
  const std::vector<Case> cases = {
      {1, 0, 5, 0.2F}, {5, 0, 5, 1.0F}, {7, 5, 10, 0.4F}, {10, 5, 10, 1.0F},
      {11, 10, 35, 0.04F}, {35, 10, 35, 1.0F}, {37, 35, 40, 0.4F}, {40, 35, 40, 1.0F},
  };
  Enter();
  auto completed = std::make_shared<GameLevelCompletedState>(
      Levels(), Resolve<halvane::HalvaneInventoryDataController>(), Resolve<MirravelLevelDataBlueprint>(),
      Resolve<GameManager>(), Resolve<corbelin::GameQueueActionContext>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Levels()->SetCurrentLevel(c.level);
    const auto segment = completed->GetCurrentRewardSegment();
    EXPECT_EQ(segment.start, c.start);
    EXPECT_EQ(segment.end, c.end);
    EXPECT_NEAR(GameLevelCompletedState::SegmentProgress(segment, c.level), c.progress, 1e-5F);
  }
}

TEST_F(RewardFlowTest, AReachedRewardLevelOffersABrushBeforeTheLevelCompleteScreen) {
  // The second pass of the table rewards as the first did.
  for (int level : {5, 35}) {
    SCOPED_TRACE(level);
    Levels()->SetCurrentLevel(level);
    Enter();
    CompleteCurrentLevel();
    ASSERT_TRUE(IsIn<GameLevelCompletedState>());
    Frames(3);
    auto* reward = dynamic_cast<ProgressScreenPresenter*>(Top());
    ASSERT_NE(reward, nullptr) << "the reward brush comes first, not " << (Top() ? typeid(*Top()).name() : "none")
                               << [] { std::string all; for (auto& e : platform::LogConsole::Instance().Entries()) all += e.text + "|"; return all; }();
    EXPECT_EQ(reward->Model()->BrushID, "brush_crayon");
    SignalRecorder<ChangeBrushSignal> brushes(*Resolve<platform::SignalBus>());
    reward->View()->btnEarn->OnClick().Invoke();
    ASSERT_EQ(brushes.fired.size(), 1U);
    EXPECT_EQ(*brushes.fired[0].BrushID, "brush_crayon");
    Frames(3);
    auto* complete = dynamic_cast<LevelCompleteScreenPresenter*>(Top());
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->Model()->Progress, 1.0F);
    // Next passes the level; the next one starts tracing without a tap.
    complete->View()->btnNextLevel->OnClick().Invoke();
    Frames(3);
    EXPECT_EQ(Levels()->CurrentLevel(), level + 1);
    EXPECT_TRUE(IsIn<GameDrawingState>());
    EXPECT_EQ(Page()->View()->txtLevel->GetText(), "Level " + std::to_string(level + 1));
    // Owned now: the next pass offers no crayon.
    Resolve<halvane::HalvaneInventoryDataController>()->UpdateStatusItemData("brush_crayon", halvane::Status::Locked);
    scenes.LoadScene("1.MainScene");
    Frames(2);
  }
}

// The reward ad failing leaves the brush screen up with the brush still to
// take; a later ad gives it.
TEST_F(RewardFlowTest, AFailedRewardAdLeavesTheBrushScreenOpenWithoutTheBrush) {
  Levels()->SetCurrentLevel(5);
  Enter();
  CompleteCurrentLevel();
  Frames(3);
  auto* reward = dynamic_cast<ProgressScreenPresenter*>(Top());
  ASSERT_NE(reward, nullptr);
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  ads->rewardedFails = true;
  reward->View()->btnEarn->OnClick().Invoke();
  Frames(3);
  EXPECT_EQ(ads->rewarded, std::vector<std::string>{"progress"});
  EXPECT_EQ(Top(), reward) << "still offered";
  EXPECT_NE(inventory->GetItemData("brush_crayon", halvane::Status::Locked)->CurrentStatus, halvane::Status::Owned);
  ads->rewardedFails = false;
  reward->View()->btnEarn->OnClick().Invoke();
  Frames(3);
  EXPECT_EQ(inventory->GetItemData("brush_crayon", halvane::Status::Locked)->CurrentStatus, halvane::Status::Owned);
  EXPECT_NE(dynamic_cast<LevelCompleteScreenPresenter*>(Top()), nullptr);
}

// Every reward brush of a reward level owned already: no brush screen, the
// level-complete screen still shows.
TEST_F(RewardFlowTest, WithEveryRewardBrushOwnedOnlyTheLevelCompleteScreenShows) {
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  for (const char* brush : {"brush_marker", "brush_neon"}) {
    inventory->SetOwnedItemData(inventory->GetItemData(brush, halvane::Status::Locked), false);
  }
  Levels()->SetCurrentLevel(10);
  Enter();
  CompleteCurrentLevel();
  ASSERT_TRUE(IsIn<GameLevelCompletedState>());
  Frames(3);
  auto* complete = dynamic_cast<LevelCompleteScreenPresenter*>(Top());
  ASSERT_NE(complete, nullptr) << "not " << (Top() ? typeid(*Top()).name() : "none");
  EXPECT_EQ(complete->Model()->Progress, 1.0F);
  EXPECT_TRUE(ads->rewarded.empty());
}

TEST_F(RewardFlowTest, ALevelInsideASegmentShowsOnlyItsProgress) {
  Levels()->SetCurrentLevel(7);
  Enter();
  CompleteCurrentLevel();
  Frames(3);
  auto* complete = dynamic_cast<LevelCompleteScreenPresenter*>(Top());
  ASSERT_NE(complete, nullptr) << "no reward brush inside a segment";
  EXPECT_NEAR(complete->Model()->Progress, 0.4F, 1e-5F);
  EXPECT_TRUE(audio->Played("lvl_won"));
  // Regression: Replay (the way home) left the finished level unpassed,
  // so it was lost. It is passed, once, and stored like Next does.
  complete->View()->btnReplayLevel->OnClick().Invoke();
  complete->View()->btnReplayLevel->OnClick().Invoke();
  EXPECT_EQ(mainScene->loads, 2);
  EXPECT_EQ(Levels()->CurrentLevel(), 8);
  EXPECT_EQ(Levels()->GetLevelStatus(7), halvane::LevelData::Status::Passed);
  const std::optional<std::string> stored = prefs->GetString("LD-MirravelLevelLocalData");
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(stored->find("\"CurrentLevel\":8"), std::string::npos) << *stored;
}

TEST_F(RewardFlowTest, PassingALevelIsStoredAtOnce) {
  Enter();
  CompleteCurrentLevel();
  Frames(3);
  dynamic_cast<LevelCompleteScreenPresenter*>(Top())->View()->btnNextLevel->OnClick().Invoke();
  Frames(2);
  // Read back from the store, as a restart would.
  const std::optional<std::string> stored = prefs->GetString("LD-MirravelLevelLocalData");
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(stored->find("\"CurrentLevel\":2"), std::string::npos) << *stored;
}

TEST_F(ColoringFlowTest, LevelsPastTheTableLoopOverItAndKeepTheirNumber) {
  Resolve<MirravelLevelDataController>()->SetCurrentLevel(31);
  SignalRecorder<halvane::LevelStartedSignal> started(*Resolve<platform::SignalBus>());
  Enter();
  ASSERT_EQ(started.fired.size(), 1U);
  EXPECT_EQ(started.fired[0].Level, 31);
  EXPECT_EQ(Page()->View()->txtLevel->GetText(), "Level 31");
  EXPECT_EQ(Page()->View()->txtDescriptionLevel->GetText(), "Squares 1");
  // A level without a row (0) keeps its title and empties the description.
  Page()->SetLevel(0).Forget();
  EXPECT_EQ(Page()->View()->txtLevel->GetText(), "Level 0");
  EXPECT_EQ(Page()->View()->txtDescriptionLevel->GetText(), "");
  EXPECT_EQ(Page()->View()->imgDescriptionLevel->GetSprite(), nullptr);
}

// Loading and clearing the board tells the main game's level statistics
// nothing: a coloring load is no lost level.
TEST_F(ColoringFlowTest, LoadsFireNoTemplateLevelEnd) {
  SignalRecorder<halvane::LevelEndedSignal> ended(*Resolve<platform::SignalBus>());
  Enter();
  Manager().StartGalleryAsync(1).Forget();
  Frames(2);
  Manager().StartLevelAsync(2).Forget();
  Frames(2);
  Manager().DisposeLevel();
  EXPECT_TRUE(ended.fired.empty());
}

TEST_F(ColoringFlowTest, AMissingLevelRowEndsTheLoadInTheVoidState) {
  Enter();
  platform::Task<> loading = Manager().StartLevelAsync(0);
  ASSERT_TRUE(loading.IsFaulted());
  EXPECT_TRUE(IsIn<GameVoidState>());
  EXPECT_EQ(Manager().CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace tintfold
