#include "corbelin/utilities/user_data/save_change.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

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

platform::Task<> ReportWhenSaved(platform::Task<> saving, std::shared_ptr<ILogService> log, std::string what) {
  try {
    co_await saving;
  } catch (...) {
    ReportUnsavedChange(log, what, std::current_exception());
  }
}

void SaveChangedRecords(const std::shared_ptr<IHandleUserDataServices>& store, const std::shared_ptr<ILogService>& log,
                        std::string_view what) {
  try {
    platform::Task<> saving = store->SaveChanged();
    if (saving.IsDone()) {
      saving.Result();
      return;
    }
    ReportWhenSaved(std::move(saving), log, std::string(what)).Forget();
  } catch (...) {
    ReportUnsavedChange(log, what, std::current_exception());
  }
}

// A store that owes a flush to the open scopes. Held weakly: a store that
// goes away before the scope ends has nothing left to write.
struct OwedSaveChange {
  std::weak_ptr<IHandleUserDataServices> store;
  std::shared_ptr<ILogService> log;
};

struct SaveChangeGrouping {
  int depth = 0;
  std::vector<OwedSaveChange> owed;
};

SaveChangeGrouping& ThreadSaveChangeGrouping() {
  thread_local SaveChangeGrouping grouping;
  return grouping;
}

void NoteOwedSaveChange(const std::shared_ptr<IHandleUserDataServices>& store,
                        const std::shared_ptr<ILogService>& log) {
  std::vector<OwedSaveChange>& owed = ThreadSaveChangeGrouping().owed;
  for (OwedSaveChange& entry : owed) {
    if (entry.store.lock() == store) {
      if (!entry.log) entry.log = log;
      return;
    }
  }
  owed.push_back(OwedSaveChange{store, log});
}

}  // namespace

void SaveChangeNow(const std::shared_ptr<IHandleUserDataServices>& store, const std::shared_ptr<ILogService>& log,
                   std::string_view what) {
  if (!store) return;
  if (ThreadSaveChangeGrouping().depth > 0) {
    try {
      NoteOwedSaveChange(store, log);
      return;
    } catch (...) {
      // Could not note it: written now rather than not at all.
    }
  }
  SaveChangedRecords(store, log, what);
}

SaveChangeScope::SaveChangeScope(std::string what) : what_(std::move(what)) { ++ThreadSaveChangeGrouping().depth; }

SaveChangeScope::~SaveChangeScope() {
  SaveChangeGrouping& grouping = ThreadSaveChangeGrouping();
  if (--grouping.depth > 0) return;
  // Taken out first: a flush that opens a scope of its own starts afresh.
  std::vector<OwedSaveChange> owed = std::move(grouping.owed);
  grouping.owed.clear();
  for (const OwedSaveChange& entry : owed) {
    if (const std::shared_ptr<IHandleUserDataServices> store = entry.store.lock()) {
      SaveChangedRecords(store, entry.log, what_);
    }
  }
}

bool SaveChangeScope::IsOpen() { return ThreadSaveChangeGrouping().depth > 0; }

}  // namespace corbelin
