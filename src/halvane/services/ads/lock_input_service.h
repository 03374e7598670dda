#pragma once
// Switches the UI event system off while an interstitial or rewarded ad is
// called and shown, and on again when it closes or fails to show.
// App-open and rewarded-interstitial ads leave input alone.
//
// The locks are held per format (FullScreenAdHolds): input comes back when
// the last of overlapping ads has closed or failed, never while one is
// still on screen.

#include <memory>
#include <vector>

#include "halvane/services/ads/full_screen_ad_holds.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/event_system.h"

namespace halvane {

class LockInputService : public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<platform::IInitializable>;
  // The event system is optional: without one there is nothing to lock.
  static std::shared_ptr<LockInputService> Create(platform::DiContainer& container);

  LockInputService(std::shared_ptr<platform::SignalSink> signalBus, platform::EventSystem* eventSystem)
      : signalBus_(std::move(signalBus)), eventSystem_(eventSystem) {}

  // Subscribes to the interstitial and rewarded called, closed and failure
  // signals.
  void Initialize() override;
  // Sets the event system's enabled flag to `value` (false blocks all UI
  // input) when it still exists.
  void SetLockInput(bool value);

 private:
  void Lock(FullScreenAdFormat format);
  void Unlock(FullScreenAdFormat format);

  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::ObjectRef<platform::EventSystem> eventSystem_;
  FullScreenAdHolds holds_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace halvane
