#pragma once
// The app's one transition manager. Each presenter class is made once, with
// its view, the first time it is shown (through the container of the active
// scene; its view from the asset key its class names), placed under the
// overlay's TransitionRect and reused for the rest of the run: views are
// never deactivated or destroyed, a hidden transition is one whose outro has
// played. Shows that overlap before the first one of a class has made its
// presenter share that one creation. A failed show caches nothing, so the
// next show of that class tries again. The lines "Show Transition: <class>"
// and "Hide Transition: <class>" go to the engine's log.
//
// Frame loop only; bound once for the whole app, under its own type and
// under ITransitionManager.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "corbelin/asset_library/i_game_assets.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/transition/i_transition_manager.h"
#include "platform/di/inject.h"
#include "platform/scene/object.h"

namespace pellucor {

class TransitionManager : public ITransitionManager {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, RootUIOverlayEffect>;

  TransitionManager(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                    std::shared_ptr<RootUIOverlayEffect> rootOverlayUI);

  platform::Task<> HideTransition() override;

  // The transition shown now, or null.
  const std::shared_ptr<ITransitionPresenter>& CurrentTransition() const { return currentTransition_; }
  // The presenter made for `type`, or null before its first show.
  std::shared_ptr<ITransitionPresenter> CachedPresenter(std::type_index type) const;

 protected:
  platform::Task<> ShowTransitionCore(const TransitionType& type, BindModel bindModel) override;

 private:
  using PresenterPtr = std::shared_ptr<ITransitionPresenter>;

  // Hides the current one, then fetches, places, makes current and opens.
  platform::Task<PresenterPtr> OnOpenView(const TransitionType& type);
  // The cached presenter, the creation under way, or a new creation.
  platform::Task<PresenterPtr> GetPresenter(const TransitionType& type);
  // Makes the presenter and its view and caches them.
  platform::Task<PresenterPtr> CreatePresenter(const TransitionType& type);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  platform::ObjectRef<RootUIOverlayEffect> rootOverlayUI_;
  PresenterPtr currentTransition_;
  std::unordered_map<std::type_index, PresenterPtr> typeToPresenter_;
  std::unordered_map<std::type_index, platform::Task<PresenterPtr>> pendingCreations_;
};

}  // namespace pellucor
