#pragma once
// What a simulated SDK was asked to do, in order, so that a test or a person
// can see it: one line per call, "ShowBanner(banner-unit)". Secrets given to
// an SDK (keys) are never part of a line. With echo on, every line is also
// written to the log console as "<sdk>: <line>".

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

class SdkCallLog {
 public:
  // The latest calls kept; older ones are forgotten so a long run stays small.
  static constexpr std::size_t kMaxKept = 10000;

  explicit SdkCallLog(std::string sdkName) : sdkName_(std::move(sdkName)) {}

  void Add(std::string line);

  // Oldest first.
  std::vector<std::string> Lines() const { return {lines_.begin(), lines_.end()}; }
  // Calls whose line starts with `prefix` ("ShowBanner(" or "ShowBanner").
  int Count(std::string_view prefix) const;
  void Clear() { lines_.clear(); }

  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::string sdkName_;
  std::deque<std::string> lines_;
  bool echo_ = false;
};

}  // namespace platform::sdk
