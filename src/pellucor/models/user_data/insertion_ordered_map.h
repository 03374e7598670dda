#pragma once
// A small map that keeps its entries in the order they were first added,
// for player-data maps whose order decides something ("the first selected
// cat"). Lookups are linear: these maps hold a handful of entries.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace pellucor {

template <class K, class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // The value of `key`, or null.
  V* Find(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // Sets the value of `key`; a new key goes last, an existing one keeps its place.
  V& InsertOrAssign(const K& key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
      return *existing;
    }
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const InsertionOrderedMap&, const InsertionOrderedMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace pellucor
