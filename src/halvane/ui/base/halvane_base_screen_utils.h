#pragma once
// HalvaneBaseScreenUtils: the process-wide helper that wires the buttons of
// every template and game screen: each click plays the click sound and
// tracks a ButtonClick event naming the scene, the screen and the button
// ("1.MainScene/HomeScreenView", "BtnPlay"). The scene is read when the
// button is clicked, so after a scene change the same screen's clicks carry
// the new scene's name.
//
// The instance is made by the first template base presenter and lives for
// the process; it finds the analytics service and the template sound
// service in the current container, and looks them up again when the ones
// it found are gone (a container torn down and built again).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/services/sound/halvane_sound_services.h"
#include "platform/ui/button.h"

namespace halvane {

class HalvaneBaseScreenUtils {
 public:
  // A member field as reflection would describe it: its name and, when
  // known, the class that declares it.
  struct FieldDescriptor {
    std::string Name;
    std::optional<std::type_index> DeclaringType;
  };
  // Equal when both are present with the same name and declaring type; the
  // hash is the name's, xor the declaring type's when there is one.
  struct FieldInfoComparer {
    bool operator()(const FieldDescriptor* a, const FieldDescriptor* b) const;
    std::size_t operator()(const FieldDescriptor* field) const;
  };

  // The one instance; null until the first Init.
  static HalvaneBaseScreenUtils* Instance();
  // Makes the instance when there is none.
  static void Init();
  // Always replaces the instance, finding both services again.
  static void ReInit();
  // No instance, for tests.
  static void ResetForTests();

  // Adds to each button's click one listener (existing ones stay) that calls
  // OnClickButton(current scene + "/" + screenName, button).
  void BindOnClickButton(const std::string& screenName, const std::vector<platform::Button*>& buttons);
  // Plays the click sound, then tracks ButtonClick {screen_name, name of the
  // button's object}.
  void OnClickButton(const std::string& screenName, const platform::Button& button);

  HalvaneBaseScreenUtils(const HalvaneBaseScreenUtils&) = delete;
  HalvaneBaseScreenUtils& operator=(const HalvaneBaseScreenUtils&) = delete;

 private:
  HalvaneBaseScreenUtils();
  void FindServices();

  std::weak_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::weak_ptr<HalvaneSoundServices> soundServices_;
};

namespace detail {
// The short class name of `view`'s runtime type and every button on an
// active object of its hierarchy, handed to BindOnClickButton.
void BindTemplateButtons(const platform::Component& view);
}  // namespace detail

}  // namespace halvane
