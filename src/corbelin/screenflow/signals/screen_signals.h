#pragma once
// The screen-flow signals. The screen manager keeps its stack from the show
// and close signals; other services listen to the same ones.

#include <memory>

#include "corbelin/screenflow/mvp/screen_presenter.h"

namespace corbelin {

struct ScreenType;

// A presenter has just opened (before its intro); it becomes the active screen.
struct ScreenShowSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// A presenter's view has closed (for a popup after PopupHiddenSignal).
struct ScreenCloseSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// Right after a popup's ScreenShowSignal.
struct PopupShowedSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// A popup closed (before its ScreenCloseSignal) or was hidden.
struct PopupHiddenSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// Declared; nothing fires it.
struct ScreenHideSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// A presenter whose view object was destroyed; the screen manager forgets it.
struct ScreenSelfDestroyedSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// Exists for callers; not declared on the bus.
struct ForceDestroyScreenSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
};
// Declared; nothing fires it. The screen manager hides the previous screen.
struct PopupBlurBgShowedSignal {};

// A presenter bound to a view already placed in the scene announces itself.
// PresenterType names its class (for its screen metadata); For<T> fills it.
struct ManualInitScreenSignal {
  std::shared_ptr<IScreenPresenter> ScreenPresenter;
  bool IncludingBindData = false;
  const ScreenType* PresenterType = nullptr;

  template <class T>
  static ManualInitScreenSignal For(std::shared_ptr<T> presenter, bool includingBindData);
};

}  // namespace corbelin
