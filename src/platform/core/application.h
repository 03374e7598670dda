#pragma once
// The application's own life: going to the background and back, and quitting.
// The app (or a test) reports these; components and services observe them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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
  // false when the app loses the input focus (before it goes to the
  // background), true when it has it again.
  Observable<bool> FocusChanged() { return focus_->AsObservable(); }

  void ReportPause(bool paused);
  void ReportQuit();
  void ReportFocus(bool hasFocus);

  bool IsPaused() const { return paused_; }
  // The product name of the app ("Zephly").
  const std::string& ProductName() const { return productName_; }
  bool IsQuitting() const { return quitting_; }
  bool HasFocus() const { return hasFocus_; }

  // The app's bundle identifier ("com.maker.game"); empty until the app
  // sets it.
  const std::string& Identifier() const { return identifier_; }
  void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  // How the app was installed, as the platform names it ("DeveloperBuild",
  // "Store", ...); "DeveloperBuild" until set.
  const std::string& InstallMode() const { return installMode_; }
  void SetInstallMode(std::string mode) { installMode_ = std::move(mode); }

  // A fresh application state, for tests.
  void ResetForTests();

 private:
  std::unique_ptr<Subject<bool>> pause_ = std::make_unique<Subject<bool>>();
  std::unique_ptr<Subject<std::int64_t>> quit_ = std::make_unique<Subject<std::int64_t>>();
  std::unique_ptr<Subject<bool>> focus_ = std::make_unique<Subject<bool>>();
  std::string productName_ = "Zephly";
  bool paused_ = false;
  bool quitting_ = false;
  bool hasFocus_ = true;
  std::string identifier_;
  std::string installMode_ = "DeveloperBuild";
};

}  // namespace platform
