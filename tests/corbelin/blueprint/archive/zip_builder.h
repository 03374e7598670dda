/*
 * Writes the given entries to archive.zip in a temporary directory, closes the archive so that
 * libzip puts it on disk, then reads the file back and returns its bytes as a string.
 */
#pragma once
// Builds zip archives for tests, with libzip, through a temporary file.

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/temp_dir.h"

namespace corbelin::blueprint::testing {

struct ZipEntry {
  std::string name;
  std::string content;
  bool symlink = false;  // stored as a Unix symbolic link to `content`
};

inline std::string BuildZip(const std::vector<ZipEntry>& entries) {
  platform::TempDir dir("zipbuild");
  const std::filesystem::path path = dir.Path() / "archive.zip";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("zip_open failed");
  for (const ZipEntry& entry : entries) {
    // The 0 leaves the buffer with the caller: libzip reads the content at zip_close, so `entries`
    // must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // A successful add hands the source to the archive; after a failure it is still ours to free.
    // A name added twice fails here.
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed for " + entry.name);
    }
    if (entry.symlink) {
      // The Unix mode sits in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace corbelin::blueprint::testing
