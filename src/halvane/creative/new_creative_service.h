#pragma once
// Creative (advertising video) recording tools. NewCreativeService hides and
// shows the whole interface on a triple tap: presses of the primary pointer
// button are gathered into groups that close 250 ms after their last press,
// and a closed group of three or more presses flips the root UI canvas. A
// press counts once, however many physics steps its frame runs.
// CreativeSelectLevelView jumps to a typed level number; it switches itself
// off whenever it is switched on, so it acts only where a build keeps it on.
// NewCreativeServiceInstaller binds nothing: a scene that records creatives
// binds the service itself.

#include <cstdint>
#include <memory>

#include "platform/di/installer.h"
#include "platform/di/lifecycle.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace halvane {

struct ChangeLevelCreativeSignal {
  explicit ChangeLevelCreativeSignal(int level) : level_(level) {}
  int Level() const { return level_; }

 private:
  int level_;
};

class NewCreativeService : public platform::IInitializable {
 public:
  static constexpr double kGroupWindowSeconds = 0.25;
  using Interfaces = platform::Contracts<platform::IInitializable>;

  bool EnableTripleTap = true;

  void Initialize() override;
  // Inverts the enabled flag of the first canvas on or below the scene's
  // root UI canvas; nothing without either.
  void OnTripleClick();
  void DisableTripleTapAction() { EnableTripleTap = false; }

 private:
  void OnPhysicsStep();
  void OnFrame();

  platform::Subscription physicsSteps_;
  platform::Subscription frames_;
  std::int64_t lastPressFrame_ = -1;
  double lastPressTime_ = 0;
  int pressesInGroup_ = 0;
};

class NewCreativeServiceInstaller : public platform::Installer {
 public:
  void InstallBindings() override {}
};

class CreativeSelectLevelView : public platform::Cloneable<CreativeSelectLevelView> {
 public:
  CreativeSelectLevelView() = default;
  // A copy takes the references, not the click subscription.
  CreativeSelectLevelView(const CreativeSelectLevelView& other)
      : Cloneable(other), inputField(other.inputField), btnSubmit(other.btnSubmit) {}

  platform::ObjectRef<platform::InputField> inputField;
  platform::ObjectRef<platform::Button> btnSubmit;

  // A whole number selects that level (and saves) and fires
  // ChangeLevelCreativeSignal; any other text does nothing.
  void OnSubmit();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Subscription submit_;
};

}  // namespace halvane
