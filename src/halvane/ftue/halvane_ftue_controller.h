#pragma once
// The tutorial overlay: highlights the button of the running step with a
// pointing hand and reports the click that completes the step
// (FTUEButtonClickSignal). One object for the whole run: it rests hidden
// under its origin while a scene loads and moves to the top of the new
// scene's overlay root once the scene has loaded.
//
// The highlight of a step looks for its button once a frame, at the end of
// the frame, until the button exists; it stops when the step is no longer
// the running one.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/ftue/halvane_ftue_blueprint.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

class HalvaneFTUEController : public platform::Cloneable<HalvaneFTUEController> {
 public:
  static constexpr const char* ROOT_UI_LOCATION = "RootUICanvas";
  using InjectMethod = platform::Inject<corbelin::IScreenManager, platform::SignalBus, HalvaneFTUEBlueprint>;

  HalvaneFTUEController() = default;
  // A copy keeps the template's fields (re-aimed at the copy when it wakes)
  // and none of the services or state.
  HalvaneFTUEController(const HalvaneFTUEController& other);
  ~HalvaneFTUEController() override;

  // Set on the template.
  platform::ObjectRef<platform::Button> btnCompleteStep;  // full-screen; completes a step on tap
  platform::ObjectRef<platform::RectTransform> hand;      // carries its own canvas
  platform::ObjectRef<platform::RectTransform> rotateHand;
  platform::ObjectRef<platform::RectTransform> iconHand;

  // The injected initialisation: keeps the services and follows scene loads.
  void Construct(std::shared_ptr<corbelin::IScreenManager> screenManager, std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint);

  bool ThereIsFTUEActive() const { return !currentActiveStepId_.empty(); }
  const std::string& CurrentActiveStepId() const { return currentActiveStepId_; }
  // Makes the step the running one, shows `disableObjectSet` and starts the
  // highlight of the step's button without waiting for it. A step missing
  // from the table throws the table's error.
  void DoActiveFTUE(const std::string& stepId,
                    const std::unordered_set<platform::ObjectRef<platform::GameObject>>& disableObjectSet);
  // Ends the running step `stepId` (other ids are ignored) and takes the
  // highlight down.
  void DoDeactiveFTUE(const std::string& stepId);

  // The degrees the hand turns about z to point from the anchor side; 0 for
  // a side that is not one of the eight.
  static float HandAngleOf(const std::string& handAnchor);

  platform::Transform* OriginPath() const { return originPath_.Get(); }
  platform::Button* HighLightButton() const { return highLightButtonTransform_.Get(); }

 protected:
  void Awake() override;

 private:
  platform::Task<> HighLight(HalvaneFTUERecord step, std::uint64_t activation);
  // The button the path names now, or null.
  platform::Button* FindButton(const std::string& highLightPath) const;
  void PlaceHand(platform::Button& button, const HalvaneFTUERecord& step);
  void ForgetHighLightButton();
  void MoveToOrigin();
  void MoveToOverlayRoot();

  platform::ObjectRef<platform::Transform> originPath_;
  std::vector<platform::Subscription> disposables_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint_;
  platform::ObjectRef<platform::Button> highLightButtonTransform_;
  std::string currentActiveStepId_;
  // Moves on with every activation, so a search begun for a step that has
  // ended stops.
  std::uint64_t activation_ = 0;
  std::vector<platform::SignalSubscription> sceneSubscriptions_;
};

}  // namespace halvane
