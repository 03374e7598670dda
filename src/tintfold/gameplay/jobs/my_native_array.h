#pragma once
// A view of a native buffer: its length and a pointer to its first element.
// It does not own the buffer; the buffer must outlive the view and must not
// be resized while the view is used. The indexer does no bounds check:
// callers keep i within 0 .. length - 1.

#include <cstdint>
#include <vector>

namespace tintfold {

template <class T>
struct MyNativeArray {
  std::int32_t length = 0;
  T* pointer = nullptr;

  MyNativeArray() = default;
  explicit MyNativeArray(std::vector<T>& buffer)
      : length(static_cast<std::int32_t>(buffer.size())), pointer(buffer.data()) {}

  T& operator[](int i) const { return pointer[i]; }
};

}  // namespace tintfold
