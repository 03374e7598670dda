/*
 * Drives the coloring page: button clicks become signals, screen openings or interstitial ads, a
 * level start fills in the title and description, and two awaitable requests ask the player for a
 * colour or a confirmation. Each request attaches listeners that write into a shared result, and a
 * WaitUntil predicate polls that result. The view can vanish during an await, so the level title
 * and the confirmation hold ObjectRefs and resolve them again afterwards. Clicks and level starts
 * have an effect only once OnViewReady has wired them.
 */
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

#include <exception>
#include <functional>
#include <utility>

#include "halvane/signals/level_signals.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/common/engine_utils.h"
#include "tintfold/common/strings.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/ui/creative/creative_screen_presenter.h"
#include "tintfold/ui/gallery/gallery_select_screen_presenter.h"
#include "tintfold/ui/level_complete/settings_popup_presenter.h"
#include "tintfold/ui/shop/shop_screen_presenter.h"

namespace tintfold {
namespace {

void SetComponentShown(platform::Component* component, bool shown) {
  if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

MirravelPageScreenPresenter::MirravelPageScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                         std::shared_ptr<corbelin::IScreenManager> screenManager,
                                                         std::shared_ptr<corbelin::IAudioService> audioService,
                                                         std::shared_ptr<IColoringHaptics> vibrationService,
                                                         std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                                         std::shared_ptr<MirravelLevelDataBlueprint> levelBlueprint,
                                                         std::shared_ptr<IColoringAds> adServiceWrapper)
    : Base(std::move(signalBus)),
      screenManager_(std::move(screenManager)),
      audioService_(std::move(audioService)),
      vibrationService_(std::move(vibrationService)),
      gameAssets_(std::move(gameAssets)),
      levelBlueprint_(std::move(levelBlueprint)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

std::array<ButtonColor*, 3> MirravelPageScreenPresenter::BtnColors() const {
  MirravelPageScreenView* view = View();
  if (!view) return {nullptr, nullptr, nullptr};
  return {view->btnColor1.Get(), view->btnColor2.Get(), view->btnColor3.Get()};
}

void MirravelPageScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  MirravelPageScreenView* view = View();
  if (!view) return;
  OpenViewAsync().Forget();
  CloseColorPicker();
  // The handler is captured by value because the listener outlives this local lambda and its
  // parameters.
  auto attach = [this](platform::Button* button, void (MirravelPageScreenPresenter::*handler)()) {
    if (button) button->OnClick().AddListener([this, handler] { (this->*handler)(); });
  };
  attach(view->btnTapToStart.Get(), &MirravelPageScreenPresenter::OnClickBtnTapToStart);
  attach(view->btnSetting.Get(), &MirravelPageScreenPresenter::OnClickBtnSetting);
  attach(view->btnShop.Get(), &MirravelPageScreenPresenter::OnClickBtnShop);
  attach(view->btnGallery.Get(), &MirravelPageScreenPresenter::OnClickBtnGallery);
  attach(view->btnReplay.Get(), &MirravelPageScreenPresenter::OnClickBtnReplay);
  attach(view->btnCreative.Get(), &MirravelPageScreenPresenter::OnClickBtnCreative);
  levelStarted_ = SignalBus().Subscribe<halvane::LevelStartedSignal>(
      [this](const halvane::LevelStartedSignal& signal) { OnLevelStarted(signal.Level); });
  // The creative button is hidden although its handler is attached, so showing it needs no further
  // wiring.
  SetComponentShown(view->btnCreative.Get(), false);
}

// [SECTION] Buttons

void MirravelPageScreenPresenter::OnClickBtnTapToStart() {
  SignalBus().Fire(TapToStartSignal{});
  if (MirravelPageScreenView* view = View()) SetComponentShown(view->btnTapToStart.Get(), false);
}

void MirravelPageScreenPresenter::OnClickBtnSetting() {
  screenManager_->OpenScreen<SettingsPopupPresenter>().Forget();
}

void MirravelPageScreenPresenter::OnClickBtnShop() {
  // The callback holds its own pointer to the screen manager instead of this, so the shop can
  // still open if the presenter is gone when the ad ends. The gallery and creative handlers do the
  // same.
  std::shared_ptr<corbelin::IScreenManager> screens = screenManager_;
  adServiceWrapper_->ShowInterstitialAd("btn_enter_shop", [screens](bool) {
    screens->OpenScreen<ShopScreenPresenter>().Forget();
  });
}

void MirravelPageScreenPresenter::OnClickBtnGallery() {
  std::shared_ptr<corbelin::IScreenManager> screens = screenManager_;
  adServiceWrapper_->ShowInterstitialAd("btn_enter_gallery_selector", [screens](bool) {
    screens->OpenScreen<GallerySelectScreenPresenter>().Forget();
  });
}

void MirravelPageScreenPresenter::OnClickBtnReplay() {
  // This follow-up needs the presenter's signal bus, so it captures this and first tests the weak
  // pointer; the undo is dropped once the presenter is gone.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowInterstitialAd(InterstitialPlacement::UndoMirravel, [this, weak](bool) {
    if (weak.lock()) SignalBus().Fire(UndoSignal{});
  });
}

void MirravelPageScreenPresenter::OnClickBtnCreative() {
  std::shared_ptr<corbelin::IScreenManager> screens = screenManager_;
  adServiceWrapper_->ShowInterstitialAd("btn_creative", [screens](bool) {
    screens->OpenScreen<CreativeScreenPresenter>().Forget();
  });
}

// [SECTION] Level title

void MirravelPageScreenPresenter::OnLevelStarted(int level) { SetLevel(level).Forget(); }

platform::Task<> MirravelPageScreenPresenter::SetLevel(int level) {
  return RunSetLevel(std::static_pointer_cast<MirravelPageScreenPresenter>(shared_from_this()), level);
}

platform::Task<> MirravelPageScreenPresenter::RunSetLevel(std::shared_ptr<MirravelPageScreenPresenter> self,
                                                          int level) {
  platform::ObjectRef<MirravelPageScreenView> view = self->View();
  if (!view) co_return;
  if (platform::Text* title = view->txtLevel.Get()) title->SetText("Level " + std::to_string(level));
  std::shared_ptr<const platform::Sprite> icon;
  std::string description;
  bool found = false;
  try {
    const int count = static_cast<int>(self->levelBlueprint_->Count());
    // Levels past the last row start over: with 10 rows, level 10 gives (9 % 10) + 1 = 10 and
    // level 11 gives (10 % 10) + 1 = 1. With no rows the modulo would divide by zero, so the raw
    // level is looked up instead.
    const int key = count > 0 ? ((level - 1) % count) + 1 : level;
    const MirravelLevelDataRecord& record = self->levelBlueprint_->GetDataById(key);
    // Copied before the await, so the text no longer depends on the record.
    description = record.Description;
    std::shared_ptr<corbelin::IGameAssets> assets = self->gameAssets_;
    const platform::Sprite* sprite =
        co_await assets->LoadAssetAsync<platform::Sprite>(Strings::ToIconLevelAddress(record.PrefabName), true, "");
    if (!sprite) throw std::runtime_error("no icon");
    icon = platform::BorrowSprite(sprite);
    // Set last, so a missing row, a failed load or a null icon leaves it false, and a description
    // already copied is not shown.
    found = true;
  } catch (...) {
    found = false;
  }
  // The ObjectRef is tested again because the view may be destroyed during the load.
  if (!view) co_return;
  if (platform::Image* image = view->imgDescriptionLevel.Get()) image->SetSprite(found ? icon : nullptr);
  if (platform::Text* text = view->txtDescriptionLevel.Get()) text->SetText(found ? description : std::string());
  // Rebuilt after the picture and text have changed, so the layout measures the new content.
  if (platform::HorizontalLayoutGroup* group = view->requirementLayoutGroup.Get()) {
    if (platform::RectTransform* rect = EngineUtils::UiRect(*group)) EngineUtils::RebuildLayoutNow(*rect);
  }
}

// [SECTION] Colour picker

platform::Task<platform::Color> MirravelPageScreenPresenter::OpenColorPickerAsync(std::vector<platform::Color> colors,
                                                                                  platform::CancellationToken token) {
  // Shared with the listeners, because after a cancellation they stay on the buttons and may still
  // write a pick when this coroutine has ended.
  auto chosen = std::make_shared<std::optional<platform::Color>>();
  // An earlier request may still hold the buttons (an undo while the picker
  // was open): its listeners go, or the next tap would answer it instead.
  CloseColorPicker();
  const std::array<ButtonColor*, 3> buttons = BtnColors();
  // Colours pair with buttons by index: of five colours the first three are offered, and with two
  // the third button stays hidden from CloseColorPicker. A missing button's colour is skipped, not
  // moved to the next button.
  for (std::size_t i = 0; i < colors.size() && i < buttons.size(); ++i) {
    ButtonColor* button = buttons[i];
    if (!button) continue;
    const platform::Color color = colors[i];
    button->SetColor(color);
    button->OnClick().AddListener([this, color, chosen] { OnSelectColor(color, *chosen); });
    button->GetGameObject().SetActive(true);
  }
  // The predicate is made before the await (a capturing lambda inside the
  // awaited expression is miscompiled by GCC 12).
  std::function<bool()> picked = [chosen] { return chosen->has_value(); };
  co_await platform::WaitUntil(std::move(picked), token);
  // The first star opens the shared pointer, the second the optional, which is filled here because
  // a cancelled wait throws instead of returning.
  co_return **chosen;
}

void MirravelPageScreenPresenter::OnSelectColor(const platform::Color& color, std::optional<platform::Color>& chosen) {
  // Both parameters refer to data held through the listener's captures, so they are used before
  // CloseColorPicker removes that listener; keep that call last.
  chosen = color;
  audioService_->PlaySound(kColorPickedSound);
  vibrationService_->PlayPresetType(HapticPreset::SoftImpact);
  CloseColorPicker();
}

void MirravelPageScreenPresenter::CloseColorPicker() {
  for (ButtonColor* button : BtnColors()) {
    if (!button) continue;
    button->SetColor(platform::Color::White());
    if (button->Button) button->OnClick().RemoveAllListeners();
    button->GetGameObject().SetActive(false);
  }
}

// [SECTION] Confirmation

platform::Task<bool> MirravelPageScreenPresenter::ShowAskForCompletePaintingAsync(platform::CancellationToken token) {
  const std::shared_ptr<corbelin::IScreenPresenter> keepAlive = shared_from_this();
  // Shared with the click listener and the ad callback, which can finish after the wait was
  // cancelled; a late true then changes nothing already returned.
  auto result = std::make_shared<bool>(false);
  platform::ObjectRef<platform::Button> button = View() ? View()->btnComplete : nullptr;
  if (platform::Button* shown = button.Get()) {
    shown->GetGameObject().SetActive(true);
    std::shared_ptr<IColoringAds> ads = adServiceWrapper_;
    std::shared_ptr<corbelin::IAudioService> audio = audioService_;
    std::shared_ptr<IColoringHaptics> haptics = vibrationService_;
    shown->OnClick().AddListener([ads, audio, haptics, result] {
      // The click alone does not confirm: the result turns true when the ad callback runs,
      // whatever its bool says.
      ads->ShowInterstitialAd(InterstitialPlacement::EndMirravel, [audio, haptics, result](bool) {
        *result = true;
        audio->PlaySound(kConfirmedSound);
        haptics->PlayPresetType(HapticPreset::SoftImpact);
      });
    });
  }
  try {
    // The token is polled in the predicate rather than passed to WaitUntil, so a cancellation ends
    // the wait normally and the button is still hidden below. Without a button only the token ends
    // the wait.
    std::function<bool()> answered = [result, token] { return *result || token.IsCancellationRequested(); };
    co_await platform::WaitUntil(std::move(answered));
  } catch (const platform::OperationCanceledError&) {
  }
  if (platform::Button* shown = button.Get()) {
    shown->GetGameObject().SetActive(false);
    shown->OnClick().RemoveAllListeners();
  }
  co_return *result;
}

}  // namespace tintfold
