#pragma once
// Reads the table texts out of a blueprint archive held in memory. Nothing is
// written to disk, so entry names never become file paths; still, an archive
// whose entry names are unsafe as paths (absolute, a ".." segment, a drive
// letter) or that holds a symbolic link is refused as a whole.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corbelin::blueprint {

// A blueprint archive that cannot be used: not a zip archive, damaged, an
// unsafe or repeated entry, an entry too large. The message names the entry.
class BlueprintArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// From entry file name (the last segment of the entry's name, e.g.
// "FtcLevelData.csv") to the entry's whole text.
using RawBlueprintMap = std::unordered_map<std::string, std::string>;

struct BlueprintArchiveLimits {
  std::uint64_t maxEntryBytes = 64ull << 20;
  std::uint64_t maxTotalBytes = 256ull << 20;
};

// Every entry whose full name ends with `fileType` (letter case ignored),
// in archive order, under its file name; other entries are ignored. Throws
// BlueprintArchiveError on a bad archive, an unsafe entry, two table
// entries with one file name, or an entry beyond the limits.
RawBlueprintMap ReadBlueprintArchive(std::string_view bytes, std::string_view fileType,
                                     const BlueprintArchiveLimits& limits = {});

// Why `entryName` is unsafe as a path, or empty when it is fine.
std::string UnsafeEntryReason(std::string_view entryName);

}  // namespace corbelin::blueprint
