// libFuzzer target: arbitrary bytes read as a blueprint archive, and each
// table text found through the blueprint record reader.

#include <cstddef>
#include <cstdint>

#include "blueprint_archive_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  corbelin::blueprint::fuzz::RunBlueprintArchive(data, size);
  return 0;
}
