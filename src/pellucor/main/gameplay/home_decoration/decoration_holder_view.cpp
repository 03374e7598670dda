/*
 * Swaps the object in a slot, recording the new object and its id before the callback runs, so
 * that the callback can read both back through the holder.
 */
#include "pellucor/main/gameplay/home_decoration/decoration_holder_view.h"

#include "pellucor/extensions/extension_methods.h"

namespace pellucor {

namespace {
constexpr float kPunchScale = 1.1F;
constexpr float kPunchSeconds = 0.25F;
}  // namespace

void DecorationHolderView::SetCurrentItem(platform::GameObject& item, const std::string& itemId,
                                          const std::function<void()>& onUpgrade) {
  if (platform::GameObject* shown = currentItem_.Get()) platform::Destroy(*shown);
  currentItem_ = &item;
  currentItemId_ = itemId;
  item.GetTransform().SetParent(&GetTransform(), false);
  // An empty id still replaces the object, but without the callback or the punch.
  if (currentItemId_.empty()) return;
  if (onUpgrade) onUpgrade();
  ExtensionMethods::PlayPunchScaleAnimation(item.GetTransform(), kPunchScale, kPunchSeconds, platform::Ease::Linear);
}

}  // namespace pellucor
