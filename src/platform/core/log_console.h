#pragma once
// The engine's log console: information, warning, error and exception
// entries, kept in the order they were written and never buffered. A second
// channel collects failures of fire-and-forget tasks and frame routines that
// nobody awaited, so tests can assert that nothing failed unseen.

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
  LogKind kind;
  std::string text;
};

class LogConsole {
 public:
  // The one console of the process.
  static LogConsole& Instance();

  void Info(std::string text);
  void Warning(std::string text);
  void Error(std::string text);
  // An exception entry: the exception's type-erased message.
  void Exception(const std::exception_ptr& error);

  // A failure that no caller will ever see (an un-awaited task, a routine).
  // It is written as an exception entry too.
  void ReportUnhandled(const std::exception_ptr& error);

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Unhandled() const;
  void Clear();

  // Every entry is also written to stderr as it happens when echo is on.
  void SetEcho(bool echo);
  // An optional observer called for every entry (after it is recorded).
  void SetObserver(std::function<void(const LogEntry&)> observer);

 private:
  void Write(LogKind kind, std::string text);

  mutable std::mutex mutex_;  // fires may come from worker threads
  std::vector<LogEntry> entries_;
  std::vector<std::string> unhandled_;
  bool echo_ = false;
  std::function<void(const LogEntry&)> observer_;
};

}  // namespace platform
