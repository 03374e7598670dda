/*
 * Builds a small consent scene whose controller, on waking, hides the panel and asks for the
 * loading scene. Waking and a button click both end in LoadLoadingScene, where a flag lets only
 * the first request through. The load itself is posted to the frame loop, so it runs after the
 * code that asked for it has returned.
 */
#include "pellucor/scenes/app_tracking/app_tracking_controller.h"

#include <exception>
#include <string>

#include "halvane/scenes/loading/loading_scene.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

void AppTrackingController::Awake() {
  if (platform::Button* button = btnRequestTracking_.Get()) {
    // The callback holds a bare this, which is why OnDestroy disposes the subscription.
    click_ = button->OnClick().Subscribe([this] { OnClickRequestTracking(); });
  }
  CheckRequestTracking();
}

void AppTrackingController::OnDestroy() { click_.Dispose(); }

void AppTrackingController::CheckRequestTracking() {
  // The panel is hidden before the check, so it is not left showing while the posted load waits
  // its turn.
  if (platform::GameObject* panel = panelRequestTracking_.Get()) panel->SetActive(false);
  if (IsRequestTrackingComplete()) LoadLoadingScene();
}

void AppTrackingController::LoadLoadingScene() {
  // Waking already sets the flag, so a later click posts no second load.
  if (loadRequested_) return;
  loadRequested_ = true;
  // Loading a Single scene destroys this one at once; done from the frame
  // loop, this scene's build and hooks have all returned by then.
  platform::SceneManager& scenes = platform::SceneManager::Require();
  // Tests false once the controller is destroyed, which a captured this could not tell. The
  // manager is captured by reference and must outlive the posted call.
  const platform::ObjectRef<AppTrackingController> self(this);
  scenes.Loop().Post([&scenes, self] {
    if (!self) return;
    // The posted call runs from the loop, with no caller of LoadLoadingScene left to receive an
    // exception, so it is logged here.
    try {
      scenes.LoadScene(halvane::kLoadingSceneName, platform::LoadSceneMode::Single);
    } catch (...) {
      platform::LogConsole::Instance().Error("The scene " + std::string(halvane::kLoadingSceneName) +
                                             " could not be loaded: " +
                                             platform::DescribeException(std::current_exception()));
    }
  });
}

void AppTrackingController::OnClickRequestTracking() {
  if (platform::Button* button = btnRequestTracking_.Get()) button->SetInteractable(false);
  LoadLoadingScene();
}

void RegisterAppTrackingScene(platform::SceneManager& scenes) {
  scenes.RegisterSceneBuilder(std::string(kAppTrackingSceneName), [](platform::Scene&) {
    platform::GameObject& canvas = platform::GameObject::Create<platform::RectTransform>("Canvas");
    canvas.AddComponent<platform::Canvas>();

    platform::GameObject& panel = platform::GameObject::Create<platform::RectTransform>("PanelRequestTracking");
    panel.GetTransform().SetParent(&canvas.GetTransform(), false);
    panel.AddComponent<platform::Image>();

    platform::GameObject& buttonObject = platform::GameObject::Create<platform::RectTransform>("BtnRequestTracking");
    buttonObject.GetTransform().SetParent(&panel.GetTransform(), false);
    buttonObject.AddComponent<platform::Image>();
    auto& button = buttonObject.AddComponent<platform::Button>();

    // Made inactive so that the controller has its panel and button when it wakes.
    platform::GameObject& controllerObject = platform::GameObject::Create("AppTrackingController");
    controllerObject.SetActive(false);
    controllerObject.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& controller = controllerObject.AddComponent<AppTrackingController>();
    controller.SetPanelRequestTracking(&panel);
    controller.SetBtnRequestTracking(&button);
    // Activation runs Awake, so this stays after both setters. Any earlier, Awake would find no
    // button to subscribe to and no panel to hide.
    controllerObject.SetActive(true);
  });
}

}  // namespace pellucor
