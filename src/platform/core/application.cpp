/*
 * Holds the process-wide application state and passes each report on to observers; every report
 * stores its flag before notifying, so observers read the new state.
 */
#include "platform/core/application.h"

namespace platform {

Application& Application::Instance() {
  static Application application;
  return application;
}

void Application::ReportPause(bool paused) {
  paused_ = paused;
  pause_->OnNext(paused);
}

void Application::ReportQuit() {
  if (quitting_) return;
  // Set before notifying, so an observer that reports quitting again is ignored.
  quitting_ = true;
  quit_->OnNext(0);
}

void Application::ReportFocus(bool hasFocus) {
  hasFocus_ = hasFocus;
  focus_->OnNext(hasFocus);
}

void Application::ResetForTests() {
  // New subjects cut off earlier observers, which receive no later reports.
  pause_ = std::make_unique<Subject<bool>>();
  quit_ = std::make_unique<Subject<std::int64_t>>();
  focus_ = std::make_unique<Subject<bool>>();
  paused_ = false;
  quitting_ = false;
  hasFocus_ = true;
  identifier_.clear();
  installMode_ = "DeveloperBuild";
}

}  // namespace platform
