#include "halvane/ui/halvane_base_screen_utils.h"

#include <stdexcept>

#include "corbelin/screenflow/current_scene.h"
#include "corbelin/utilities/container/container_utils.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/analytics/plosk/button_click.h"
#include "halvane/services/halvane_sound_services.h"
#include "platform/di/di_container.h"
#include "platform/scene/game_object.h"

namespace halvane {
namespace {

std::unique_ptr<HalvaneBaseScreenUtils>& Slot() {
  static std::unique_ptr<HalvaneBaseScreenUtils> instance;
  return instance;
}

}  // namespace

bool HalvaneBaseScreenUtils::FieldInfoComparer::operator()(const FieldDescriptor* a, const FieldDescriptor* b) const {
  return a && b && a->Name == b->Name && a->DeclaringType == b->DeclaringType;
}

std::size_t HalvaneBaseScreenUtils::FieldInfoComparer::operator()(const FieldDescriptor* field) const {
  if (!field) return 0;
  std::size_t hash = std::hash<std::string>{}(field->Name);
  if (field->DeclaringType) hash ^= std::hash<std::type_index>{}(*field->DeclaringType);
  return hash;
}

HalvaneBaseScreenUtils* HalvaneBaseScreenUtils::Instance() { return Slot().get(); }

void HalvaneBaseScreenUtils::Init() {
  if (!Slot()) ReInit();
}

void HalvaneBaseScreenUtils::ReInit() {
  Slot() = std::make_unique<HalvaneBaseScreenUtils>();
  Slot()->FindServices();
}

void HalvaneBaseScreenUtils::FindServices() {
  try {
    platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
    analyticServices_ = container.TryResolve<corbelin::IAnalyticServices>();
    soundServices_ = container.TryResolve<HalvaneSoundServices>();
  } catch (const std::logic_error&) {
    // No container is alive (yet): the next click looks again.
  }
}

void HalvaneBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                               const std::vector<platform::Button*>& buttons) {
  for (platform::Button* button : buttons) {
    if (!button) continue;
    const platform::ObjectRef<platform::Button> clicked(button);
    button->OnClick().AddListener([screenName, clicked] {
      HalvaneBaseScreenUtils::Init();
      if (platform::Button* source = clicked.Get()) {
        Instance()->OnClickButton(corbelin::CurrentScene::Name + "/" + screenName, *source);
      }
    });
  }
}

void HalvaneBaseScreenUtils::OnClickButton(const std::string& screenName, const platform::Button& button) {
  if (analyticServices_.expired() || soundServices_.expired()) FindServices();
  if (std::shared_ptr<HalvaneSoundServices> sound = soundServices_.lock()) sound->PlaySoundClick();
  if (std::shared_ptr<corbelin::IAnalyticServices> analytics = analyticServices_.lock()) {
    analytics->Track(std::make_shared<plosk::ButtonClick>(screenName, button.GetGameObject().Name()));
  }
}

}  // namespace halvane
