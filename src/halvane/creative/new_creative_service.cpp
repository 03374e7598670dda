/*
 * Holds two separate recording tools: a click counter that toggles the root canvas, and a view
 * that jumps to a typed level. The counter works in two stages: physics steps add presses to
 * pressesInGroup_ and stamp their time, and the per-frame callback closes the group and acts on
 * its size. The view parses its text strictly, selects the level through the data controller and
 * then announces it on the signal bus.
 */
#include "halvane/creative/new_creative_service.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/frame_streams.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace halvane {

namespace {

// A whole number as a typed number field takes it: surrounding blanks and a
// sign allowed ("+12", " 12 "), nothing else.
std::optional<int> ParseCreativeLevelText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Empty or all-blank text ends here; going on with npos would make substr throw.
  if (first == std::string_view::npos) return std::nullopt;
  // For " 12 " first is 1 and the last non-blank is 2, so the length is 2 - 1 + 1 = 2, leaving
  // "12".
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
  // therefore refused below.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int level = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, level);
  // from_chars stops at the first character that doesn't fit, so "12a" yields 12 with stop short
  // of the end. A number too large for int sets error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return level;
}

}  // namespace

// [SECTION] NewCreativeService

void NewCreativeService::Initialize() {
  // The callbacks capture this, so the subscriptions are held as members and must not outlive the
  // service.
  physicsSteps_ = platform::EveryFixedUpdate().Subscribe([this](const std::int64_t&) { OnPhysicsStep(); });
  frames_ = platform::EveryUpdate().Subscribe([this](const std::int64_t&) { OnFrame(); });
}

void NewCreativeService::OnPhysicsStep() {
  if (!platform::Input::GetMouseButtonDown(0)) return;
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  if (!loop) return;
  const platform::FrameTime& time = loop->Time();
  // When frame 100 runs two physics steps, both see the same press; the second finds 100 already
  // stored and leaves.
  if (time.frameCount == lastPressFrame_) return;
  lastPressFrame_ = time.frameCount;
  lastPressTime_ = time.unscaledTime;
  ++pressesInGroup_;
}

void NewCreativeService::OnFrame() {
  if (pressesInGroup_ == 0) return;
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  // Each press restarts the window: presses at 0.0, 0.2 and 0.4 s keep the group open until 0.65
  // s. Unscaled time keeps the window's length independent of the time scale.
  if (!loop || loop->Time().unscaledTime - lastPressTime_ < kGroupWindowSeconds) return;
  const int presses = pressesInGroup_;
  // Cleared for groups of every size, so a lone click can't count towards a later group.
  pressesInGroup_ = 0;
  if (presses > 2) OnTripleClick();
}

void NewCreativeService::OnTripleClick() {
  // The switch is tested only here; presses are still counted while it is off.
  if (!EnableTripleTap) return;
  const platform::SceneManager* scenes = platform::SceneManager::Current();
  if (!scenes) return;
  const auto* root = scenes->FindFirstObjectOfType<corbelin::RootUICanvas>();
  if (!root) return;
  auto* canvas = root->GetGameObject().GetComponentInChildren<platform::Canvas>(true);
  if (!canvas) return;
  canvas->SetEnabled(!canvas->Enabled());
}

// [SECTION] CreativeSelectLevelView

void CreativeSelectLevelView::Awake() {
  if (platform::Button* submit = btnSubmit.Get()) submit_ = submit->OnClick().Subscribe([this] { OnSubmit(); });
}

void CreativeSelectLevelView::OnEnable() { GetGameObject().SetActive(false); }

void CreativeSelectLevelView::OnSubmit() {
  const platform::InputField* field = inputField.Get();
  if (!field) return;
  const std::optional<int> parsed = ParseCreativeLevelText(field->GetText());
  if (!parsed) return;
  const int level = *parsed;
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  // Selected before the signal fires, so a listener that asks the controller already finds the new
  // level.
  container.Resolve<HalvaneLevelDataController>()->SelectLevel(level);
  container.Resolve<platform::SignalBus>()->Fire(ChangeLevelCreativeSignal(level));
}

}  // namespace halvane
