/*
 * Points the references of freshly copied views at the copy's own objects and paints the level
 * cells. Screens do this in AwakeEngineEvent in a single call, while cells do it in Awake with the
 * help of the source object remembered by their copy constructor. Only after that may InitView
 * fill a cell, since it writes through those references. Subclasses run the base step first and
 * then handle what they add.
 */
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"

#include <stdexcept>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/ui/rect_transform.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/game_flow/halvane_level_select_screen_presenter.h"

namespace halvane {

// Each reference has to be named here; one left out would go on pointing into the template.
void HalvaneGameplayScreen::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), btnHome, btnReplay, btnSkip, currencyView, levelText);
}

void HalvaneLoseScreenView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), HomeButton, ReplayButton, SkipButton, CurrencyView);
}

void HalvaneWinScreenView::AwakeEngineEvent() {
  // Only the references need this step; the use flags are plain values that are right as copied.
  corbelin::ReaimAllAtCopy(GetGameObject(), btnHome, btnReplay, btnNext, btnAds, currencyView, txtItemUnlockProgress,
                           imgItemUnlockProgress, imgItemUnlockProgressBackground, sliderItemUnlockProgress,
                           imgLightGlow, starRateView);
}

void HalvaneHomeSimpleScreenView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), PlayButton, LevelButton, ShopButton, SettingButtonView);
}

void HalvaneHomeTapToPlayScreenView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), TaptoplayButton, ShopButton, CoinText, SettingButtonView);
}

void HalvaneLevelSelectScreenView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), HomeButton, CoinText, LevelGridAdapter);
  // Has to follow the re-aiming, so that Get returns the adapter of this copy and not the
  // template's.
  detail::ReconnectListContent(LevelGridAdapter.Get());
}

void BaseEndGameScreenView::AwakeEngineEvent() { corbelin::ReaimAllAtCopy(GetGameObject(), btnNext); }

void HalvaneLoseOP2Screen::AwakeEngineEvent() {
  // Without the base call btnNext would still refer to the template's button.
  BaseEndGameScreenView::AwakeEngineEvent();
  corbelin::ReaimAllAtCopy(GetGameObject(), btnContinue);
}

void HalvaneWinOP2Screen::AwakeEngineEvent() {
  BaseEndGameScreenView::AwakeEngineEvent();
  corbelin::ReaimAllAtCopy(GetGameObject(), btnX2Reward, currencyView);
}

// [SECTION] level cells

HalvaneLevelItemView::HalvaneLevelItemView(const HalvaneLevelItemView& other)
    : Cloneable(other),
      LevelText(other.LevelText),
      BackgroundImage(other.BackgroundImage),
      LevelButton(other.LevelButton),
      LockedSprite(other.LockedSprite),
      NowSprite(other.NowSprite),
      PassedSprite(other.PassedSprite),
      SkippedSprite(other.SkippedSprite),
      copiedFrom_(&other.GetGameObject()) {}

// The four sprites are left alone: they are shared assets and not objects inside the cell.
void HalvaneLevelItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  LevelText = corbelin::ReaimFromSource(LevelText, source, GetGameObject());
  BackgroundImage = corbelin::ReaimFromSource(BackgroundImage, source, GetGameObject());
  LevelButton = corbelin::ReaimFromSource(LevelButton, source, GetGameObject());
}

void HalvaneLevelItemView::InitView(LevelData& data, HalvaneLevelDataController& userLevelData) {
  if (platform::Text* label = LevelText.Get()) label->SetText(std::to_string(data.Level));
  std::shared_ptr<const platform::Sprite> sprite;
  switch (data.LevelStatus) {
    case LevelData::Status::Locked:
      sprite = LockedSprite;
      break;
    case LevelData::Status::Passed:
      sprite = PassedSprite;
      break;
    case LevelData::Status::Skipped:
      sprite = SkippedSprite;
      break;
    default:
      // Thrown before the background and button are touched, though the label already shows the
      // new number.
      throw std::out_of_range("levelStatus");
  }
  // The current level replaces the sprite picked by status. With current level 5, a skipped cell 5
  // shows NowSprite, while its button still follows the status.
  if (data.Level == userLevelData.CurrentLevel()) sprite = NowSprite;
  if (platform::Image* background = BackgroundImage.Get()) background->SetSprite(sprite);
  if (platform::Button* button = LevelButton.Get()) button->SetInteractable(data.LevelStatus != LevelData::Status::Locked);
}

void HalvaneLevelItemWithStarView::Awake() {
  HalvaneLevelItemView::Awake();
  // Uses the source recorded by the base class, as the copied list still refers to the stars of
  // the original cell.
  for (auto& star : StarList) star = corbelin::ReaimObjectFromSource(star, copiedFrom_.Get(), GetGameObject());
}

void HalvaneLevelItemWithStarView::InitView(LevelData& data, HalvaneLevelDataController& userLevelData) {
  HalvaneLevelItemView::InitView(data, userLevelData);
  // Done before the loop and the label layout, which both read StarCount: at 0 every star is
  // hidden and the label is centred.
  if (data.LevelStatus != LevelData::Status::Passed) data.StarCount = 0;
  // With StarCount 2 and three stars, indexes 0 and 1 are shown and 2 is hidden. Each star is set
  // either way, so a cell filled a second time keeps nothing from before.
  for (std::size_t i = 0; i < StarList.size(); ++i) {
    if (platform::GameObject* star = StarList[i].Get()) star->SetActive(static_cast<int>(i) < data.StarCount);
  }
  // With stars the label sits in the top half of the cell, above them;
  // without, it is centred on the whole cell.
  if (platform::Text* label = LevelText.Get()) {
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&label->GetTransform())) {
      // Two stars give a lower anchor of 0.5, half way up the cell; no stars give 0, the full
      // height.
      rect->SetAnchorMin({0.0F, data.StarCount != 0 ? 0.5F : 0.0F});
      rect->SetAnchorMax({1.0F, 1.0F});
      // With zero size delta and offset the label's rectangle coincides with its anchors, whatever
      // layout it had before.
      rect->SetSizeDelta({0.0F, 0.0F});
      rect->SetAnchoredPosition({0.0F, 0.0F});
    }
  }
}

}  // namespace halvane
