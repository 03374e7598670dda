#pragma once
// The fuzz entry of the blueprint reader, shared by the libFuzzer target and
// the test that replays its corpus: arbitrary bytes go through the CSV
// reader, a row table of mixed member kinds (with continuation rows and a
// nested record) and a parameter sheet. Blueprint errors are the expected
// outcome of bad input; anything else escapes (a crash, in the fuzzer).

#include <cstddef>
#include <cstdint>

namespace corbelin::blueprint::fuzz {

void RunCsvRecordReader(const std::uint8_t* data, std::size_t size);

}  // namespace corbelin::blueprint::fuzz
