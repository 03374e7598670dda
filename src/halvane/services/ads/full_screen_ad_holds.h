#pragma once
// Which full-screen ad formats hold a state (input off, audio paused) right
// now. A format holds from its call or display to its close or failure;
// holding again is the same hold, so a call followed by a display needs one
// close. The state comes back only when no format holds any more, so an ad
// that closes while another is still on screen does not release it.

#include <bitset>

namespace halvane {

enum class FullScreenAdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

class FullScreenAdHolds {
 public:
  // True when this is the first hold (the state should be entered).
  bool Hold(FullScreenAdFormat format) {
    const bool first = held_.none();
    held_.set(Index(format));
    return first;
  }
  // True when this released the last hold (the state should be left).
  bool Release(FullScreenAdFormat format) {
    if (!held_.test(Index(format))) return false;
    held_.reset(Index(format));
    return held_.none();
  }
  void ReleaseAll() { held_.reset(); }
  bool Any() const { return held_.any(); }
  bool Holds(FullScreenAdFormat format) const { return held_.test(Index(format)); }

 private:
  static std::size_t Index(FullScreenAdFormat format) { return static_cast<std::size_t>(format); }
  std::bitset<4> held_;
};

}  // namespace halvane
