#pragma once
// The device's app store, as far as the game reaches it: opening the page
// of an app (to rate it). Nothing leaves the machine: Open writes the page's
// address on the log console ("Store page: market://details?id=..."),
// keeps it as LastOpened() and announces it on Opened(), where a front end
// can show it. One per process, as the device's is.

#include <string>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"

namespace platform::sdk {

class StorePage {
 public:
  static StorePage& Instance();

  // The address of the store page of the app `appId` (a bundle identifier).
  static std::string AddressOf(const std::string& appId);

  // Opens the store page of `appId`.
  void Open(const std::string& appId);

  // The address opened last; empty before the first Open.
  const std::string& LastOpened() const { return lastOpened_; }
  int OpenCount() const { return openCount_; }
  // Every address opened from now on.
  Observable<std::string> Opened() const { return opened_.AsObservable(); }

  // Forgets what was opened, for tests (observers stay).
  void ResetForTests();

 private:
  StorePage() = default;
  Subject<std::string> opened_;
  std::string lastOpened_;
  int openCount_ = 0;
};

}  // namespace platform::sdk
