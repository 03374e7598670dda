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
  quitting_ = true;
  quit_->OnNext(0);
}

void Application::ResetForTests() {
  pause_ = std::make_unique<Subject<bool>>();
  quit_ = std::make_unique<Subject<std::int64_t>>();
  paused_ = false;
  quitting_ = false;
}

}  // namespace platform
