#pragma once
// A read-only list: over its own copy of the elements, or (Over) a live view
// of a vector the caller keeps alive, whose later writes show through. It
// offers no way to change them, so a write through it does not compile.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace corbelin {

template <class T>
class ReadOnlyCollection {
 public:
  ReadOnlyCollection() : values_(std::make_shared<const std::vector<T>>()) {}
  explicit ReadOnlyCollection(std::vector<T> values)
      : values_(std::make_shared<const std::vector<T>>(std::move(values))) {}

  // A view of `values` itself, no copy; `values` must outlive the view.
  static ReadOnlyCollection Over(const std::vector<T>& values) {
    ReadOnlyCollection view;
    view.values_ = std::shared_ptr<const std::vector<T>>(std::shared_ptr<void>(), &values);
    return view;
  }

  std::size_t Count() const { return values_->size(); }
  std::size_t size() const { return values_->size(); }
  bool empty() const { return values_->empty(); }
  // Bounds-checked: std::out_of_range past the end.
  const T& operator[](std::size_t index) const { return values_->at(index); }
  auto begin() const { return values_->cbegin(); }
  auto end() const { return values_->cend(); }

  friend bool operator==(const ReadOnlyCollection& a, const ReadOnlyCollection& b) {
    return *a.values_ == *b.values_;
  }

 private:
  std::shared_ptr<const std::vector<T>> values_;
};

}  // namespace corbelin
