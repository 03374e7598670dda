#include "halvane/ui/effects/halvane_choice_slider.h"

#include <stdexcept>
#include <vector>

#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/layout/layout_element_component.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace halvane {

void HalvaneChoiceSlider::Start() {
  platform::Slider* handle = slider.Get();
  if (!handle) return;
  sweepStart_ = handle->Value();
  RestartSlider();
}

void HalvaneChoiceSlider::StartSlider() { sweep_.Play(); }

void HalvaneChoiceSlider::StopSlider() { sweep_.Pause(); }

void HalvaneChoiceSlider::RestartSlider() {
  sweep_.Kill();
  platform::Slider* handle = slider.Get();
  if (!handle) return;
  const platform::ObjectRef<platform::Slider> target(handle);
  sweep_ = platform::TweenValue(sweepStart_, 1.0F, speed,
                                [target](float value) {
                                  if (platform::Slider* s = target.Get()) s->SetValue(value);
                                })
               .SetEase(platform::Ease::Linear)
               .SetLoops(-1, platform::LoopType::Yoyo)
               .SetTarget(*handle);
}

void HalvaneChoiceSlider::LateUpdate() {
  if (!OnChoiceChanged) return;
  const int choice = GetCurrentChoiceIndex();
  if (choice == lastChoiceIndex) return;
  lastChoiceIndex = choice;
  OnChoiceChanged(choice);
}

int HalvaneChoiceSlider::GetCurrentChoiceIndex() const {
  const platform::HorizontalLayoutGroup* row = layoutGroup.Get();
  const platform::Slider* handle = slider.Get();
  if (!row || !handle) return -1;
  const float spacing = row->Spacing();
  std::vector<float> widths;
  float total = 0.0F;
  for (platform::Transform* child : row->GetTransform().Children()) {
    const auto* element = child->GetGameObject().GetComponent<platform::LayoutElement>();
    if (element && element->IgnoreLayout()) continue;
    const auto* rect = dynamic_cast<const platform::RectTransform*>(child);
    if (!rect) throw std::logic_error("HalvaneChoiceSlider: the choice " + child->GetGameObject().Name() + " has no RectTransform");
    const float width = rect->GetRect().width;
    widths.push_back(width);
    total += static_cast<float>(static_cast<int>(width + spacing));
  }
  if (total == 0.0F) return -1;
  const float threshold = (total - spacing) * handle->Value();
  float running = 0.0F;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    running += widths[i] + spacing;
    if (running >= threshold) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace halvane
