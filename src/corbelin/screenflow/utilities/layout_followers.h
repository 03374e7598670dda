#pragma once
// Size followers: a rectangle that follows a layout group's preferred size
// (FollowLayoutElementPreferredSize) or a text label's preferred size
// (TextLayoutElement), on the axes chosen, within bounds (a bound of 0 or
// less means none). Both are layout self-controllers: the layout rebuild of
// their own rectangle sets its width, then its height.
//
// They mark their rectangle for a rebuild when enabled, when asked
// (SetDirty), and when what they follow has changed its preferred size
// since they last looked (checked every frame); during a rebuild pass the
// mark waits for the end of the frame. Disabled, they stop driving the size.

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace corbelin {

class LayoutFollowerBase : public platform::Behaviour, public platform::ILayoutSelfController {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  // Upper bound per axis; 0 or less means none.
  glm::vec2 maxValue{0.0F, 0.0F};
  glm::vec2 minValue{0.0F, 0.0F};

  // Marks the own rectangle for a layout rebuild (at the end of the frame
  // when a rebuild is running); nothing when not active.
  void SetDirty();
  // Waits for the end of the frame, then marks `rectTransform` for a rebuild.
  platform::Task<> DelayedSetDirty(platform::ObjectRef<platform::RectTransform> rectTransform);
  platform::RectTransform* rectTransform();
  bool IsValid() const { return isValid_; }

 protected:
  LayoutFollowerBase() = default;
  LayoutFollowerBase(const LayoutFollowerBase& other);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Whether a target is set; worked out when enabled.
  virtual bool HasTarget() const = 0;
  // The preferred size followed now.
  virtual glm::vec2 TargetPreferred() const = 0;
  // Sets the own size on `axis` to `value` clamped, marking it driven.
  void SetDriven(platform::RectAxis axis, float value);
  static float Clamp(float value, float minimum, float maximum);

  bool isValid_ = false;
  platform::DrivenRectTransformTracker m_Tracker;
  platform::ObjectRef<platform::RectTransform> m_Rect;
  glm::vec2 lastSeen_{-1.0F, -1.0F};
};

class FollowLayoutElementPreferredSize : public platform::Cloneable<FollowLayoutElementPreferredSize, LayoutFollowerBase> {
 public:
  // The element followed (a layout group, or another ILayoutElement component).
  platform::ObjectRef<platform::Behaviour> target;
  // The target's rectangle; the rect transform of the target's own object
  // when not set.
  platform::ObjectRef<platform::RectTransform> targetRectTransform;

  platform::RectTransform* TargetRectTransform() const;
  // The own width grows or shrinks by as much as the target's content is
  // wider or narrower than the target.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  bool HasTarget() const override;
  glm::vec2 TargetPreferred() const override;

 private:
  const platform::ILayoutElement* Element() const;
};

class TextLayoutElement : public platform::Cloneable<TextLayoutElement, LayoutFollowerBase> {
 public:
  platform::ObjectRef<platform::Text> text;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  bool HasTarget() const override { return static_cast<bool>(text); }
  glm::vec2 TargetPreferred() const override;
};

}  // namespace corbelin
