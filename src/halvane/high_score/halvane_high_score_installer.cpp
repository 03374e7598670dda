/*
 * Declares the signal that HalvaneHighScoreDataController::SubmitScore fires for each new best.
 */
#include "halvane/high_score/halvane_high_score_installer.h"

#include "halvane/high_score/new_high_score_signal.h"
#include "platform/di/signal_bus_installer.h"

namespace halvane {

void HalvaneHighScoreInstaller::InstallBindings() { platform::DeclareSignal<NewHighScoreSignal>(Container()); }

}  // namespace halvane
