/*
 * The view knows nothing of features or ads: it forwards clicks to two callback slots, and the
 * presenter fills them from the model. Data therefore flows from model to presenter to view, and
 * clicks flow back through the slots. The view must have woken before a click can arrive, and
 * binding must have finished before a click has an effect on a fresh view.
 */
#pragma once
// The popup that announces a newly unlocked home-hub feature: confetti, the
// feature's picture, and play and next buttons running the model's actions
// (or closing the popup when the model has none).

#include <functional>
#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_model.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

// A forward declaration is enough, as the class is named here just as a template argument; the
// source file includes the full type.
class FeatureUnlockSystem;

class NewModeUnlockPopupView : public platform::Cloneable<NewModeUnlockPopupView, UIBaseView> {
 public:
  NewModeUnlockPopupView() = default;
  // Leaves out the callbacks and subscriptions on purpose: the click handlers capture the view
  // they were made for, so a copy makes its own when it wakes. A new template reference must be
  // added to this list, or copies will start with it unset.
  NewModeUnlockPopupView(const NewModeUnlockPopupView& other)
      : Cloneable(other),
        featureHolder(other.featureHolder),
        playBtn(other.playBtn),
        nextBtn(other.nextBtn),
        vfxPosition(other.vfxPosition) {}

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Transform> featureHolder;
  // Either button may be unset; waking then makes no subscription for it.
  platform::ObjectRef<platform::Button> playBtn;
  platform::ObjectRef<platform::Button> nextBtn;
  // Where the confetti appears; when unset, binding skips the effect and carries on.
  platform::ObjectRef<platform::Transform> vfxPosition;
  // Run by the two buttons, when set.
  std::function<void()> Play;
  std::function<void()> Next;

  platform::Transform* FeatureHolder() const { return featureHolder.Get(); }
  platform::Button* PlayBtn() const { return playBtn.Get(); }
  platform::Button* NextBtn() const { return nextBtn.Get(); }
  platform::Transform* VfxPosition() const { return vfxPosition.Get(); }

 protected:
  void AwakeEngineEvent() override;

 private:
  // Filled on waking with handlers that capture this view, so they belong to it and are not shared
  // with copies.
  platform::Subscription playClicked_;
  platform::Subscription nextClicked_;
};

class NewModeUnlockPopupPresenter
    : public halvane::HalvaneBasePopupPresenter<NewModeUnlockPopupView, NewModeUnlockPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<NewModeUnlockPopupPresenter> kPopupInfo{"NewModeUnlockPopupView", true, false,
                                                                               true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  FeatureUnlockSystem, corbelin::IGameAssets, SpawnVfxSystem>;
  using HalvaneBasePopupPresenter::BindData;

  NewModeUnlockPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<corbelin::ILogService> logService,
                              std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                              std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem,
                              std::shared_ptr<corbelin::IGameAssets> gameAssets,
                              std::shared_ptr<SpawnVfxSystem> spawnVfxSystem);

  // The model must not be null, since its fields are read without a check. The task completes
  // after the picture has loaded, and ends early, leaving the slots as they were, if the view is
  // gone by then.
  platform::Task<> BindData(std::shared_ptr<NewModeUnlockPopupModel> model) override;
  // Removes the feature's picture and the ad.
  void Dispose() override;

 private:
  // Used by both BindData and Dispose, which must name the same ad position for the ad to be
  // removed.
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  // Gives the record whose AddressableId is the key of the picture to load.
  std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem_;
};

}  // namespace pellucor
