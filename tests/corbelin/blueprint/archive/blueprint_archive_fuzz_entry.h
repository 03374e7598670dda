#pragma once
// The fuzz entry of the blueprint archive reader, shared by the libFuzzer
// target and the test that replays its corpus: arbitrary bytes are read as a
// blueprint archive, and every table text it yields goes through the CSV
// record reader's entry. BlueprintArchiveError is the expected outcome of
// bad input; anything else escapes (a crash, in the fuzzer).

#include <cstddef>
#include <cstdint>

namespace corbelin::blueprint::fuzz {

// The number of table texts the archive yielded (0 when it was refused).
std::size_t RunBlueprintArchive(const std::uint8_t* data, std::size_t size);

}  // namespace corbelin::blueprint::fuzz
