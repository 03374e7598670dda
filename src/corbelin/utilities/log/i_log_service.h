#pragma once
// The one diagnostic log every service receives by injection. Every call
// writes its console entries before it returns; nothing is buffered.

#include <exception>
#include <optional>
#include <string>

#include "corbelin/utilities/log/log_level.h"
#include "platform/core/color.h"

namespace corbelin {

class ILogService {
 public:
  virtual ~ILogService() = default;

  // LOG, WARNING, ERROR: one entry of that kind. EXCEPTION: nothing.
  // Any other level throws ArgumentOutOfRangeError for "logLevel".
  virtual void Log(const std::string& logContent, LogLevel logLevel) = 0;
  // One information entry "<color=#RRGGBB>text</color>"; no colour means white.
  virtual void LogWithColor(const std::string& logContent, std::optional<platform::Color> c) = 0;
  virtual void Warning(const std::string& logContent) = 0;
  virtual void Error(const std::string& logContent) = 0;
  // One exception entry.
  virtual void Exception(const std::exception_ptr& exception) = 0;
  // An error entry with the message, then an exception entry.
  virtual void Exception(const std::exception_ptr& exception, const std::string& message) = 0;
};

}  // namespace corbelin
