#pragma once
// The click feedback of every template and game screen: each button of a
// view, once its presenter's view is ready, plays the template click sound
// and tracks a ButtonClick event naming "<scene>/<view class>" (the scene as
// it is at the click) and the button object's name. One instance per
// process; the template base presenters create it.
//
// The sound and analytics services come from the current container; they
// are looked up again whenever the ones found last have gone (a new project
// container), and a click without them still reaches the other.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/ui/button.h"

namespace corbelin {
class IAnalyticServices;
}

namespace halvane {

class HalvaneSoundServices;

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
  // Creates the instance when there is none.
  static void Init();
  // Replaces the instance with a new one that looks the services up again.
  static void ReInit();

  // Adds to each button one listener that calls OnClickButton with
  // "<current scene>/<screenName>"; the listeners already there stay.
  void BindOnClickButton(const std::string& screenName, const std::vector<platform::Button*>& buttons);
  // The click sound, then the ButtonClick event.
  void OnClickButton(const std::string& screenName, const platform::Button& button);

 private:
  void FindServices();

  std::weak_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::weak_ptr<HalvaneSoundServices> soundServices_;
};

}  // namespace halvane
