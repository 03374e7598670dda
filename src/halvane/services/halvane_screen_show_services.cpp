/*
 * Listens for screen-show signals and runs the hooks whose name equals the shown presenter's short
 * class name.
 */
#include "halvane/services/halvane_screen_show_services.h"

#include <typeinfo>

namespace halvane {

void HalvaneScreenShowServices::Initialize() {
  subscription_ = signalBus_->Subscribe<corbelin::ScreenShowSignal>(
      [this](const corbelin::ScreenShowSignal& signal) { OnScreenShow(signal); });
}

void HalvaneScreenShowServices::OnScreenShow(const corbelin::ScreenShowSignal& signal) {
  if (!signal.ScreenPresenter) return;
  // Dereferencing makes typeid look at the object itself, hence the null check before it.
  const std::string shown = platform::ShortTypeName(typeid(*signal.ScreenPresenter));
  for (const auto& hook : screenShows_) {
    if (hook->ScreenPresenter() == shown) hook->OnProcessScreenShow();
  }
}

}  // namespace halvane
