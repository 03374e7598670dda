/*
 * The buttons are connected when the view wakes, but what they do is decided at the end of
 * binding, through the view's two callback slots. Binding starts the confetti and the ad, waits
 * for the feature's picture, and then fills the holder and the slots. Disposal takes the picture
 * and the ad away again.
 */
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"

#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"

namespace pellucor {

void NewModeUnlockPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  featureHolder = corbelin::ReaimAtCopy(featureHolder, self);
  playBtn = corbelin::ReaimAtCopy(playBtn, self);
  nextBtn = corbelin::ReaimAtCopy(nextBtn, self);
  vfxPosition = corbelin::ReaimAtCopy(vfxPosition, self);
  if (platform::Button* play = playBtn.Get()) {
    playClicked_ = play->OnClick().Subscribe([this] {
      // The slot is read at click time, not when subscribing, so BindData can fill it later; a
      // click while it is empty does nothing.
      if (Play) Play();
    });
  }
  if (platform::Button* next = nextBtn.Get()) {
    nextClicked_ = next->OnClick().Subscribe([this] {
      if (Next) Next();
    });
  }
}

NewModeUnlockPopupPresenter::NewModeUnlockPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem, std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<SpawnVfxSystem> spawnVfxSystem)
    : HalvaneBasePopupPresenter(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      featureUnlockSystem_(std::move(featureUnlockSystem)),
      gameAssets_(std::move(gameAssets)),
      spawnVfxSystem_(std::move(spawnVfxSystem)) {}

platform::Task<> NewModeUnlockPopupPresenter::BindData(std::shared_ptr<NewModeUnlockPopupModel> model) {
  const std::shared_ptr<NewModeUnlockPopupModel> shown = model;
  // Holds the presenter across the await below; without it, a popup closed during the load could
  // leave the coroutine running on a destroyed object.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  if (NewModeUnlockPopupView* view = View()) {
    if (platform::Transform* at = view->VfxPosition()) {
      spawnVfxSystem_->SpawnOverlayVfx(std::string(VfxId::Confetti), at->Position());
    }
  }
  if (shown->ShowMREC) adServiceWrapper_->ShowMREC<NewModeUnlockPopupPresenter>(corbelin::AdViewPosition::BottomCenter);
  const FeatureUnlockDataRecord& record = featureUnlockSystem_->GetFeatureUnlockRecord(shown->FeatureType);
  // Copied so that the load does not depend on a reference into the feature table while the
  // coroutine is suspended.
  const std::string pictureKey = record.AddressableId;
  platform::GameObject* picture = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(pictureKey, true, "");
  // Fetched again because the view may have gone during the load; the pointer taken before the
  // await must not be used here.
  NewModeUnlockPopupView* view = View();
  if (!view) co_return;
  if (platform::Transform* holder = view->FeatureHolder(); holder && picture) {
    platform::GameObject& copy = platform::Instantiate(*picture, holder, false);
    // Clears the prefab's own offset and scale, so the picture sits at the holder's origin.
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    copy.GetTransform().SetLocalScale({1, 1, 1});
  }
  auto close = [this] { CloseView(); };
  // Each slot falls back on its own: with Play set and Next empty, next closes the popup, while
  // play runs just the model's action and does not close it from here.
  view->Play = shown->Play ? shown->Play : std::function<void()>(close);
  view->Next = shown->Next ? shown->Next : std::function<void()>(close);
}

void NewModeUnlockPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  if (NewModeUnlockPopupView* view = View()) {
    if (platform::Transform* holder = view->FeatureHolder(); holder && holder->ChildCount() > 0) {
      // Takes child 0 to be the picture, so the holder must be empty on the template.
      platform::Destroy(holder->GetChild(0).GetGameObject());
    }
  }
  // Hides the ad under the same flag that showed it, so a popup opened without one leaves the
  // bottom ad alone.
  if (const std::shared_ptr<NewModeUnlockPopupModel>& model = Model(); model && model->ShowMREC) {
    adServiceWrapper_->HideMREC(corbelin::AdViewPosition::BottomCenter);
  }
}

}  // namespace pellucor
