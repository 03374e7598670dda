#pragma once
// ToastController: the one short message that rises over every screen and
// then hides (the ad policy's "There is no Ads!"). A new toast replaces the
// one showing at once and starts again from its own anchor. App-wide; the
// component lives on a copy of the toast template (kTemplateKey) kept across
// scenes, whose references are set on the template and re-aimed at the
// copy when it wakes.

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace halvane {

enum class ToastPosition { Bottom = 0, Top = 1, Center = 2 };

class ToastController : public platform::Cloneable<ToastController> {
 public:
  // The asset key of the toast template.
  static constexpr const char* kTemplateKey = "ToastCanvas";
  // The local height the toast rises to, over kRiseSeconds of real time.
  static constexpr float kRiseHeight = 100.0F;
  static constexpr double kRiseSeconds = 1.0;

  ToastController() = default;
  ToastController(const ToastController&) = default;

  // Set on the template.
  platform::ObjectRef<platform::GameObject> bottomObj;
  platform::ObjectRef<platform::GameObject> topObj;
  platform::ObjectRef<platform::GameObject> centerObj;
  platform::ObjectRef<platform::GameObject> toastObj;
  platform::ObjectRef<platform::Text> txtToast;

  // Shows `message` at (offsetX, offsetY) in the anchor of `position` (Top,
  // Center; Bottom for any other value), rising to kRiseHeight over one
  // second of real time, then hidden. A failure inside is ignored: a toast
  // is never worth an error.
  void ShowToast(const std::string& message, float offsetX = 0, float offsetY = 0,
                 ToastPosition position = ToastPosition::Bottom);
  // The anchor of `position` (as ShowToast picks it), or null when unset.
  platform::GameObject* GetParentObj(ToastPosition position) const;

 protected:
  void Awake() override;
};

}  // namespace halvane
