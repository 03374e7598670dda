/*
 * Fills a participant row of the race popup and, when a row or the popup wakes, points its
 * references at the copy's own objects. A copied row remembers the object it came from; Awake uses
 * that to re-aim the references and then hooks up the chest button. Construct has to supply the
 * controller before InitView, which works out whether the row is the player's. CheckStatus builds
 * on that result, so it belongs after InitView.
 */
#include "halvane/racing_event/halvane_racing_event_views.h"

#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/racing_event/halvane_event_racing_data_controller.h"

namespace halvane {

// [SECTION] row

HalvaneRacingRowView::HalvaneRacingRowView(const HalvaneRacingRowView& other)
    : Cloneable(other),
      nameText(other.nameText),
      scoreText(other.scoreText),
      progressSlider(other.progressSlider),
      flagImage(other.flagImage),
      buttonChest(other.buttonChest),
      animatorButtonChest(other.animatorButtonChest),
      IsPlayer(other.IsPlayer),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneRacingRowView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  platform::GameObject& self = GetGameObject();
  nameText = corbelin::ReaimFromSource(nameText, source, self);
  scoreText = corbelin::ReaimFromSource(scoreText, source, self);
  progressSlider = corbelin::ReaimFromSource(progressSlider, source, self);
  flagImage = corbelin::ReaimFromSource(flagImage, source, self);
  buttonChest = corbelin::ReaimFromSource(buttonChest, source, self);
  animatorButtonChest = corbelin::ReaimFromSource(animatorButtonChest, source, self);
  if (platform::Button* chest = buttonChest.Get()) {
    chestClicked_ = chest->OnClick().Subscribe([this] {
      // The callback is copied before it runs, because opening the chest may lead to another
      // InitView that replaces onOpenChest_ in the middle of the call. It is read at click time,
      // so the one subscription made in Awake serves later InitView calls too.
      const std::function<void()> open = onOpenChest_;
      if (open) open();
    });
  }
}

void HalvaneRacingRowView::Construct(std::shared_ptr<HalvaneEventRacingDataController> controller) {
  controller_ = std::move(controller);
}

void HalvaneRacingRowView::InitView(const HalvaneRacingPlayerData& playerData, int indexPlayer,
                                    std::function<void()> onOpenChest) {
  // Without a controller IsPlayer is false, which disables the chest button below, and the flag
  // keeps the sprite it had.
  IsPlayer = controller_ && controller_->IsPlayer(indexPlayer);
  if (platform::Text* name = nameText.Get()) name->SetText(playerData.Name);
  if (platform::Text* score = scoreText.Get()) score->SetText(std::to_string(playerData.Score));
  if (platform::Image* flag = flagImage.Get(); flag && controller_) {
    flag->SetSprite(controller_->GetCountryFlagSprite(playerData.CountryCode));
  }
  if (platform::Button* chest = buttonChest.Get()) chest->SetEnabled(IsPlayer);
  onOpenChest_ = std::move(onOpenChest);
}

void HalvaneRacingRowView::CheckStatus() {
  platform::Animator* animator = animatorButtonChest.Get();
  if (!animator) return;
  animator->SetEnabled(IsPlayer && controller_ && controller_->RacingEventComplete());
}

// [SECTION] popup

void HalvaneRacingEventScreenView::AwakeEngineEvent() {
  BaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  progressSlider = corbelin::ReaimAtCopy(progressSlider, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  // Taken by reference so that the vector's own entries change; the slot order stays as it was.
  for (platform::ObjectRef<HalvaneRacingRowView>& row : playerSliders) row = corbelin::ReaimAtCopy(row, self);
  userCurrentAmountText = corbelin::ReaimAtCopy(userCurrentAmountText, self);
  countDownText = corbelin::ReaimAtCopy(countDownText, self);
}

}  // namespace halvane
