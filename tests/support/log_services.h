/*
 * Gives tests a log service that keeps its calls as lines of kind and text, to be searched
 * afterwards, and gives benchmarks one that does nothing.
 */
#pragma once
// ILogService doubles: one that records every call, for tests that check log
// lines, and one that drops everything, for benchmarks.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "platform/core/exception_text.h"

namespace test_support {

class RecordingLogService : public corbelin::ILogService {
 public:
  struct Line {
    std::string kind;  // "log", "color", "warning", "error", "exception"
    std::string text;
  };

  // The level is not kept, so a test cannot tell lines apart by it.
  void Log(const std::string& text, corbelin::LogLevel) override { lines.push_back({"log", text}); }
  void LogWithColor(const std::string& text, std::optional<platform::Color>) override {
    lines.push_back({"color", text});
  }
  void Warning(const std::string& text) override { lines.push_back({"warning", text}); }
  void Error(const std::string& text) override { lines.push_back({"error", text}); }
  void Exception(const std::exception_ptr& e) override {
    lines.push_back({"exception", platform::DescribeException(e)});
  }
  // One call leaves two lines, the message as "error" and then the exception's own text as
  // "exception", so a test that counts errors sees it too.
  void Exception(const std::exception_ptr& e, const std::string& message) override {
    lines.push_back({"error", message});
    Exception(e);
  }

  // The kind must match exactly. The texts come in the order of the calls, and a kind that was not
  // logged gives an empty list.
  std::vector<std::string> Texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.kind == kind) out.push_back(line.text);
    }
    return out;
  }
  // Finds `text` anywhere within a line, so an empty `text` matches any line of the kind.
  bool Has(const std::string& kind, const std::string& text) const {
    for (const auto& line : lines) {
      if (line.kind == kind && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Line> lines;
};

// Exceptions are not even turned into text, so a benchmark pays only for the calls and for what
// the caller builds.
class SilentLogService : public corbelin::ILogService {
 public:
  void Log(const std::string&, corbelin::LogLevel) override {}
  void LogWithColor(const std::string&, std::optional<platform::Color>) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string&) override {}
  void Exception(const std::exception_ptr&) override {}
  void Exception(const std::exception_ptr&, const std::string&) override {}
};

}  // namespace test_support
