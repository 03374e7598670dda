// libFuzzer target: arbitrary bytes through the blueprint CSV reader and the
// record reader of a table with every member kind.

#include <cstddef>
#include <cstdint>

#include "csv_record_reader_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  corbelin::blueprint::fuzz::RunCsvRecordReader(data, size);
  return 0;
}
