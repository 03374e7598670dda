#pragma once
// A file that grows by one JSON object per line, for records a person reads
// later (what the analytics back ends would have been sent). Text that is
// not UTF-8 is written with replacement characters. A file that cannot be
// written is reported once on the log console; the caller goes on.

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace platform::sdk {

// The name of the analytics record in the app's data folder.
inline constexpr const char* kAnalyticsRecordFileName = "analytics_events.jsonl";

class JsonLinesFile {
 public:
  // An empty path writes nothing. The folder must exist; the file is
  // created with the first line.
  explicit JsonLinesFile(std::filesystem::path file = {}) : file_(std::move(file)) {}

  void Append(const nlohmann::ordered_json& line);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  bool reportedFailure_ = false;
};

}  // namespace platform::sdk
