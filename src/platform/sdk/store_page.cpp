/*
 * Records each request for a store page, logs its address and then tells the observers.
 */
#include "platform/sdk/store_page.h"

#include "platform/core/log_console.h"

namespace platform::sdk {

StorePage& StorePage::Instance() {
  static StorePage page;
  return page;
}

std::string StorePage::AddressOf(const std::string& appId) { return "market://details?id=" + appId; }

void StorePage::Open(const std::string& appId) {
  lastOpened_ = AddressOf(appId);
  ++openCount_;
  LogConsole::Instance().Info("Store page: " + lastOpened_);
  // Announced last, so an observer that reads LastOpened() or OpenCount() already sees this
  // opening.
  opened_.OnNext(lastOpened_);
}

void StorePage::ResetForTests() {
  lastOpened_.clear();
  openCount_ = 0;
}

}  // namespace platform::sdk
