#pragma once
// Helpers over one-dimensional arrays (std::vector) and rectangular arrays
// (Array2D): a curve-shaped visiting order, extreme elements, the smallest
// element, a walk with positions, an element-wise hash and equality, a
// row-major walk; and, in ArrayUtil, reading and filling one row or column,
// the last element and an array of new objects. The lazy members (XYIter,
// CurveOrder, ValuesAtX, ValuesAtY) read each element when they yield it and
// read the lengths again at every step.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/array_2d.h"
#include "corbelin/utilities/extension/comparison.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

class ArrayExtensions {
 public:
  // Every element, row by row. The array must outlive the passes.
  template <class T>
  static Seq<T> XYIter(const Array2D<T>& array) {
    struct RowMajorWalk {
      const Array2D<T>* array;
      int row = 0;
      int column = 0;
      std::optional<T> Next() {
        while (row < array->GetLength(0)) {
          if (column < array->GetLength(1)) return (*array)(row, column++);
          column = 0;
          ++row;
        }
        return std::nullopt;
      }
      void Release() {}
    };
    const Array2D<T>* kept = &array;
    return MakeLazySeq<T>([kept] { return RowMajorWalk{kept}; });
  }

  // The even positions going up, then the odd ones coming back down (for 5:
  // 0, 2, 4, 3, 1). The array must outlive the passes.
  template <class T>
  static Seq<T> CurveOrder(const std::vector<T>& listToOrder) {
    struct CurveWalk {
      const std::vector<T>* list;
      long long i = 0;
      bool down = false;
      std::optional<T> Next() {
        const auto length = static_cast<long long>(list->size());
        if (!down) {
          if (i < length) {
            const long long at = i;
            i += 2;
            return (*list)[static_cast<std::size_t>(at)];
          }
          down = true;
          i = length - (length % 2) - 1;
        }
        if (i < 0 || i >= length) return std::nullopt;
        const long long at = i;
        i -= 2;
        return (*list)[static_cast<std::size_t>(at)];
      }
      void Release() {}
    };
    const std::vector<T>* kept = &listToOrder;
    return MakeLazySeq<T>([kept] { return CurveWalk{kept}; });
  }

  // The element with the smallest 32-bit score; the element with the
  // largest 64-bit or 32-bit score. distanceFunc runs once per element in
  // order; the first element of a reference type always becomes the best (and
  // so does the element after a null best); ties keep the earlier.
  template <class T, class Distance>
  static T MinObj(const std::vector<T>& enumeration, Distance&& distanceFunc) {
    return Best<T, float>(enumeration, distanceFunc, std::numeric_limits<float>::max(),
                          [](float v, float best) { return v < best; });
  }
  template <class T, class Distance>
  static T MaxObj(const std::vector<T>& array, Distance&& distanceFunc) {
    using D = std::decay_t<std::invoke_result_t<Distance&, const T&>>;
    using Score = std::conditional_t<std::is_same_v<D, double>, double, float>;
    return Best<T, Score>(array, distanceFunc, std::numeric_limits<Score>::lowest(),
                          [](Score v, Score best) { return v > best; });
  }

  // The smallest element itself (ties: the earlier); T's default when empty.
  template <class T>
  static T MinIndex(const std::vector<T>& array) {
    T minimum{};
    int position = -1;
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (position < 0 || CompareValues(array[i], minimum) < 0) {
        minimum = array[i];
        position = static_cast<int>(i);
      }
    }
    return minimum;
  }

  template <class T, class Handler>
  static void ForEachIndex(const std::vector<T>& array, Handler&& handler) {
    for (std::size_t i = 0; i < array.size(); ++i) handler(array[i], static_cast<int>(i));
  }

  // h = length; then h = h * 314159 + hash(element) for each element, in
  // wrapping 32-bit arithmetic.
  template <class T, class Hash = std::hash<T>>
  static std::int32_t GetArrayHashCode(const std::vector<T>& array) {
    std::uint32_t h = static_cast<std::uint32_t>(array.size());
    for (const T& element : array) h = h * 314159U + static_cast<std::uint32_t>(Hash{}(element));
    return static_cast<std::int32_t>(h);
  }

  // Equal lengths and equal elements position by position. Missing arrays
  // fail with NullReferenceError, `array` checked first.
  template <class T>
  static bool ArrayEquals(const std::vector<T>* array, const std::vector<T>* otherArray) {
    if (array == nullptr || otherArray == nullptr) throw NullReferenceError();
    return *array == *otherArray;
  }
  template <class T>
  static bool ArrayEquals(const std::vector<T>& array, const std::vector<T>& otherArray) {
    return ArrayEquals(&array, &otherArray);
  }

 private:
  template <class T, class Score, class Distance, class Better>
  static T Best(const std::vector<T>& array, Distance& distanceFunc, Score start, Better better) {
    T best{};
    Score bestValue = start;
    for (const T& element : array) {
      const auto value = static_cast<Score>(distanceFunc(element));
      if (better(value, bestValue) || IsEmptyValue(best)) {
        best = element;
        bestValue = value;
      }
    }
    return best;
  }
};

class ArrayUtil {
 public:
  // array[x, i] for every i of the second index. The array must outlive the passes.
  template <class T>
  static Seq<T> ValuesAtX(const Array2D<T>& array, int x) {
    return Line<T>(array, [x](int i) { return std::pair{x, i}; }, 1);
  }
  // array[i, y] for every i of the first index.
  template <class T>
  static Seq<T> ValuesAtY(const Array2D<T>& array, int y) {
    return Line<T>(array, [y](int i) { return std::pair{i, y}; }, 0);
  }

  // Stores `val` in every array[x, i] (an index out of range fails at the
  // first cell; cells stored before stay).
  template <class T>
  static void SetValuesAtX(Array2D<T>& array, int x, const T& val) {
    for (int i = 0; i < array.GetLength(1); ++i) array(x, i) = val;
  }
  template <class T>
  static void SetValuesAtY(Array2D<T>& array, int y, const T& val) {
    for (int i = 0; i < array.GetLength(0); ++i) array(i, y) = val;
  }

  // The element at Length - 1: the last one. An empty array fails with
  // std::out_of_range.
  template <class T>
  static T SecondLast(const std::vector<T>& array) {
    return array.at(array.size() - 1);
  }

  // `count` new elements: for shared pointers a new object each, for plain
  // values a fresh value each. A negative count fails.
  template <class T>
  static std::vector<T> MakeNew(int count) {
    if (count < 0) throw ArgumentOutOfRangeError("count", std::to_string(count));
    std::vector<T> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      if constexpr (requires { typename T::element_type; }) {
        made.push_back(std::make_shared<typename T::element_type>());
      } else {
        made.push_back(T{});
      }
    }
    return made;
  }

 private:
  template <class T, class Cell>
  static Seq<T> Line(const Array2D<T>& array, Cell cell, int dimension) {
    struct LineWalk {
      const Array2D<T>* array;
      Cell cell;
      int dimension;
      int i = 0;
      std::optional<T> Next() {
        if (i >= array->GetLength(dimension)) return std::nullopt;
        const auto [a, b] = cell(i++);
        return (*array)(a, b);
      }
      void Release() {}
    };
    const Array2D<T>* kept = &array;
    return MakeLazySeq<T>([kept, cell, dimension] { return LineWalk{kept, cell, dimension}; });
  }
};

}  // namespace corbelin
