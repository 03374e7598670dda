#pragma once
// The two marker contracts of the view/presenter pairs: every view is an
// IUIView, every presenter an IUIPresenter that is handed its view once.

namespace corbelin {

class IUIView {
 public:
  virtual ~IUIView() = default;
};

class IUIPresenter {
 public:
  virtual ~IUIPresenter() = default;
  // Binds the presenter to `viewInstance` (a view of the presenter's own view
  // type; another type is refused).
  virtual void SetView(IUIView* viewInstance) = 0;
};

}  // namespace corbelin
