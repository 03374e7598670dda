#include "platform/ui/scroll_list/scroll_list_params.h"

#include <stdexcept>

namespace platform {

void BaseParams::InitIfNeeded(IScrollListAdapter&) { initialized_ = true; }

void BaseParams::AssertValidWidthHeight(const GameObject& itemTemplate) {
  const auto* rect = dynamic_cast<const RectTransform*>(&itemTemplate.GetTransform());
  if (!rect) throw std::invalid_argument("The item template " + itemTemplate.Name() + " has no rect transform");
  const Rect r = rect->GetRect();
  if (!(r.width > 0.0F) || !(r.height > 0.0F)) {
    throw std::invalid_argument("The item template " + itemTemplate.Name() + " has no usable width or height");
  }
}

}  // namespace platform
