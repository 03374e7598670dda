#pragma once
// The first scene: a tracking-consent panel that is never shown here (the
// request counts as already answered on this platform), so the scene goes
// straight on to the loading scene.

#include <string_view>

#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace pellucor {

inline constexpr std::string_view kAppTrackingSceneName = "AppTrackingScene";

// Set its panel and button before its object is first active. On waking it
// wires the button's click to OnClickRequestTracking and calls
// CheckRequestTracking.
class AppTrackingController : public platform::Behaviour {
 public:
  AppTrackingController() = default;

  void SetPanelRequestTracking(platform::GameObject* panel) { panelRequestTracking_ = panel; }
  void SetBtnRequestTracking(platform::Button* button) { btnRequestTracking_ = button; }
  platform::GameObject* PanelRequestTracking() const { return panelRequestTracking_.Get(); }
  platform::Button* BtnRequestTracking() const { return btnRequestTracking_.Get(); }

  // Always true here: nothing is asked of the player.
  bool IsRequestTrackingComplete() const { return true; }
  // Hides the panel and loads the loading scene.
  void CheckRequestTracking();
  // Loads "0.LoadingScene" as the only scene, once, at the start of the next
  // frame's task phase (never inside a scene build or a component hook);
  // nothing when this controller is gone by then. A load that fails is
  // logged.
  void LoadLoadingScene();
  // The button is made non-interactable and the loading scene loaded.
  void OnClickRequestTracking();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::ObjectRef<platform::GameObject> panelRequestTracking_;
  platform::ObjectRef<platform::Button> btnRequestTracking_;
  platform::Subscription click_;
  bool loadRequested_ = false;
};

// Registers the scene "AppTrackingScene": a canvas holding the panel
// "PanelRequestTracking" with its button "BtnRequestTracking", and the
// controller over them.
void RegisterAppTrackingScene(platform::SceneManager& scenes);

}  // namespace pellucor
