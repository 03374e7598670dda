/*
 * Starts a save of the changed records and sends a failure to a log instead of the caller. A save
 * still running is handed to a coroutine that awaits it after the caller has moved on.
 */
#include "corbelin/utilities/user_data/save_change.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

void ReportUnsavedChange(const std::shared_ptr<ILogService>& log, std::string_view what, std::exception_ptr error) {
  const std::string text =
      "The player data could not be saved after " + std::string(what) + ": " + platform::DescribeException(error);
  if (log) {
    log->Error(text);
  } else {
    platform::LogConsole::Instance().Error(text);
  }
}

// Takes its arguments by value because it can outlive the call that started it; a view of `what`
// could dangle by the time the save fails.
platform::Task<> ReportWhenSaved(platform::Task<> saving, std::shared_ptr<ILogService> log, std::string what) {
  try {
    co_await saving;
  } catch (...) {
    ReportUnsavedChange(log, what, std::current_exception());
  }
}

}  // namespace

void SaveChangeNow(const std::shared_ptr<IHandleUserDataServices>& store, const std::shared_ptr<ILogService>& log,
                   std::string_view what) {
  if (!store) return;
  try {
    platform::Task<> saving = store->SaveChanged();
    if (saving.IsDone()) {
      saving.Result();
      return;
    }
    ReportWhenSaved(std::move(saving), log, std::string(what)).Forget();
  } catch (...) {
    // Also reached when SaveChanged throws before it has returned a task.
    ReportUnsavedChange(log, what, std::current_exception());
  }
}

}  // namespace corbelin
