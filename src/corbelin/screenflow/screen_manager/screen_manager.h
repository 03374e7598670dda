#pragma once
// The screen manager: makes each presenter class once per scene (through the
// current scene's container), loads its view from the asset key of the
// class's screen metadata and places it under the scene's UI roots, and keeps
// the stack of active screens from the presenters' own show and close
// signals. The top of the stack is CurrentActiveScreen. A scene switch empties
// it. It lives on a scene object of its own that survives scene switches;
// the container calls Construct (Init) once after creating it.
//
// Kinds: a popup is a presenter of a popup base class (a shown popup leaves
// the screen below visible); an overlay popup's view lives under the overlay
// root; every other view under the screen root; closed views are parked
// under the hidden root.
//
// Input: only the top of the stack takes touches. Every view that has been
// on the stack carries a ScreenInputGate that is open while its presenter is
// the top and shut otherwise, so nothing below an open popup (also while the
// popup itself ignores touches between its steps) and no parked view can be
// tapped. Views never shown are left alone.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/game_object.h"

namespace corbelin {

class ScreenManager : public platform::Behaviour, public IScreenManager, public platform::IDisposable {
 public:
  using Interfaces = platform::Contracts<IScreenManager, platform::IDisposable>;
  using InjectMethod = platform::Inject<platform::SignalSink, ILogService, IGameAssets>;

  ScreenManager() = default;
  ~ScreenManager() override;

  void Construct(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<ILogService> logService,
                 std::shared_ptr<IGameAssets> gameAssets) {
    Init(std::move(signalBus), std::move(logService), std::move(gameAssets));
  }
  // Keeps the services and subscribes to the scene-start, show, close,
  // manual-init, self-destroyed and blur signals, in that order.
  void Init(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<ILogService> logService,
            std::shared_ptr<IGameAssets> gameAssets);
  // Ends the six subscriptions.
  void Dispose() override;

  platform::Task<> CloseCurrentScreen() override;
  void CloseAllScreen() override;
  platform::Task<> CloseAllScreenAsync() override;
  void CleanUpAllScreen() override;

  platform::Transform* CurrentRootScreen() const override { return currentRootScreen_.Get(); }
  void SetCurrentRootScreen(platform::ObjectRef<platform::Transform> root) override { currentRootScreen_ = root; }
  platform::Transform* CurrentHiddenRoot() const override { return currentHiddenRoot_.Get(); }
  void SetCurrentHiddenRoot(platform::ObjectRef<platform::Transform> root) override { currentHiddenRoot_ = root; }
  platform::Transform* CurrentOverlayRoot() const override { return currentOverlayRoot_.Get(); }
  void SetCurrentOverlayRoot(platform::ObjectRef<platform::Transform> root) override { currentOverlayRoot_ = root; }
  platform::ObjectRef<corbelin::RootUICanvas> RootUICanvas() const override { return rootUICanvas_; }
  void SetRootUICanvas(platform::ObjectRef<corbelin::RootUICanvas> canvas) override { rootUICanvas_ = canvas; }

  const platform::ReactiveProperty<std::shared_ptr<IScreenPresenter>>& CurrentActiveScreen() const override {
    return currentActiveScreen_;
  }

  static bool CheckScreenIsPopup(const IScreenPresenter& presenter);
  static bool CheckPopupIsOverlay(const IScreenPresenter& presenter);
  // Lets the back key close the top screen (or, with one screen or none, ask
  // to quit). Off until a caller enables it.
  void EnableBackToClose(bool enable) { enableBackToClose_ = enable; }
  // Quits the application.
  void QuitApplication();

  // The stack, bottom first (read access for diagnostics and tests).
  const std::vector<std::shared_ptr<IScreenPresenter>>& ActiveScreens() const { return activeScreens_; }
  // The presenter the current one replaced as active, or null.
  const std::shared_ptr<IScreenPresenter>& PreviousActiveScreen() const { return previousActiveScreen_; }
  // True while a popup stands in the stack: input meant for what lies below
  // it (the scene's world included) is not taken.
  bool IsPopupOpen() const override;

 protected:
  platform::Task<std::shared_ptr<IScreenPresenter>> GetScreenCore(ScreenType type) override;
  // The back key, once per frame.
  void Update() override;

 private:
  struct PendingScreen {
    platform::Task<std::shared_ptr<IScreenPresenter>> creation;
  };

  platform::Task<std::shared_ptr<IScreenPresenter>> CreateScreen(ScreenType type);
  platform::Transform* RootFor(const IScreenPresenter& presenter) const;

  void OnShowScreen(const ScreenShowSignal& signal);
  void OnCloseScreen(const ScreenCloseSignal& signal);
  void OnManualInitScreen(const ManualInitScreenSignal& signal);
  void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
  void OnPopupBlurBgShowed();
  void RemoveFromStack(const std::shared_ptr<IScreenPresenter>& presenter);
  // Opens the gate of the top presenter's view and shuts every other one.
  void UpdateInputGates();

  std::vector<std::shared_ptr<IScreenPresenter>> activeScreens_;
  platform::ReactiveProperty<std::shared_ptr<IScreenPresenter>> currentActiveScreen_;
  std::shared_ptr<IScreenPresenter> previousActiveScreen_;
  std::unordered_map<std::type_index, std::shared_ptr<IScreenPresenter>> typeToLoadedScreenPresenter_;
  std::unordered_map<std::type_index, PendingScreen> typeToPendingScreen_;
  // Presenters whose views carry a gate: every one that has been on the
  // stack in this scene.
  std::vector<std::weak_ptr<IScreenPresenter>> gatedScreens_;
  // Moves on with every clean-up, so creations begun for a scene that is
  // being left neither land in the new cache nor place views.
  std::uint64_t sceneGeneration_ = 0;

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<IGameAssets> gameAssets_;
  std::vector<platform::SignalSubscription> subscriptions_;
  bool enableBackToClose_ = false;

  platform::ObjectRef<platform::Transform> currentRootScreen_;
  platform::ObjectRef<platform::Transform> currentHiddenRoot_;
  platform::ObjectRef<platform::Transform> currentOverlayRoot_;
  platform::ObjectRef<corbelin::RootUICanvas> rootUICanvas_;
};

}  // namespace corbelin
