#pragma once
// Tolerant reads and conditional adds on collections.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "corbelin/utilities/extension/nullable.h"

namespace corbelin {

class CollectionExtension {
 public:
  // Adds `element` and returns true, unless it is empty (then false).
  template <class Collection, class T>
  static bool AddNotNull(Collection& collection, T&& element) {
    if (IsEmptyValue(element)) return false;
    Add(collection, std::forward<T>(element));
    return true;
  }

  // Adds `item` unless the collection already contains it; true when added.
  template <class Collection, class T>
  static bool AddUnique(Collection& collection, T&& item) {
    if (Contains(collection, item)) return false;
    Add(collection, std::forward<T>(item));
    return true;
  }

  // Every item of `values` is in `source` (true for no values); stops at the first missing one.
  template <class Collection, class Values>
  static bool ContainsAll(const Collection& source, const Values& values) {
    for (const auto& value : values) {
      if (!Contains(source, value)) return false;
    }
    return true;
  }

  // Some item of `values` is in `source` (false for no values); stops at the first hit.
  template <class Collection, class Values>
  static bool ContainsAny(const Collection& source, const Values& values) {
    for (const auto& value : values) {
      if (Contains(source, value)) return true;
    }
    return false;
  }

  template <class Collection>
  static bool HasIndex(const Collection& collection, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(collection);
  }

  // The element at `index` when 0 <= index < size, else the element type's
  // default. Indexed collections are read by position; others are walked
  // from the start up to that position only.
  template <class Collection>
  static std::ranges::range_value_t<Collection> IndexOrDefault(const Collection& list, int index) {
    return IndexOrDefault(list, index, std::ranges::range_value_t<Collection>{});
  }

  // The same, with `defaultVal` for an index out of range.
  template <class Collection>
  static std::ranges::range_value_t<Collection> IndexOrDefault(const Collection& list, int index,
                                                               std::ranges::range_value_t<Collection> defaultVal) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) return defaultVal;
    if constexpr (std::ranges::random_access_range<const Collection>) {
      return list[static_cast<std::size_t>(index)];
    } else {
      return *std::next(std::begin(list), index);
    }
  }

  // Appends default values until `index` is in the list, then writes `val`
  // over the element at `index` (the elements behind it do not move). A
  // negative index fails with std::out_of_range.
  template <class List, class T>
  static void InsertAtIndex(List& list, int index, T&& val) {
    using V = std::ranges::range_value_t<List>;
    if (index < 0) throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    while (static_cast<std::size_t>(index) >= std::size(list)) list.push_back(V{});
    list[static_cast<std::size_t>(index)] = std::forward<T>(val);
  }

 private:
  template <class Collection, class T>
  static void Add(Collection& collection, T&& element) {
    if constexpr (requires { collection.push_back(std::forward<T>(element)); }) {
      collection.push_back(std::forward<T>(element));
    } else {
      collection.insert(std::forward<T>(element));
    }
  }
  template <class Collection, class T>
  static bool Contains(const Collection& collection, const T& item) {
    if constexpr (requires { collection.find(item) != collection.end(); }) {
      return collection.find(item) != collection.end();
    } else {
      return std::find(std::begin(collection), std::end(collection), item) != std::end(collection);
    }
  }
};

}  // namespace corbelin
