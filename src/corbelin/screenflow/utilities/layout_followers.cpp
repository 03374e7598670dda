/*
 * Sizes a rectangle from the preferred size of something it follows. OnEnable checks the target,
 * Update compares its preferred size with lastSeen_ and calls SetDirty on a change, and the
 * rebuild that follows runs the two SetLayout methods, which compute a size, clamp it and write it
 * through SetDriven. The horizontal pass clears the tracker for both axes, so it has to come
 * before the vertical one.
 */
#include "corbelin/screenflow/utilities/layout_followers.h"

#include "platform/tasks/frame_awaiters.h"

namespace corbelin {

using platform::RectAxis;

// [SECTION] LayoutFollowerBase

LayoutFollowerBase::LayoutFollowerBase(const LayoutFollowerBase& other)
    : Behaviour(other), fitWidth(other.fitWidth), fitHeight(other.fitHeight), maxValue(other.maxValue),
      minValue(other.minValue) {}

platform::RectTransform* LayoutFollowerBase::rectTransform() {
  // The cast gives null on an object without a RectTransform; the lookup is then tried again at
  // the next call.
  if (!m_Rect) m_Rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  return m_Rect.Get();
}

void LayoutFollowerBase::OnEnable() {
  // The result is kept until the next enable, so a target assigned later is not followed before
  // then.
  isValid_ = HasTarget() && rectTransform() != nullptr;
  SetDirty();
}

void LayoutFollowerBase::OnDisable() {
  m_Tracker.Clear();
  // Marked directly, because SetDirty does nothing for a component that is not active.
  if (platform::RectTransform* own = rectTransform()) platform::LayoutRebuilder::MarkLayoutForRebuild(*own);
}

void LayoutFollowerBase::Update() {
  if (!isValid_) return;
  const glm::vec2 seen = TargetPreferred();
  // lastSeen_ starts at (-1, -1), so the first look at a target of non-negative size counts as a
  // change.
  if (seen != lastSeen_) {
    lastSeen_ = seen;
    SetDirty();
  }
}

void LayoutFollowerBase::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  platform::RectTransform* own = rectTransform();
  if (!own) return;
  if (platform::LayoutRebuilder::IsRebuildingLayout()) {
    DelayedSetDirty(own).Forget();
  } else {
    platform::LayoutRebuilder::MarkLayoutForRebuild(*own);
  }
}

platform::Task<> LayoutFollowerBase::DelayedSetDirty(platform::ObjectRef<platform::RectTransform> rect) {
  co_await platform::EndOfFrame();
  // The rectangle may be destroyed during the wait, in which case the ref gives null. No member is
  // touched after the wait, so the follower itself may be gone too.
  if (platform::RectTransform* own = rect.Get()) platform::LayoutRebuilder::MarkLayoutForRebuild(*own);
}

float LayoutFollowerBase::Clamp(float value, float minimum, float maximum) {
  // The minimum is tested first and wins over a smaller maximum: Clamp(50, 80, 60) gives 80.
  if (value < minimum) return minimum;
  if (maximum > 0.0F && value > maximum) return maximum;
  return value;
}

// Writes `value` as given, so callers clamp it first. They must also have checked isValid_, since
// the own rectangle is used without a null test.
void LayoutFollowerBase::SetDriven(RectAxis axis, float value) {
  platform::RectTransform* own = rectTransform();
  m_Tracker.Add(*this, *own,
                axis == RectAxis::Horizontal ? platform::DrivenTransformProperties::SizeDeltaX
                                             : platform::DrivenTransformProperties::SizeDeltaY);
  own->SetSizeWithCurrentAnchors(axis, value);
}

// [SECTION] FollowLayoutElementPreferredSize

const platform::ILayoutElement* FollowLayoutElementPreferredSize::Element() const {
  // Null both for an empty target and for a component that is no layout element; HasTarget relies
  // on this.
  return dynamic_cast<const platform::ILayoutElement*>(target.Get());
}

bool FollowLayoutElementPreferredSize::HasTarget() const { return Element() != nullptr; }

platform::RectTransform* FollowLayoutElementPreferredSize::TargetRectTransform() const {
  if (platform::RectTransform* rect = targetRectTransform.Get()) return rect;
  platform::Behaviour* followed = target.Get();
  return followed ? dynamic_cast<platform::RectTransform*>(&followed->GetTransform()) : nullptr;
}

glm::vec2 FollowLayoutElementPreferredSize::TargetPreferred() const {
  const platform::ILayoutElement* element = Element();
  return element ? glm::vec2(element->PreferredWidth(), element->PreferredHeight()) : glm::vec2(0.0F);
}

void FollowLayoutElementPreferredSize::SetLayoutHorizontal() {
  m_Tracker.Clear();
  if (!isValid_ || !fitWidth) return;
  const platform::ILayoutElement* element = Element();
  platform::RectTransform* targetRect = TargetRectTransform();
  if (!element || !targetRect) return;
  const float current = rectTransform()->SizeDelta().x;
  // Works by difference, which keeps the margin around the target: an own size of 200, a preferred
  // width of 150 and a target 100 wide give 250.
  const float width = current + element->PreferredWidth() - targetRect->GetRect().width;
  if (platform::Approximately(width, current)) return;
  SetDriven(RectAxis::Horizontal, Clamp(width, minValue.x, maxValue.x));
}

void FollowLayoutElementPreferredSize::SetLayoutVertical() {
  if (!isValid_ || !fitHeight) return;
  const platform::ILayoutElement* element = Element();
  platform::RectTransform* targetRect = TargetRectTransform();
  if (!element || !targetRect) return;
  const float current = rectTransform()->SizeDelta().y;
  // Clamped before the comparison, so a rectangle already at its maximum of 300 that wants 340 is
  // not written again.
  const float height = Clamp(current + element->PreferredHeight() - targetRect->GetRect().height, minValue.y,
                             maxValue.y);
  if (platform::Approximately(height, current)) return;
  SetDriven(RectAxis::Vertical, height);
}

// [SECTION] TextLayoutElement

glm::vec2 TextLayoutElement::TargetPreferred() const {
  const platform::Text* label = text.Get();
  return label ? glm::vec2(label->PreferredWidth(), label->PreferredHeight()) : glm::vec2(0.0F);
}

void TextLayoutElement::SetLayoutHorizontal() {
  m_Tracker.Clear();
  if (!isValid_ || !fitWidth) return;
  const platform::Text* label = text.Get();
  if (!label) return;
  const float preferred = label->PreferredWidth();
  // The label's preferred width is used as the whole width, not as a difference, so it is compared
  // with the actual rectangle.
  if (platform::Approximately(preferred, rectTransform()->GetRect().width)) return;
  SetDriven(RectAxis::Horizontal, Clamp(preferred, minValue.x, maxValue.x));
}

void TextLayoutElement::SetLayoutVertical() {
  if (!isValid_ || !fitHeight) return;
  const platform::Text* label = text.Get();
  if (!label) return;
  // Written on each pass that gets here, without comparing it with the current height.
  SetDriven(RectAxis::Vertical, Clamp(label->PreferredHeight(), minValue.y, maxValue.y));
}

}  // namespace corbelin
