// libFuzzer target: arbitrary bytes as a JSON cell, read by the cell parser's
// quick reader and by nlohmann-json, which must agree.

#include <cstddef>
#include <cstdint>

#include "json_cell_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  corbelin::blueprint::fuzz::RunJsonCell(data, size);
  return 0;
}
