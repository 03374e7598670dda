/*
 * Reads the bytes as an archive under tight limits and passes each resulting text on to the CSV
 * entry; a refused archive ends the run early with zero.
 */
#include "blueprint_archive_fuzz_entry.h"

#include <string_view>

#include "corbelin/blueprint/archive/blueprint_archive_reader.h"
#include "corbelin/blueprint/csv_record_reader_fuzz_entry.h"

namespace corbelin::blueprint::fuzz {

std::size_t RunBlueprintArchive(const std::uint8_t* data, std::size_t size) {
  // Small limits keep a decompression bomb from exhausting the fuzzer.
  const BlueprintArchiveLimits limits{1u << 20, 4u << 20};
  // Declared outside the try, so an exception from the CSV pass below is not caught here.
  RawBlueprintMap map;
  try {
    map = ReadBlueprintArchive(std::string_view(reinterpret_cast<const char*>(data), size), ".csv", limits);
  } catch (const BlueprintArchiveError&) {
    return 0;
  }
  for (const auto& [name, text] : map) {
    RunCsvRecordReader(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  return map.size();
}

}  // namespace corbelin::blueprint::fuzz
