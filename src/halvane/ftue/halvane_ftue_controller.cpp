/*
 * Runs the overlay for one tutorial step at a time. DoActiveFTUE records the step and starts
 * HighLight, which searches with FindButton, lifts the button it finds, wires the click and places
 * the hand; DoDeactiveFTUE undoes this. A click only fires a signal with the button's name and the
 * step's id, and the step runs on until DoDeactiveFTUE is called. The counter activation_ ties a
 * waiting search to its step. Construct must have run before a step starts, since the step table
 * and the bus come from there.
 */
#include "halvane/ftue/halvane_ftue_controller.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/ftue/ftue_signals.h"
#include "halvane/ftue/halvane_ftue_control_element.h"
#include "platform/di/di_container.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/canvas.h"

namespace halvane {

namespace {

// glm builds a quaternion from Euler angles in radians, while the callers here hold degrees.
glm::quat EulerDegrees(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

// The open presenter of the class named `className` in the current scene, or
// null.
std::shared_ptr<corbelin::IScreenPresenter> OpenPresenterNamed(const std::string& className) {
  std::shared_ptr<corbelin::ScreenManager> manager;
  try {
    manager = corbelin::ContainerUtils::GetCurrentContainer().TryResolve<corbelin::ScreenManager>();
  } catch (const std::logic_error&) {
    return nullptr;  // no container alive
  }
  if (!manager) return nullptr;
  for (const std::shared_ptr<corbelin::IScreenPresenter>& presenter : manager->ActiveScreens()) {
    if (presenter && corbelin::detail::RuntimeClassName(*presenter) == className) return presenter;
  }
  return nullptr;
}

// Gives the first button in the subtree with exactly this name. A null `under` gives null, which
// HighLight treats as "not there yet" and tries again.
platform::Button* ButtonNamed(const platform::Transform* under, const std::string& name) {
  if (!under) return nullptr;
  for (platform::Button* button : under->GetGameObject().GetComponentsInChildren<platform::Button>()) {
    if (button->GetGameObject().Name() == name) return button;
  }
  return nullptr;
}

}  // namespace

// The fields are listed by hand: a new template field has to be added here and in Awake, or a copy
// starts without it or is not re-aimed.
HalvaneFTUEController::HalvaneFTUEController(const HalvaneFTUEController& other)
    : Cloneable(other),
      btnCompleteStep(other.btnCompleteStep),
      hand(other.hand),
      rotateHand(other.rotateHand),
      iconHand(other.iconHand) {}

HalvaneFTUEController::~HalvaneFTUEController() = default;

void HalvaneFTUEController::Awake() {
  const platform::GameObject& self = GetGameObject();
  btnCompleteStep = corbelin::ReaimAtCopy(btnCompleteStep, self);
  hand = corbelin::ReaimAtCopy(hand, self);
  rotateHand = corbelin::ReaimAtCopy(rotateHand, self);
  iconHand = corbelin::ReaimAtCopy(iconHand, self);
  // The overlay outlives scenes: it rests under a holder of its own that
  // scene loads keep.
  platform::GameObject& origin = platform::GameObject::Create("FTUEOverlayOrigin");
  platform::SceneManager::Require().DontDestroyOnLoad(origin);
  originPath_ = &origin.GetTransform();
  MoveToOrigin();
}

void HalvaneFTUEController::Construct(std::shared_ptr<corbelin::IScreenManager> screenManager,
                                      std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint) {
  screenManager_ = std::move(screenManager);
  signalBus_ = std::move(signalBus);
  ftueBlueprint_ = std::move(ftueBlueprint);
  // Dropping earlier subscriptions keeps a second Construct from handling each scene signal twice.
  sceneSubscriptions_.clear();
  sceneSubscriptions_.push_back(
      signalBus_->Subscribe<corbelin::StartLoadingNewSceneSignal>([this] { MoveToOrigin(); }));
  sceneSubscriptions_.push_back(
      signalBus_->Subscribe<corbelin::FinishLoadingNewSceneSignal>([this] { MoveToOverlayRoot(); }));
}

void HalvaneFTUEController::MoveToOrigin() {
  platform::Transform& self = GetTransform();
  self.SetParent(originPath_.Get(), false);
  self.SetLocalPosition(glm::vec3(0.0F));
  GetGameObject().SetActive(false);
}

void HalvaneFTUEController::MoveToOverlayRoot() {
  platform::Transform& self = GetTransform();
  self.SetParent(screenManager_ ? screenManager_->CurrentOverlayRoot() : nullptr, false);
  self.SetAsLastSibling();
}

void HalvaneFTUEController::DoActiveFTUE(
    const std::string& stepId, const std::unordered_set<platform::ObjectRef<platform::GameObject>>& disableObjectSet) {
  // Looked up before any state changes, so an unknown id throws with the previous step still the
  // running one.
  const HalvaneFTUERecord& step = ftueBlueprint_->GetDataById(stepId);
  currentActiveStepId_ = stepId;
  for (const platform::ObjectRef<platform::GameObject>& object : disableObjectSet) {
    if (platform::GameObject* shown = object.Get()) shown->SetActive(true);
  }
  // The new number makes a search still waiting for an earlier step end at its next check.
  HighLight(step, ++activation_).Forget();
}

void HalvaneFTUEController::DoDeactiveFTUE(const std::string& stepId) {
  if (stepId.empty() || stepId != currentActiveStepId_) return;
  currentActiveStepId_.clear();
  // Comes before the early return below, so a step with an empty path also ends properly;
  // HighLight showed nothing for it, and there is nothing to take down.
  ++activation_;
  if (ftueBlueprint_->GetDataById(stepId).HighLightPath.empty()) return;
  GetGameObject().SetActive(false);
  disposables_.clear();
  // PlaceHand hung the hand under the button. Hiding the overlay would not hide it there, so it is
  // brought back.
  if (platform::RectTransform* pointer = hand.Get()) pointer->SetParent(&GetTransform(), false);
  ForgetHighLightButton();
}

void HalvaneFTUEController::ForgetHighLightButton() {
  if (platform::Button* button = highLightButtonTransform_.Get()) {
    HalvaneFTUEControlElement::Remove(button->GetGameObject());
  }
  highLightButtonTransform_ = nullptr;
}

// `step` is taken by value because the coroutine can still be waiting after the caller's reference
// has ended.
platform::Task<> HalvaneFTUEController::HighLight(HalvaneFTUERecord step, std::uint64_t activation) {
  if (step.HighLightPath.empty()) co_return;
  const platform::ObjectRef<HalvaneFTUEController> self(this);
  GetGameObject().SetActive(true);
  ForgetHighLightButton();

  platform::Button* button = FindButton(step.HighLightPath);
  while (!button) {
    co_await platform::EndOfFrame();
    // `self` is tested first: the controller may be destroyed during the wait, and then
    // activation_ must not be read.
    if (!self || activation != activation_) co_return;
    button = FindButton(step.HighLightPath);
  }

  platform::Button* complete = btnCompleteStep.Get();
  // Without this, a tap would also report earlier steps whose listeners were added to the same
  // button.
  if (complete) complete->OnClick().RemoveAllListeners();
  disposables_.clear();
  HalvaneFTUEControlElement::AddTo(button->GetGameObject());
  highLightButtonTransform_ = button;
  // One source reports the click. With ButtonCanClick the full-screen button is hidden and the
  // highlighted button is listened to; otherwise the full-screen button is shown and takes the
  // tap.
  if (complete) complete->GetGameObject().SetActive(!step.ButtonCanClick);

  const platform::ObjectRef<platform::Button> target(button);
  // Captures the bus, a checked reference and the id, but not the controller. If the button is
  // gone when the click comes, its name is sent as an empty string.
  auto fireClick = [signalBus = signalBus_, target, stepId = step.Id] {
    const std::string buttonId = target ? target->GetGameObject().Name() : std::string();
    signalBus->Fire(FTUEButtonClickSignal(buttonId, stepId));
  };
  if (!step.ButtonCanClick) {
    if (complete) complete->OnClick().AddListener(fireClick);
  } else {
    disposables_.push_back(button->OnClick().Subscribe(fireClick));
  }
  PlaceHand(*button, step);
}

// Without a bar, the whole path is a button name on the current top screen. With one, the first
// part is the place and the second the name. "RootUICanvas|Play" has its only bar at 12, so the
// name is the rest, "Play". In "Shop|Buy|x" the bars are at 4 and 8, so the name is 3 characters
// from 5, "Buy", and what follows is ignored.
platform::Button* HalvaneFTUEController::FindButton(const std::string& highLightPath) const {
  const std::size_t bar = highLightPath.find('|');
  if (bar == std::string::npos) {
    const std::shared_ptr<corbelin::IScreenPresenter>& top = screenManager_->CurrentActiveScreen().Value();
    return top ? ButtonNamed(top->CurrentTransform(), highLightPath) : nullptr;
  }
  const std::string place = highLightPath.substr(0, bar);
  const std::size_t end = highLightPath.find('|', bar + 1);
  const std::string name = highLightPath.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
  if (place == ROOT_UI_LOCATION) {
    corbelin::RootUICanvas* canvas = screenManager_->RootUICanvas().Get();
    return canvas ? ButtonNamed(&canvas->GetTransform(), name) : nullptr;
  }
  const std::shared_ptr<corbelin::IScreenPresenter> presenter = OpenPresenterNamed(place);
  return presenter ? ButtonNamed(presenter->CurrentTransform(), name) : nullptr;
}

float HalvaneFTUEController::HandAngleOf(const std::string& handAnchor) {
  static constexpr std::pair<const char*, float> kAngles[] = {
      {"Bottom", 0.0F},    {"BottomLeft", -45.0F}, {"Left", -90.0F},   {"TopLeft", -135.0F},
      {"Top", -180.0F},    {"TopRight", -225.0F},  {"Right", -270.0F}, {"BottomRight", -315.0F}};
  for (const auto& [anchor, angle] : kAngles) {
    if (handAnchor == anchor) return angle;
  }
  return 0.0F;
}

void HalvaneFTUEController::PlaceHand(platform::Button& button, const HalvaneFTUERecord& step) {
  if (platform::RectTransform* pointer = hand.Get()) {
    pointer->SetParent(&button.GetTransform(), true);
    // The hand kept its world placement when it changed parent, so position and scale are reset to
    // follow the button's own.
    pointer->SetLocalPosition(glm::vec3(0.0F));
    pointer->SetLocalScale(glm::vec3(1.0F));
    if (auto* canvas = pointer->GetGameObject().GetComponent<platform::Canvas>()) {
      canvas->SetSortingLayerName(HalvaneFTUEControlElement::CanvasSortingLayerName);
    }
    pointer->SetAnchoredPosition(glm::vec2(0.0F));
    pointer->SetSizeDelta(step.HandSizeDelta);
  }
  if (platform::RectTransform* icon = iconHand.Get()) {
    // The offset is (1, 1 + Radius): a Radius of 30 puts the icon at (1, 31).
    icon->SetAnchoredPosition(glm::vec2(1.0F, 1.0F) + glm::vec2(0.0F, step.Radius));
  }
  if (platform::RectTransform* rotate = rotateHand.Get()) {
    rotate->SetLocalRotation(EulerDegrees(glm::vec3(0.0F, 0.0F, HandAngleOf(step.HandAnchor))));
  }
  if (platform::RectTransform* icon = iconHand.Get()) icon->SetLocalRotation(EulerDegrees(step.HandRotation));
}

}  // namespace halvane
