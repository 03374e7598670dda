#pragma once
// Position lookups that never raise an index error.

#include <cstddef>
#include <iterator>
#include <ranges>

namespace corbelin {

class CollectionExtension {
 public:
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
};

}  // namespace corbelin
