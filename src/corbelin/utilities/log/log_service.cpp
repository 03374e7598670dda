/*
 * Passes each log call straight to the shared platform console. Plain, warning and error text goes
 * through one switch on the level; coloured text and exceptions bypass it, as that switch writes
 * nothing for EXCEPTION.
 */
#include "corbelin/utilities/log/log_service.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// channel * 255, truncated, reduced modulo 256 without any out-of-range
// float-to-integer conversion.
unsigned ChannelByte(float channel) {
  // 0.5 gives 127.5, cut to 127 (7F); 2.0 gives 510, which wraps to 254 (FE) rather than being
  // clamped.
  const double scaled = std::trunc(static_cast<double>(channel) * 255.0);
  // NaN and infinities become 0 here, because fmod would turn an infinity into NaN and converting
  // NaN to an integer is undefined.
  if (!std::isfinite(scaled)) return 0;
  double wrapped = std::fmod(scaled, 256.0);
  // fmod keeps the sign of its first argument: -0.5 arrives as -127 and becomes 129.
  if (wrapped < 0) wrapped += 256.0;
  return static_cast<unsigned>(wrapped);
}

}  // namespace

void LogService::Log(const std::string& logContent, LogLevel logLevel) {
  auto& console = platform::LogConsole::Instance();
  switch (logLevel) {
    case LogLevel::LOG:
      console.Info(logContent);
      return;
    case LogLevel::WARNING:
      console.Warning(logContent);
      return;
    case LogLevel::ERROR:
      console.Error(logContent);
      return;
    case LogLevel::EXCEPTION:
      return;
  }
  // Reached only by a value cast from outside the enumerators, such as 0.
  throw ArgumentOutOfRangeError("logLevel", std::to_string(static_cast<std::int32_t>(logLevel)));
}

std::string LogService::ColorTag(const std::string& logContent, std::optional<platform::Color> c) {
  const platform::Color color = c.value_or(platform::Color::White());
  // Alpha is not used. The text is an argument, not part of the format string, so braces in it
  // print unchanged.
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ChannelByte(color.r),
                     ChannelByte(color.g), ChannelByte(color.b), logContent);
}

void LogService::LogWithColor(const std::string& logContent, std::optional<platform::Color> c) {
  platform::LogConsole::Instance().Info(ColorTag(logContent, c));
}

void LogService::Warning(const std::string& logContent) { Log(logContent, LogLevel::WARNING); }

void LogService::Error(const std::string& logContent) { Log(logContent, LogLevel::ERROR); }

void LogService::Exception(const std::exception_ptr& exception) {
  platform::LogConsole::Instance().Exception(exception);
}

void LogService::Exception(const std::exception_ptr& exception, const std::string& message) {
  auto& console = platform::LogConsole::Instance();
  console.Error(message);
  console.Exception(exception);
}

void LogService::Init() { Log("--Init Log service!--", LogLevel::LOG); }

}  // namespace corbelin
