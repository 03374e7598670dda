/*
 * Records log entries under one mutex and passes each on to stderr, when echo is on, and to an
 * observer. The public logging calls all end in Write, which does the recording. Unhandled
 * failures go into a second list first and then through Write as well, so they show up in both.
 */
#include "platform/core/log_console.h"

#include <cstdio>

#include "platform/core/exception_text.h"

namespace platform {

LogConsole& LogConsole::Instance() {
  static LogConsole console;
  return console;
}

void LogConsole::Info(std::string text) { Write(LogKind::Info, std::move(text)); }
void LogConsole::Warning(std::string text) { Write(LogKind::Warning, std::move(text)); }
void LogConsole::Error(std::string text) { Write(LogKind::Error, std::move(text)); }
void LogConsole::Exception(const std::exception_ptr& error) {
  Write(LogKind::Exception, DescribeException(error));
}

void LogConsole::ReportUnhandled(const std::exception_ptr& error) {
  std::string text = DescribeException(error);
  {
    // This lock must end before Write is called: Write locks the same mutex, which is not
    // recursive.
    std::lock_guard lock(mutex_);
    unhandled_.push_back(text);
  }
  Write(LogKind::Exception, "Unhandled: " + text);
}

std::vector<LogEntry> LogConsole::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogConsole::Unhandled() const {
  std::lock_guard lock(mutex_);
  return unhandled_;
}

// Echo and the observer are settings, not records, and stay as they are.
void LogConsole::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  unhandled_.clear();
}

void LogConsole::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void LogConsole::SetObserver(std::function<void(const LogEntry&)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void LogConsole::Write(LogKind kind, std::string text) {
  std::function<void(const LogEntry&)> observer;
  LogEntry entry{kind, std::move(text)};
  {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
    if (echo_) {
      // Indexed by the numeric value of LogKind, so the prefixes must keep the order of that
      // enumeration.
      static constexpr const char* kPrefix[] = {"", "[warning] ", "[error] ", "[exception] "};
      std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(kind)], entry.text.c_str());
      std::fflush(stderr);
    }
    // Copied under the lock but called after it is released, so an observer may itself use the
    // console without a deadlock. One that logs for every entry would call itself without end.
    observer = observer_;
  }
  if (observer) observer(entry);
}

}  // namespace platform
