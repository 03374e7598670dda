/*
 * Opens a zip archive held in memory and walks its entries once, collecting the matching tables by
 * bare file name. The name and symbolic link checks come before the file type filter, so one bad
 * entry rejects the archive even if its type would have been skipped. A running byte total passes
 * through the reads to enforce the limit across tables. Failures throw, so a caller never gets a
 * partly filled map, and the smart pointers release the libzip handles on the way out.
 */
#include "corbelin/blueprint/archive/blueprint_archive_reader.h"

#include <sys/stat.h>

#include <cctype>
#include <memory>

#include <zip.h>

namespace corbelin::blueprint {
namespace {

// Discarding closes the archive without writing anything back, and also frees the source the
// archive took over when it was opened.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryPtr = std::unique_ptr<zip_file_t, EntryCloser>;

std::string ErrorText(zip_error_t* error) {
  const char* text = zip_error_strerror(error);
  return text != nullptr ? text : "unknown error";
}

// An empty suffix matches every text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (suffix.size() > text.size()) return false;
  text.remove_prefix(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    // The casts matter because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(suffix[i])))
      return false;
  }
  return true;
}

bool IsSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
  // Unix archivers keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 shift down to
  // 0xA1FF, and masking with S_IFMT leaves 0xA000, which is S_IFLNK.
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Adds the bytes it unpacks to `total`, which the caller carries from one table to the next.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& name,
                      const BlueprintArchiveLimits& limits, std::uint64_t& total) {
  EntryPtr file(zip_fopen_index(archive, index, 0));
  if (!file) {
    throw BlueprintArchiveError("Cannot read the blueprint archive entry \"" + name + "\": " +
                                ErrorText(zip_get_error(archive)));
  }
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
    if (read < 0) {
      throw BlueprintArchiveError("Cannot read the blueprint archive entry \"" + name + "\": " +
                                  ErrorText(zip_file_get_error(file.get())));
    }
    if (read == 0) break;
    const auto bytes = static_cast<std::uint64_t>(read);
    // Counts bytes really unpacked, not the size the entry declares, and checks before appending
    // so the text never grows past the limit. Exactly maxEntryBytes is accepted; one byte more
    // throws.
    if (text.size() + bytes > limits.maxEntryBytes || total + bytes > limits.maxTotalBytes) {
      throw BlueprintArchiveError("The blueprint archive entry \"" + name + "\" is larger than allowed");
    }
    text.append(buffer, static_cast<std::size_t>(read));
    total += bytes;
  }
  return text;
}

}  // namespace

std::string UnsafeEntryReason(std::string_view entryName) {
  if (entryName.empty()) return "an empty name";
  if (entryName.front() == '/' || entryName.front() == '\\') return "an absolute path";
  // This also catches drive-relative names such as "C:tables.csv", which have no slash after the
  // colon.
  if (entryName.size() >= 2 && entryName[1] == ':' && std::isalpha(static_cast<unsigned char>(entryName[0])))
    return "an absolute path";
  std::size_t start = 0;
  // Compares whole segments, so "a/../b" is refused at its second segment while "a..b" passes.
  // With a trailing slash, `start` equals the size once, which substr allows and yields an empty
  // segment; the next step moves past the end and stops the loop.
  while (start <= entryName.size()) {
    std::size_t end = entryName.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = entryName.size();
    if (entryName.substr(start, end - start) == "..") return "a \"..\" segment";
    start = end + 1;
  }
  return {};
}

RawBlueprintMap ReadBlueprintArchive(std::string_view bytes, std::string_view fileType,
                                     const BlueprintArchiveLimits& limits) {
  // libzip would take no bytes for an empty archive; an empty file is none.
  if (bytes.empty()) throw BlueprintArchiveError("The blueprint archive is an empty file");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It is not copied either, so `bytes` must outlive
  // the archive, which holds because the archive is closed before this function returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    // Copied before zip_error_fini, which may free the message text.
    std::string text = ErrorText(&error);
    zip_error_fini(&error);
    throw BlueprintArchiveError("Cannot open the blueprint archive: " + text);
  }
  // ZIP_CHECKCONS makes the open fail on archives whose headers contradict each other. On success
  // the archive owns `source`, so it must not be freed separately from here on.
  ArchivePtr archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_source_free(source);  // not taken over when the open fails
    std::string text = ErrorText(&error);
    zip_error_fini(&error);
    throw BlueprintArchiveError("The blueprint archive is not a readable zip archive: " + text);
  }
  zip_error_fini(&error);

  RawBlueprintMap map;
  std::uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(archive.get(), index, 0);
    if (rawName == nullptr) {
      throw BlueprintArchiveError("The blueprint archive has an entry without a readable name: " +
                                  ErrorText(zip_get_error(archive.get())));
    }
    const std::string name = rawName;
    if (std::string reason = UnsafeEntryReason(name); !reason.empty()) {
      throw BlueprintArchiveError("The blueprint archive is refused: the entry \"" + name + "\" has " + reason);
    }
    if (IsSymlink(archive.get(), index)) {
      throw BlueprintArchiveError("The blueprint archive is refused: the entry \"" + name + "\" is a symbolic link");
    }
    // back() is valid here because empty names were refused above. A trailing slash marks a
    // directory entry, which has no text.
    if (name.back() == '/' || !EndsWithIgnoringCase(name, fileType)) continue;
    const std::size_t slash = name.find_last_of("/\\");
    std::string fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    // Folders are dropped from the key, so "a/Level.csv" and "b/Level.csv" collide and throw
    // before the second is unpacked. The comparison is case-sensitive, unlike the file type
    // filter.
    if (map.contains(fileName)) {
      throw BlueprintArchiveError("The blueprint archive holds two tables named \"" + fileName + "\"");
    }
    std::string text = ReadEntry(archive.get(), index, name, limits, total);
    map.emplace(std::move(fileName), std::move(text));
  }
  return map;
}

}  // namespace corbelin::blueprint
