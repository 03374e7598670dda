#pragma once
// ILogService over the engine's log console. Holds no state, so one
// instance serves the whole app and any thread may call it.

#include "corbelin/utilities/log/i_log_service.h"

namespace corbelin {

class LogService : public ILogService {
 public:
  void Log(const std::string& logContent, LogLevel logLevel) override;
  void LogWithColor(const std::string& logContent, std::optional<platform::Color> c) override;
  void Warning(const std::string& logContent) override;
  void Error(const std::string& logContent) override;
  void Exception(const std::exception_ptr& exception) override;
  void Exception(const std::exception_ptr& exception, const std::string& message) override;

  // Writes "--Init Log service!--" at level LOG.
  void Init();

  // The colour tag LogWithColor writes: each channel times 255, truncated
  // toward zero, low eight bits kept (so a channel above 1.0 wraps); a
  // channel that is not a finite number gives 00. Alpha is ignored.
  static std::string ColorTag(const std::string& logContent, std::optional<platform::Color> c);
};

}  // namespace corbelin
