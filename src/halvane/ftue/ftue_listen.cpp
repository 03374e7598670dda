#include "halvane/ftue/ftue_listen.h"

#include <vector>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "halvane/ftue/ftue_signals.h"

namespace halvane {

void FTUEBaseListen::FireFtueTriggerSignal(const std::string& stepId) { signalBus_->Fire(FTUETriggerSignal(stepId)); }

void FTUEListenScreenShow::InitInternal() {
  screenShow_ = SignalBus().Subscribe<corbelin::ScreenShowSignal>([this](const corbelin::ScreenShowSignal& signal) {
    if (!signal.ScreenPresenter) return;
    const std::string screen = corbelin::detail::RuntimeClassName(*signal.ScreenPresenter);
    // The ids first: a step that shows may open screens of its own.
    std::vector<std::string> steps;
    for (const auto& [id, step] : FtueBlueprint()) {
      if (step.EnableTrigger && step.ScreenLocation == screen) steps.push_back(id);
    }
    for (const std::string& id : steps) FireFtueTriggerSignal(id);
  });
}

}  // namespace halvane
