/*
 * Listens for interstitial and rewarded ad signals and keeps UI input disabled for as long as
 * either format has a hold.
 */
#include "halvane/services/ads/lock_input_service.h"

#include "corbelin_services/ads/ad_signals.h"
#include "platform/di/di_container.h"

namespace halvane {

std::shared_ptr<LockInputService> LockInputService::Create(platform::DiContainer& container) {
  std::shared_ptr<platform::EventSystem> eventSystem = container.TryResolve<platform::EventSystem>();
  // The service gets a plain pointer and takes no ownership, so it does not keep the event system
  // alive; null is passed when none is bound.
  return std::make_shared<LockInputService>(container.Resolve<platform::SignalSink>(), eventSystem.get());
}

void LockInputService::Initialize() {
  using F = FullScreenAdFormat;
  auto& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<corbelin::InterstitialAdCalledSignal>([this] { Lock(F::Interstitial); }));
  subscriptions_.push_back(
      bus.Subscribe<corbelin::InterstitialAdDisplayedFailedSignal>([this] { Unlock(F::Interstitial); }));
  subscriptions_.push_back(bus.Subscribe<corbelin::InterstitialAdClosedSignal>([this] { Unlock(F::Interstitial); }));
  subscriptions_.push_back(bus.Subscribe<corbelin::RewardedAdCalledSignal>([this] { Lock(F::Rewarded); }));
  subscriptions_.push_back(bus.Subscribe<corbelin::RewardedAdShowFailedSignal>([this] { Unlock(F::Rewarded); }));
  subscriptions_.push_back(bus.Subscribe<corbelin::RewardedAdClosedSignal>([this] { Unlock(F::Rewarded); }));
}

void LockInputService::SetLockInput(bool value) {
  // Looked up on each call, since the event system may be gone by the time an ad ends; then
  // nothing happens.
  if (platform::EventSystem* events = eventSystem_.Get()) events->SetEnabled(value);
}

void LockInputService::Lock(FullScreenAdFormat format) {
  holds_.Hold(format);
  SetLockInput(false);
}

void LockInputService::Unlock(FullScreenAdFormat format) {
  // If both formats are held, the first to end leaves input off, and the second switches it on.
  if (holds_.Release(format)) SetLockInput(true);
}

}  // namespace halvane
