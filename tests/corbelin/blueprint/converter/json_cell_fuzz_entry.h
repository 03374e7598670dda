#pragma once
// The fuzz entry of JSON cells, shared by the libFuzzer target and the test
// that replays its corpus. The same bytes go through the cell parser's quick
// reader, through nlohmann-json and through the cell parser as a whole: the
// quick reader must read nothing but what nlohmann-json reads, to the same
// document with the same value types, and the cell parser must accept exactly
// the JSON texts without "$type". A disagreement throws JsonCellDisagreement
// (a crash, in the fuzzer).

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace corbelin::blueprint::fuzz {

class JsonCellDisagreement : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

void RunJsonCell(const std::uint8_t* data, std::size_t size);

}  // namespace corbelin::blueprint::fuzz
