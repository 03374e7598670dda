#pragma once
// The stand-in for the runtime's garbage-collection signal. Objects here are
// reference counted, so nothing is collected behind anyone's back; code that
// lets go of cached objects (a scene unload, a test) calls Collect() to say
// that weakly held values may have gone, and weak caches sweep their dead
// entries at their next change after the epoch moved on. Safe from any thread.

#include <atomic>
#include <cstdint>

namespace platform {

class CollectionEpoch {
 public:
  static std::uint64_t Current() { return Counter().load(std::memory_order_acquire); }
  // Starts a new epoch.
  static void Collect() { Counter().fetch_add(1, std::memory_order_acq_rel); }

 private:
  static std::atomic<std::uint64_t>& Counter() {
    static std::atomic<std::uint64_t> counter{0};
    return counter;
  }
};

}  // namespace platform
