/*
 * Builds the log lines and exceptions of the presenter templates, kept out of the header because
 * they don't depend on the view type.
 */
#include "corbelin/screenflow/mvp/base_screen_presenter.h"

#include <typeinfo>

#include "platform/core/color.h"
#include "platform/tasks/cancellation.h"

namespace corbelin::detail {

std::string RuntimeClassName(const IScreenPresenter& presenter) {
  // Through a reference to a polymorphic type, typeid gives the object's actual class, so messages
  // name the concrete presenter, not the base.
  return platform::ShortTypeName(typeid(presenter));
}

void LogNullParent(ILogService* logger, const std::string& screenId) {
  // The logger can be null, since a view-form presenter receives it only through Construct, after
  // construction.
  if (logger) logger->LogWithColor("The view parent of " + screenId + " is null", platform::Color::Green());
}

void ThrowWrongView(const IScreenPresenter& presenter, const std::string& viewType) {
  throw std::invalid_argument(RuntimeClassName(presenter) + " takes only a " + viewType + " view");
}

void ThrowNoView(const IScreenPresenter& presenter) {
  throw std::logic_error(RuntimeClassName(presenter) + " has no view to open");
}

void ThrowViewDestroyedWhileOpening(const IScreenPresenter& presenter) {
  // A cancellation, unlike the logic_error above, lets callers tell a view lost during the wait
  // from an open that never had one.
  throw platform::OperationCanceledError("The view of " + RuntimeClassName(presenter) +
                                         " was destroyed while it opened");
}

void WarnNoModel(ILogService* logger, const IScreenPresenter& presenter) {
  if (logger) logger->Warning(RuntimeClassName(presenter) + " don't have Model!!!");
}

}  // namespace corbelin::detail
