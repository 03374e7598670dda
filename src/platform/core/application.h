#pragma once
// The application's own life: going to the background and back, and quitting.
// The app (or a test) reports these; components and services observe them.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"

namespace platform {

class Application {
 public:
  static Application& Instance();

  // true when the app goes to the background, false when it comes back.
  // Repeated reports of the same state are passed on too, as devices send them.
  Observable<bool> PauseChanged() { return pause_->AsObservable(); }
  // Fires once, when the app quits.
  Observable<std::int64_t> Quitting() { return quit_->AsObservable(); }

  void ReportPause(bool paused);
  void ReportQuit();

  bool IsPaused() const { return paused_; }
  // The product name of the app ("Zephly").
  const std::string& ProductName() const { return productName_; }
  bool IsQuitting() const { return quitting_; }

  // A fresh application state, for tests.
  void ResetForTests();

 private:
  std::unique_ptr<Subject<bool>> pause_ = std::make_unique<Subject<bool>>();
  std::unique_ptr<Subject<std::int64_t>> quit_ = std::make_unique<Subject<std::int64_t>>();
  std::string productName_ = "Zephly";
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace platform
