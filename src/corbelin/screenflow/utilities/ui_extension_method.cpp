/*
 * Holds the helpers that need no template parameters: one logs a failed Add, the others work
 * directly on the components or boxes passed in. They keep no state between calls, so their order
 * does not matter.
 */
#include "corbelin/screenflow/utilities/ui_extension_method.h"

#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/ui/button.h"

namespace corbelin::ui {

void detail::ReportAddFailure(const std::string& presenter, const std::exception_ptr& error) {
  platform::LogConsole::Instance().Error("ExtensionMethod.Add " + presenter + ": " +
                                         platform::DescribeException(error));
}

void ExtensionMethod::OnRemoveButtonListener(const platform::Component& view) {
  for (platform::Button* button : view.GetGameObject().GetComponentsInChildren<platform::Button>(false)) {
    button->OnClick().RemoveAllListeners();
  }
}

bool ExtensionMethod::CheckObjectOnBound(const BaseView&, const platform::Bounds& bounds, const platform::Bounds& g) {
  const glm::vec3 aMin = bounds.Min();
  const glm::vec3 aMax = bounds.Max();
  const glm::vec3 bMin = g.Min();
  const glm::vec3 bMax = g.Max();
  for (int axis = 0; axis < 3; ++axis) {
    // One separated axis settles it. On a single axis, 0 to 1 against 1 to 2 touches and passes,
    // while 0 to 1 against 1.5 to 2 returns false.
    if (!(aMin[axis] <= bMax[axis] && aMax[axis] >= bMin[axis])) return false;
  }
  return true;
}

void ExtensionMethod::FillChildWidthWithParentWidth(const IUIPresenter&, platform::RectTransform& childRect,
                                                    const platform::RectTransform& parentRect) {
  childRect.SetSizeDelta({parentRect.GetRect().width, childRect.SizeDelta().y});
}

}  // namespace corbelin::ui
