// The game in the window under an X server of its own: the boot drawn as the
// player sees it. Set ZEPHLY_SCREENSHOT_DIR to keep the screenshots.

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "frontend/support/xvfb_display.h"
#include "frontend/window/window_front_end.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "halvane/scenes/loading/progress_slider.h"
#include "pellucor/boot/game_boot.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/popups/daily_reward/claim_new_item_popup_presenter.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/ui_food_panel_view.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/di_container.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/tasks/thread_switch.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr double kWindowFrame = 1.0 / 60;
// This is real time, not game time, since waiting for worker threads does not move the stepped
// clock.
constexpr auto kMaxBootTime = std::chrono::seconds(60);

// The game booting on a stepped clock, drawn in a 540 x 960 window.
class WindowPlay : public ::testing::Test {
 protected:
  // Runs before the game boots: a player's stored data.
  virtual void Arrange(platform::PreferenceStore&) {}
  // A skip here keeps the test body from running, but TearDown still runs.
  void SetUp() override {
    if (!display.Available()) GTEST_SKIP() << display.Why();
    // The console and the application are shared by the whole process. They are reset so that the
    // check for unhandled entries at the end of a test speaks of that test alone.
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    auto prefs = std::make_shared<platform::PreferenceStore>(data.Path());
    // Called from SetUp and not from a constructor, so the override of the derived fixture is the
    // one that runs. The game is then given this same store.
    Arrange(*prefs);
    game = std::make_unique<pellucor::GameBoot>(engine, prefs, pellucor::GameBootOptions{true});
    frontend::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<frontend::WindowFrontEnd>(engine, options);
    game->Start();
  }
  void TearDown() override {
    // Both were built on a reference to `engine`, so they go while it still exists. After a skip
    // they are null and reset does nothing.
    window.reset();
    game.reset();
  }

  // One frame: events, the loop (after the worker threads' work is back),
  // the drawing.
  void Frame() {
    while (platform::WorkerThreadsBusy() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    window->PumpEvents();
    clock->Advance(std::chrono::duration<double>(kWindowFrame));
    // The frame ends with the step; the picture is drawn in Shoot, when a test wants one.
    engine.loop.Step(kWindowFrame);
  }
  // Steps frames until `done` holds, and asks it before looking at the deadline. A condition that
  // comes true during the frame that overruns the limit therefore still counts, and one that holds
  // from the start costs no frame.
  template <class F>
  bool RunUntil(F&& done) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxBootTime;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
    }
    return true;
  }
  frontend::Screenshot Shoot(const std::string& name) {
    // The pixels are read between drawing and presenting, while the back buffer still holds this
    // picture. The tests work on the returned screenshot; the file is extra, written only when the
    // folder is set.
    window->Draw();
    frontend::Screenshot shot = window->Capture();
    window->Present();
    if (const char* keep = std::getenv("ZEPHLY_SCREENSHOT_DIR")) shot.SavePng(std::filesystem::path(keep) / name);
    return shot;
  }
  // The mouse as the window gets it from the X server, at a game screen point.
  void Mouse(Uint32 type, glm::vec2 screen) {
    const glm::vec2 at = window->ToWindow(screen);
    SDL_Event event{};
    event.type = type;
    // Motion and button events keep the window id at the same place in the SDL_Event union, so
    // this one assignment serves both kinds.
    event.button.windowID = SDL_GetWindowID(window->Window());
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<Sint32>(at.x);
      event.motion.y = static_cast<Sint32>(at.y);
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = static_cast<Sint32>(at.x);
      event.button.y = static_cast<Sint32>(at.y);
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Each call runs its own frame, so a press followed by a release spans two frames and the
    // caller can check the result at once.
    Frame();
  }
  // Resolves a service from the container of the scene's own context, not from the game's
  // container. It gives null while no scene holds a context, so callers check the result before
  // using it.
  template <class T>
  std::shared_ptr<T> InScene() {
    auto* holder = engine.scenes.FindFirstObjectOfType<halvane::SceneContextHolder>();
    return holder && holder->Context() ? holder->Context()->Container().Resolve<T>() : nullptr;
  }
  // The middle of the widget's rect, used as a game screen point for Mouse: x 100 with width 40
  // gives 120. The cast to a reference throws when the widget has no RectTransform.
  static glm::vec2 Centre(const platform::Component& widget) {
    const platform::Rect rect = dynamic_cast<const platform::RectTransform&>(widget.GetTransform()).WorldRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  // The top byte is forced to FF, so only the other three are compared: 0x00F7A340 and 0xFFF7A340
  // count as the same colour.
  std::uint32_t PixelAt(const frontend::Screenshot& shot, glm::vec2 screen) const {
    const glm::vec2 at = window->ToWindow(screen);
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)) | 0xFF000000U;
  }

  frontend::testing::XvfbDisplay display;
  platform::TempDir data;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Must be declared after `clock`, which its initializer uses, and before the game and the
  // window, since members are destroyed in reverse order.
  platform::Engine engine{clock, "Boot"};
  std::unique_ptr<pellucor::GameBoot> game;
  std::unique_ptr<frontend::WindowFrontEnd> window;
};

TEST_F(WindowPlay, TheLoadingBarIsDrawnAsItFillsAndTheMainSceneFollows) {
  halvane::ProgressSlider* bar = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    bar = engine.scenes.FindFirstObjectOfType<halvane::ProgressSlider>();
    // A bar between 0.3 and 0.7 has both a filled and an empty part to sample. `bar` is captured
    // by reference, so it still points at the slider after the wait.
    return bar && bar->Value() >= 0.3F && bar->Value() <= 0.7F;
  })) << "the loading bar never got half way";
  const frontend::Screenshot shot = Shoot("loading.png");
  const platform::Rect fill = dynamic_cast<platform::RectTransform&>(bar->FillImage()->GetTransform()).WorldRect();
  // The right end of the filled part: with x 70, width 400 and an amount of 0.5 it is 270, so the
  // empty part is sampled at 300.
  const float filled = fill.x + fill.width * bar->FillImage()->FillAmount();
  const std::uint32_t inside = PixelAt(shot, {fill.x + 30, fill.y + fill.height / 2});
  const std::uint32_t beyond = PixelAt(shot, {filled + 30, fill.y + fill.height / 2});
  EXPECT_EQ(inside, 0xFFF7A340U) << std::hex << inside;  // the fill's colour
  EXPECT_NE(beyond, inside) << "the bar shows more than its fill";
  EXPECT_EQ(PixelAt(shot, {fill.x + 30, fill.y + fill.height + 80}), 0xFFE2EEF6U);  // the screen around it

  ASSERT_TRUE(RunUntil([&] { return engine.scenes.GetSceneByName("1.MainScene") != nullptr; }));
  // The scene gets one more step after it is first found, before its picture is taken.
  Frame();
  Shoot("main.png");
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// A player of level `level` with the cat "Mochi".
class WindowPlayAtLevel : public WindowPlay {
 protected:
  // Each derived fixture picks its level here, and Arrange stores it before the boot.
  virtual int Level() const = 0;
  void Arrange(platform::PreferenceStore& prefs) override {
    // At level 3 the joined pieces give {"CurrentLevel":3}.
    prefs.SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(Level()) + "}");
    // The cat's entry is stored under its own Id, so "Mochi" stands both as the key and inside the
    // entry.
    prefs.SetString("LD-CatLocalData",
                    R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":{"Id":1,"Name":"Luna"},)"
                    R"("CatStat":{"Months":6,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
  }
};

class WindowHub : public WindowPlayAtLevel {
 protected:
  // With level 3 stored, the tests on this fixture wait for the hub to open after the boot.
  int Level() const override { return 3; }
};

TEST_F(WindowHub, ThePlayButtonIsDrawnWhereItsRectIsAndAClickOnItStartsTheStory) {
  auto screens = game->Container().Resolve<pellucor::ScreenProvider>();
  std::shared_ptr<pellucor::HomeScreenPresenter> home;
  ASSERT_TRUE(RunUntil([&] {
    // The cast gives null while another screen is active, so the wait goes on. `home` is kept
    // outside the lambda because the end of the test compares the active screen with it.
    home = std::dynamic_pointer_cast<pellucor::HomeScreenPresenter>(screens->CurrentActiveScreen());
    return home && home->ScreenStatus() == corbelin::ScreenStatus::Opened && home->View()->PlayButton();
  })) << "the hub never opened";
  for (int i = 0; i < 60; ++i) Frame();  // the hub's own entrance settles
  // The popup of a newly unlocked mode comes first; its Next is clicked,
  // and the hub's Play is what a click there reaches again.
  platform::Button& play = *home->View()->PlayButton();
  // Asks the event system which object a click at the centre of Play would reach. A popup lying
  // over the button makes this false although the button itself exists and is drawn beneath.
  const auto playReachable = [&] {
    const platform::EventSystem* events = platform::EventSystem::Current();
    return events && events->ClickTargetAt(Centre(play)) == &play.GetGameObject();
  };
  // The popup is clicked away only when it is there and covers Play; otherwise the test goes
  // straight on.
  if (auto* unlocked = engine.scenes.FindFirstObjectOfType<pellucor::NewModeUnlockPopupView>();
      unlocked && !playReachable()) {
    const glm::vec2 next = Centre(*unlocked->NextBtn());
    Mouse(SDL_MOUSEBUTTONDOWN, next);
    Mouse(SDL_MOUSEBUTTONUP, next);
    ASSERT_TRUE(RunUntil(playReachable)) << "the popup stayed";
    for (int i = 0; i < 60; ++i) Frame();
  }
  // The rect is read after the popup has gone and no frame runs before the shot, so the rect and
  // the pixels belong to the same moment.
  const platform::Rect rect = dynamic_cast<platform::RectTransform&>(play.GetTransform()).WorldRect();
  const frontend::Screenshot hub = Shoot("hub.png");

  // The button's picture fills its rect: inside its left and right ends
  // (past the border, clear of the label) it is one colour, and the screen
  // just outside differs.
  const float midY = rect.y + rect.height / 2;
  // For a button 300 wide the two ends are sampled 30 and 270 units in. The third sample sits at
  // the middle of the width but only 15% into the height, away from the label.
  const std::uint32_t inside = PixelAt(hub, {rect.x + rect.width * 0.1F, midY});
  EXPECT_EQ(PixelAt(hub, {rect.x + rect.width * 0.9F, midY}), inside) << std::hex << inside;
  EXPECT_EQ(PixelAt(hub, {rect.x + rect.width * 0.5F, rect.y + rect.height * 0.15F}), inside) << std::hex << inside;
  EXPECT_NE(PixelAt(hub, {rect.x - 12, midY}), inside);
  EXPECT_NE(PixelAt(hub, {rect.x + rect.width + 12, midY}), inside);

  // A click where the button is drawn: the hub goes and the cut scene plays.
  const glm::vec2 at = Centre(play);
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Mouse(SDL_MOUSEBUTTONUP, at);
  // `home` still owns the old presenter, so its address cannot be taken by a new screen and the
  // comparison stays valid.
  ASSERT_TRUE(RunUntil([&] { return screens->CurrentActiveScreen() != home; })) << "the hub stayed";
  for (int i = 0; i < 120; ++i) Frame();
  const frontend::Screenshot story = Shoot("story.png");
  int changed = 0;
  // One pixel in 97 is compared. A 540 x 960 shot has 518400 pixels, so about 5345 are looked at
  // and more than 534 must differ. 540 is not a multiple of 97, so the samples shift from column
  // to column between rows.
  for (std::size_t i = 0; i < hub.pixels.size(); i += 97) changed += hub.pixels[i] != story.pixels[i];
  EXPECT_GT(changed, static_cast<int>(hub.pixels.size() / 97 / 10)) << "a tenth of the screen at least";
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

class WindowHubPopups : public WindowHub {
 protected:
  // Colours seen on a grid over `rect`: a flat image shows one or two.
  int ColoursIn(const frontend::Screenshot& shot, const platform::Rect& rect) const {
    std::set<std::uint32_t> colours;
    // Takes 81 samples at the inner tenths of the rect, so its edges are never touched. Colours
    // are compared exactly, so each blended shade at the edge of a letter counts as one more.
    for (int i = 1; i < 10; ++i) {
      for (int j = 1; j < 10; ++j) {
        colours.insert(PixelAt(shot, {rect.x + rect.width * static_cast<float>(i) / 10,
                                      rect.y + rect.height * static_cast<float>(j) / 10}));
      }
    }
    return static_cast<int>(colours.size());
  }
};

// The language list opens where the dropdown is drawn, and the new skin's
// popup shows the preview cat wearing it, drawn through its camera.
TEST_F(WindowHubPopups, TheLanguageListAndTheNewSkinsPreviewAreDrawn) {
  auto screens = game->Container().Resolve<pellucor::ScreenProvider>();
  ASSERT_TRUE(RunUntil([&] {
    auto home = std::dynamic_pointer_cast<pellucor::HomeScreenPresenter>(screens->CurrentActiveScreen());
    return home && home->ScreenStatus() == corbelin::ScreenStatus::Opened;
  })) << "the hub never opened";
  for (int i = 0; i < 60; ++i) Frame();

  // The result of the call is not waited for here; the popup comes up during the frames that
  // RunUntil steps.
  screens->ShowPopup<pellucor::SettingPopupPresenter>().Forget();
  pellucor::SettingPopupView* settings = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    settings = engine.scenes.FindFirstObjectOfType<pellucor::SettingPopupView>();
    // The view may be found before it is active or has its dropdown, so both are asked for before
    // the dropdown is dereferenced.
    return settings && settings->GetGameObject().ActiveInHierarchy() && settings->LanguageDropdown();
  }));
  for (int i = 0; i < 60; ++i) Frame();
  platform::Dropdown& language = *settings->LanguageDropdown();
  const glm::vec2 at = Centre(language);
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Mouse(SDL_MOUSEBUTTONUP, at);
  // No wait is needed, since the release has already run its frame. The checks here are fatal
  // because the lines below use the open list and its item.
  ASSERT_TRUE(language.IsExpanded()) << "a click where the dropdown is drawn opens it";
  const frontend::Screenshot open = Shoot("settings_language.png");
  ASSERT_NE(language.List(), nullptr);
  const auto* item = language.List()->GetComponentInChildren<platform::DropdownItem>();
  ASSERT_NE(item, nullptr);
  const platform::Rect itemRect = dynamic_cast<const platform::RectTransform&>(item->GetTransform()).WorldRect();
  // The item's picture and its text are drawn: more than its background.
  EXPECT_GE(ColoursIn(open, itemRect), 2);
  Mouse(SDL_MOUSEBUTTONDOWN, Centre(*item));
  // The item's centre is worked out again after the frame of the press, and before the release
  // closes the list. The item is not used after that.
  Mouse(SDL_MOUSEBUTTONUP, Centre(*item));
  EXPECT_FALSE(language.IsExpanded()) << "choosing an option closes the list";

  auto preview = InScene<pellucor::PreviewCharacterSystem>();
  ASSERT_TRUE(preview);
  // The skin is changed first, then the system's texture is handed to the popup through the model,
  // so the popup shows what the preview camera draws of the cat.
  preview->ChangeSkin("skin_siamese");
  auto model = std::make_shared<pellucor::ClaimNewItemPopupModel>();
  model->PreviewTexture = preview->RenderTexture();
  screens->ShowPopup<pellucor::ClaimNewItemPopupPresenter>(model).Forget();
  pellucor::ClaimNewItemPopupView* popup = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    popup = engine.scenes.FindFirstObjectOfType<pellucor::ClaimNewItemPopupView>();
    // As with the settings, the view must be active and have its image before the image's rect is
    // read.
    return popup && popup->GetGameObject().ActiveInHierarchy() && popup->ItemRawImg();
  }));
  for (int i = 0; i < 60; ++i) Frame();
  const frontend::Screenshot shot = Shoot("new_skin.png");
  const platform::Rect image = dynamic_cast<const platform::RectTransform&>(popup->ItemRawImg()->GetTransform()).WorldRect();
  // The cat drawn into the texture: many colours, not one flat fill.
  EXPECT_GE(ColoursIn(shot, image), 4);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

class WindowFeeding : public WindowPlayAtLevel {
 protected:
  // With level 2 stored, the test waits for the feed screen, not the hub.
  int Level() const override { return 2; }
};

TEST_F(WindowFeeding, TheFoodCardDraggedOntoTheBowlIsEatenAndHungerRises) {
  pellucor::UIFoodItem* card = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto* view = engine.scenes.FindFirstObjectOfType<pellucor::FeedTheCatScreenView>();
    // Set anew on each try, and null while the view or its panel is missing, so no pointer from an
    // earlier frame is kept.
    card = view && view->GetUIFoodPanelView() ? view->GetUIFoodPanelView()->uiFoodItemView.Get() : nullptr;
    return card && card->ItemAvailable() && pellucor::BowItemController::Instance() &&
           card->GetGameObject().ActiveInHierarchy();
  })) << "the feed screen never showed a food";
  for (int i = 0; i < 60; ++i) Frame();
  auto runTime = InScene<pellucor::RunTimeData>();
  ASSERT_TRUE(runTime);
  // The hunger value and the food amount are read before the drag, as the values that the checks
  // after it compare with. StarveStat goes up when the cat eats.
  const float hunger = runTime->CatStat().StarveStat;
  const int amount = card->currentStackableItemData->Amount;
  // The bowl stands in the world and has no screen rect, so the main camera turns its position
  // into a screen point; the depth in z is dropped.
  const glm::vec3 bowl3 = platform::Camera::Main()->WorldToScreenPoint(
      pellucor::BowItemController::Instance()->View().GetTransform().Position());
  const glm::vec2 bowl{bowl3.x, bowl3.y};
  const glm::vec2 from = Centre(*card);

  // Pressed on the card, moved in steps onto the bowl, released there.
  Mouse(SDL_MOUSEBUTTONDOWN, from);
  // Each step runs a frame of its own. With the card at x 100 and the bowl at 300, step 5 is at
  // 200, and step 10 is exactly on the bowl, where the release follows.
  for (int step = 1; step <= 10; ++step) Mouse(SDL_MOUSEMOTION, from + (bowl - from) * (static_cast<float>(step) / 10));
  Shoot("dragging.png");
  Mouse(SDL_MOUSEBUTTONUP, bowl);
  // The amount must already be lower after the frame of the release, while eating takes longer and
  // is waited for below.
  EXPECT_EQ(card->currentStackableItemData->Amount, amount - 1) << "one unit used";
  ASSERT_TRUE(RunUntil([&] { return runTime->CatStat().StarveStat > hunger; })) << "the cat never ate";
  Shoot("eating.png");
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
