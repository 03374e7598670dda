/*
 * Adds the currency signal, the quest feature and the simple home screen to the base scene
 * bindings. The home screen is started last, when the signal is declared and the quest installer
 * has run.
 */
#include "halvane/scenes/game_flow/halvane_main_scene_installer.h"

#include "corbelin/screenflow/utilities/ui_extension_method.h"
#include "halvane/quest/halvane_quest_installer.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/signals/currency_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace halvane {

void HalvaneMainSceneInstaller::InstallBindings() {
  BaseSceneInstaller::InstallBindings();
  platform::DeclareSignal<OnUpdateCurrencySignal>(Container());
  // Binds the quest engine when the feature settings switch it on.
  Container().Install<HalvaneQuestInstaller>();
  corbelin::ui::ExtensionMethod::InitScreenManually<HalvaneHomeSimpleScreenPresenter>(Container(), false);
}

}  // namespace halvane
