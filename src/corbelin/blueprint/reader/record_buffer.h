#pragma once
// The memory of a table's records.

#include <cstddef>

namespace corbelin::blueprint {

// Tells the system that the freshly reserved buffer [data, data + bytes) is
// about to be filled front to back. Where the system offers it, the buffer is
// backed by large pages, so filling a big table costs one page fault per
// 2 MB instead of one per 4 KB. A hint only: nothing changes for the caller.
void AdviseRecordBuffer(const void* data, std::size_t bytes);

}  // namespace corbelin::blueprint
