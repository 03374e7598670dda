#pragma once
// Pauses all audio while a full-screen ad (interstitial, rewarded,
// rewarded interstitial, app-open) is called or shown, and resumes it when
// the ad closes or fails to show; every level start resumes it too, so
// audio left paused by an ad that never reported its end comes back.
//
// The pauses are held per format (FullScreenAdHolds): audio resumes when
// the last of overlapping ads has ended, never while one is still on
// screen. Subscribed from construction for the life of the app.

#include <memory>
#include <vector>

#include "corbelin/audio/i_audio_service.h"
#include "halvane/services/ads/full_screen_ad_holds.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace halvane {

class HalvaneHandleSoundWhenOpenAdsServices {
 public:
  using Inject = platform::Inject<corbelin::IAudioService, platform::SignalSink>;

  HalvaneHandleSoundWhenOpenAdsServices(std::shared_ptr<corbelin::IAudioService> audioService,
                                        std::shared_ptr<platform::SignalSink> signalBus);

  void PauseSound() { audioService_->PauseEverything(); }
  void ResumeSound() { audioService_->ResumeEverything(); }

 private:
  void Pause(FullScreenAdFormat format);
  void Resume(FullScreenAdFormat format);
  template <class Signal>
  void PauseOn(platform::SignalSink& bus, FullScreenAdFormat format) {
    subscriptions_.push_back(bus.Subscribe<Signal>([this, format] { Pause(format); }));
  }
  template <class Signal>
  void ResumeOn(platform::SignalSink& bus, FullScreenAdFormat format) {
    subscriptions_.push_back(bus.Subscribe<Signal>([this, format] { Resume(format); }));
  }

  std::shared_ptr<corbelin::IAudioService> audioService_;
  FullScreenAdHolds holds_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace halvane
