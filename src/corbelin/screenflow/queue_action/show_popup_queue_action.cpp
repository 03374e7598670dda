/*
 * Non-template helpers of ShowPopupQueueAction: one logs a failed popup under its action id, the
 * other throws the runtime_error that the action's coroutine catches and hands to the first.
 */
#include "corbelin/screenflow/queue_action/show_popup_queue_action.h"

#include <stdexcept>

#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"

namespace corbelin::detail {

void ReportPopupActionFailure(const std::string& actionId, const std::exception_ptr& error) {
  platform::LogConsole::Instance().Error("ShowPopupQueueAction " + actionId + ": " +
                                         platform::DescribeException(error));
}

void ThrowNoPopupPresenter(const std::string& presenterType) {
  throw std::runtime_error("The " + presenterType + " screen could not be opened");
}

}  // namespace corbelin::detail
