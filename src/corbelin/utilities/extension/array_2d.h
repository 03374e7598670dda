#pragma once
// A rectangular two-dimensional array: element [a, b] is stored at
// a * (length of the second index) + b, so storage is row-major (the first
// index is the row). Element access checks both indexes.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbelin {

template <class T>
class Array2D {
 public:
  Array2D() = default;
  // `rows` x `columns` elements, each T's default value.
  Array2D(int rows, int columns) : rows_(Checked(rows)), columns_(Checked(columns)), data_(Size(rows, columns)) {}

  // The length of dimension 0 (rows) or 1 (columns).
  int GetLength(int dimension) const {
    if (dimension == 0) return rows_;
    if (dimension == 1) return columns_;
    throw std::out_of_range("Index was outside the bounds of the array.");
  }
  int Length() const { return rows_ * columns_; }

  T& operator()(int a, int b) { return data_[Offset(a, b)]; }
  const T& operator()(int a, int b) const { return data_[Offset(a, b)]; }

  friend bool operator==(const Array2D&, const Array2D&) = default;

 private:
  static int Checked(int length) {
    if (length < 0) throw std::out_of_range("Arithmetic operation resulted in an overflow.");
    return length;
  }
  static std::size_t Size(int rows, int columns) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
  }
  std::size_t Offset(int a, int b) const {
    if (a < 0 || a >= rows_ || b < 0 || b >= columns_) {
      throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return static_cast<std::size_t>(a) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(b);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> data_;
};

}  // namespace corbelin
