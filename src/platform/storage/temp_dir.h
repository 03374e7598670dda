#pragma once
// A fresh, empty folder under the system's temporary folder ($TMPDIR or
// /tmp), removed with everything in it when the object goes away. For tests
// and benchmarks.

#include <filesystem>
#include <string_view>

namespace platform {

class TempDir {
 public:
  // Throws StorageError when no folder can be made.
  explicit TempDir(std::string_view prefix = "zephly");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
