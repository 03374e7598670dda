#pragma once
// An event of a simulated SDK, as the real SDKs expose them: anyone may
// subscribe; the SDK (or a test acting as the network) raises it. Delivery
// is synchronous, to the handlers subscribed when it is raised, in
// subscription order.

#include <functional>
#include <tuple>
#include <utility>

#include "platform/reactive/subject.h"
#include "platform/reactive/subscription.h"

namespace platform::sdk {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  // The handler is called until the subscription is disposed.
  [[nodiscard]] Subscription Subscribe(Handler handler) const {
    return subject_.Subscribe([handler = std::move(handler)](const std::tuple<Args...>& args) {
      std::apply(handler, args);
    });
  }

  void Raise(const Args&... args) const { subject_.OnNext(std::tuple<Args...>(args...)); }

  bool HasHandlers() const { return subject_.HasObservers(); }

 private:
  // Raising is not a change of the event itself.
  mutable Subject<std::tuple<Args...>> subject_;
};

}  // namespace platform::sdk
