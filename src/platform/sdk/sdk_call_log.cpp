/*
 * Appends call lines to a bounded queue, echoing them when asked, and counts them by prefix.
 */
#include "platform/sdk/sdk_call_log.h"

#include <algorithm>
#include <utility>

#include "platform/core/log_console.h"

namespace platform::sdk {

void SdkCallLog::Add(std::string line) {
  if (echo_) LogConsole::Instance().Info(sdkName_ + ": " + line);
  // At 10000 lines the oldest is dropped first, so Count sees only calls still kept.
  if (lines_.size() == kMaxKept) lines_.pop_front();
  lines_.push_back(std::move(line));
}

int SdkCallLog::Count(std::string_view prefix) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [prefix](const std::string& line) {
    return std::string_view(line).substr(0, prefix.size()) == prefix;
  }));
}

}  // namespace platform::sdk
