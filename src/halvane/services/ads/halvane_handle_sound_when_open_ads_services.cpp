/*
 * Turns ad signals into holds on the game's audio, one per ad format, and lets the sound return
 * once the final hold is released.
 */
#include "halvane/services/ads/halvane_handle_sound_when_open_ads_services.h"

#include "corbelin_services/ads/ad_signals.h"
#include "halvane/signals/level_signals.h"

namespace halvane {

HalvaneHandleSoundWhenOpenAdsServices::HalvaneHandleSoundWhenOpenAdsServices(
    std::shared_ptr<corbelin::IAudioService> audioService, std::shared_ptr<platform::SignalSink> signalBus)
    : audioService_(std::move(audioService)) {
  using F = FullScreenAdFormat;
  auto& bus = *signalBus;
  // An interstitial or rewarded ad pauses on both its called and its displayed signal but ends
  // with a single close or failure, so this relies on holds being kept per format, not per signal.
  PauseOn<corbelin::InterstitialAdCalledSignal>(bus, F::Interstitial);
  PauseOn<corbelin::InterstitialAdDisplayedSignal>(bus, F::Interstitial);
  ResumeOn<corbelin::InterstitialAdDisplayedFailedSignal>(bus, F::Interstitial);
  ResumeOn<corbelin::InterstitialAdClosedSignal>(bus, F::Interstitial);
  PauseOn<corbelin::RewardedAdCalledSignal>(bus, F::Rewarded);
  PauseOn<corbelin::RewardedAdDisplayedSignal>(bus, F::Rewarded);
  ResumeOn<corbelin::RewardedAdShowFailedSignal>(bus, F::Rewarded);
  ResumeOn<corbelin::RewardedAdClosedSignal>(bus, F::Rewarded);
  PauseOn<corbelin::RewardInterstitialAdCalledSignal>(bus, F::RewardedInterstitial);
  ResumeOn<corbelin::RewardInterstitialAdClosedSignal>(bus, F::RewardedInterstitial);
  PauseOn<corbelin::AppOpenFullScreenContentOpenedSignal>(bus, F::AppOpen);
  ResumeOn<corbelin::AppOpenFullScreenContentClosedSignal>(bus, F::AppOpen);
  // An app-open ad that fails once open ends its pause too.
  ResumeOn<corbelin::AppOpenFullScreenContentFailedSignal>(bus, F::AppOpen);
  subscriptions_.push_back(bus.Subscribe<LevelStartedSignal>([this] {
    // Holds are dropped as well as the sound resumed: a rewarded hold left behind would otherwise
    // keep a later interstitial's close from resuming audio.
    holds_.ReleaseAll();
    ResumeSound();
  }));
}

void HalvaneHandleSoundWhenOpenAdsServices::Pause(FullScreenAdFormat format) {
  holds_.Hold(format);
  PauseSound();
}

void HalvaneHandleSoundWhenOpenAdsServices::Resume(FullScreenAdFormat format) {
  // If an interstitial and an app-open ad overlap, closing the first releases its hold but leaves
  // the sound paused; closing the second resumes it.
  if (holds_.Release(format)) ResumeSound();
}

}  // namespace halvane
