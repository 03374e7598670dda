/*
 * Holds the one full-screen ad on display and hands the player's choice back to whoever showed it.
 * Subscribers of Changed get true when an ad appears and false when one closes, before its
 * callback runs.
 */
#include "platform/sdk/full_screen_ad_screen.h"

#include <utility>

namespace platform::sdk {

FullScreenAdScreen& FullScreenAdScreen::Instance() {
  static FullScreenAdScreen screen;
  return screen;
}

bool FullScreenAdScreen::Close(bool rewardEarned) {
  if (!current_) return false;
  // Close(true) on an app-open ad still reports false.
  const bool rewarded = current_->format == Format::Rewarded && rewardEarned;
  current_.reset();
  // Taken out first: the callback may put the next ad on screen.
  std::function<void(bool)> onClosed = std::exchange(onClosed_, nullptr);
  changed_.OnNext(false);
  if (onClosed) onClosed(rewarded);
  return true;
}

void FullScreenAdScreen::Show(Ad ad, std::function<void(bool rewardEarned)> onClosed) {
  // The replaced ad's callback runs before the new ad is stored.
  if (current_) Close(false);
  current_ = std::move(ad);
  onClosed_ = std::move(onClosed);
  changed_.OnNext(true);
}

void FullScreenAdScreen::ResetForTests() {
  // The pending callback is dropped without being called, and subscribers aren't told.
  current_.reset();
  onClosed_ = nullptr;
  watched_ = false;
}

const char* FullScreenAdScreen::FormatName(Format format) {
  switch (format) {
    case Format::Interstitial:
      return "interstitial";
    case Format::Rewarded:
      return "rewarded";
    case Format::AppOpen:
      return "app-open";
  }
  return "interstitial";
}

}  // namespace platform::sdk
