/*
 * Makes a uniquely named folder with mkdtemp and deletes the whole tree on destruction, ignoring
 * any error.
 */
#include "platform/storage/temp_dir.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace platform {

TempDir::TempDir(std::string_view prefix) {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
  // the real path.
  std::string pattern = (base / fmt::format("{}-XXXXXX", prefix)).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw StorageError(
        fmt::format("cannot create a temporary folder '{}': {}", pattern, std::strerror(errno)));
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
