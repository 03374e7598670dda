/*
 * Attaches click listeners to buttons and, on a click, plays a sound and tracks an event through
 * services found in the container. BindTemplateButtons gathers a view's buttons and hands them to
 * the single instance kept in Slot. The listeners fetch that instance again on each click, so it
 * can be replaced while the buttons stay wired. Services are held weakly, so this helper does not
 * keep them alive between clicks.
 */
#include "halvane/ui/base/halvane_base_screen_utils.h"

#include <typeinfo>
#include <utility>

#include "corbelin/screenflow/current_scene.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/analytics/events/plosk_events.h"
#include "platform/di/type_name.h"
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

// The new object is built, services looked up included, before reset destroys the old one.
void HalvaneBaseScreenUtils::ReInit() { Slot().reset(new HalvaneBaseScreenUtils()); }

void HalvaneBaseScreenUtils::ResetForTests() { Slot().reset(); }

HalvaneBaseScreenUtils::HalvaneBaseScreenUtils() { FindServices(); }

void HalvaneBaseScreenUtils::FindServices() {
  // With no container the pointers stay as they are, and OnClickButton tries again at a later
  // click.
  if (!platform::ContainerLocator::TryCurrent()) return;
  platform::DiContainer& current = corbelin::ContainerUtils::GetCurrentContainer();
  analyticServices_ = current.TryResolve<corbelin::IAnalyticServices>();
  soundServices_ = current.TryResolve<HalvaneSoundServices>();
}

void HalvaneBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                               const std::vector<platform::Button*>& buttons) {
  for (platform::Button* button : buttons) {
    if (!button) continue;
    const platform::ObjectRef<platform::Button> clicked = button;
    // Nothing detects an earlier binding: a button bound twice plays and tracks each click twice.
    button->OnClick().AddListener([screenName, clicked] {
      HalvaneBaseScreenUtils* utils = Instance();
      const platform::Button* live = clicked.Get();
      if (utils && live) utils->OnClickButton(corbelin::CurrentScene::Name + "/" + screenName, *live);
    });
  }
}

void HalvaneBaseScreenUtils::OnClickButton(const std::string& screenName, const platform::Button& button) {
  Init();
  // An empty weak_ptr also counts as expired, so a service missing at the last lookup is sought
  // again on every click.
  if (analyticServices_.expired() || soundServices_.expired()) FindServices();
  if (auto sound = soundServices_.lock()) sound->PlaySoundClick();
  if (auto analytics = analyticServices_.lock()) {
    analytics->Track(std::make_shared<plosk_events::ButtonClick>(screenName, button.GetGameObject().Name()));
  }
}

namespace detail {

void BindTemplateButtons(const platform::Component& view) {
  HalvaneBaseScreenUtils::Init();
  HalvaneBaseScreenUtils* utils = HalvaneBaseScreenUtils::Instance();
  if (!utils) return;
  utils->BindOnClickButton(platform::ShortTypeName(typeid(view)),
                           view.GetGameObject().GetComponentsInChildren<platform::Button>(false));
}

}  // namespace detail

}  // namespace halvane
