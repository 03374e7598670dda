#include "platform/reactive/subscription.h"

namespace platform {

void CompositeDisposable::Add(Subscription subscription) {
  if (disposed_) {
    subscription.Dispose();
    return;
  }
  items_.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
  // Taken out first: a member's disposal may add to or clear this group.
  std::vector<Subscription> items = std::exchange(items_, {});
  for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

}  // namespace platform
