#pragma once
// The simulated networks' full-screen ads (interstitial, rewarded and
// app-open) as the player sees them.
//
// A front end that draws them says so with SetWatched(true). From then on a
// displayed ad stays on screen until the player closes it: the front end
// draws Current() over everything (a full-screen card naming the network,
// the format and the ad unit, with a close button; for a rewarded ad two
// choices, watching it to the end, which earns the reward, or skipping it)
// and calls Close(rewardEarned). While nobody watches (tests, headless runs)
// an ad closes by itself after its scripted time on screen, as a network
// would.
//
// Main thread only. One per process, as the device's screen is.

#include <functional>
#include <optional>
#include <string>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"

namespace platform::sdk {

class FullScreenAdScreen {
 public:
  enum class Format { Interstitial, Rewarded, AppOpen };

  // What the player sees.
  struct Ad {
    std::string network;   // the simulated SDK showing it ("mediation", "mobile-ads")
    Format format = Format::Interstitial;
    std::string adUnitId;
  };

  static FullScreenAdScreen& Instance();

  bool IsWatched() const { return watched_; }
  // Switched on by a front end that draws the ads and lets the player close
  // them; an ad already on screen stays until it is closed.
  void SetWatched(bool watched) { watched_ = watched; }

  // The ad on screen, if any.
  const std::optional<Ad>& Current() const { return current_; }
  bool IsShowing() const { return current_.has_value(); }
  // True on every change of Current(): an ad put on screen or closed.
  Observable<bool> Changed() const { return changed_.AsObservable(); }

  // The player closes the ad on screen; `rewardEarned` says, for a rewarded
  // ad, whether it was watched to the end (ignored for the other formats).
  // False when no ad is on screen.
  bool Close(bool rewardEarned);

  // Called by a simulated network once its ad is displayed: the ad stays on
  // screen until Close, which then calls `onClosed(rewardEarned)`. An ad
  // still on screen is closed first, without the reward.
  void Show(Ad ad, std::function<void(bool rewardEarned)> onClosed);

  // Nothing on screen and nobody watching, for tests.
  void ResetForTests();

  static const char* FormatName(Format format);

 private:
  FullScreenAdScreen() = default;

  std::optional<Ad> current_;
  std::function<void(bool)> onClosed_;
  bool watched_ = false;
  Subject<bool> changed_;
};

}  // namespace platform::sdk
