#pragma once
// The contracts of the UI layout system.
//
// ILayoutElement: something with a preferred size (a layout group from its
// children, a text label from its string). Values are worked out when asked.
// ILayoutController / ILayoutSelfController: components that set rectangle
// sizes when their rectangle is rebuilt (LayoutRebuilder), horizontally
// first, then vertically.

namespace platform {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float MinWidth() const { return 0.0F; }
  virtual float MinHeight() const { return 0.0F; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rectangle (a size fitter).
class ILayoutSelfController : public ILayoutController {};

// A controller that places and sizes its children (a layout group).
class ILayoutGroup : public ILayoutController {};

}  // namespace platform
