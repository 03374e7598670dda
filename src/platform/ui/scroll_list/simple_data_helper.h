#pragma once
// The model store of a virtualised scroll list: the entries, bound to one
// adapter whose item count follows them. ResetItems(list) replaces the
// entries and restarts the list on them; the edits below change the entries
// and tell the adapter the new count.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ui/scroll_list/scroll_list_adapter.h"

namespace platform {

template <class TModel>
class SimpleDataHelper {
 public:
  // `keepVelocityOnCountChange`: a count change keeps the scroll velocity.
  explicit SimpleDataHelper(IScrollListAdapter& adapter, bool keepVelocityOnCountChange = true)
      : adapter_(&adapter), keepVelocity_(keepVelocityOnCountChange) {}

  int Count() const { return static_cast<int>(models_.size()); }
  const TModel& operator[](int index) const { return models_.at(static_cast<std::size_t>(index)); }
  TModel& operator[](int index) { return models_.at(static_cast<std::size_t>(index)); }
  const std::vector<TModel>& List() const { return models_; }
  bool KeepVelocityOnCountChange() const { return keepVelocity_; }

  void ResetItems(std::vector<TModel> models) {
    models_ = std::move(models);
    Notify();
  }
  void InsertItemsAtEnd(std::vector<TModel> models) {
    for (auto& model : models) models_.push_back(std::move(model));
    Notify();
  }
  void RemoveItemsFromEnd(int count) {
    while (count-- > 0 && !models_.empty()) models_.pop_back();
    Notify();
  }

 private:
  void Notify() { adapter_->ResetItems(Count(), false, keepVelocity_); }

  IScrollListAdapter* adapter_;
  bool keepVelocity_;
  std::vector<TModel> models_;
};

}  // namespace platform
