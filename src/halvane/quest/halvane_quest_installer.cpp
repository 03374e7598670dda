/*
 * Adds the quest engine to a container only when the feature settings can be resolved and have the
 * quest system on; otherwise neither the signal nor the manager is there.
 */
#include "halvane/quest/halvane_quest_installer.h"

#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/quest/halvane_quest_manager.h"
#include "halvane/quest/quest_status_changed_signal.h"
#include "platform/di/signal_bus_installer.h"

namespace halvane {

void HalvaneQuestInstaller::InstallBindings() {
  auto features = Container().TryResolve<GameFeaturesSetting>();
  if (!features || !features->enableQuestSystem) return;
  platform::DeclareSignal<QuestStatusChangedSignal>(Container());
  Container().BindInterfacesAndSelfTo<HalvaneQuestManager>().AsSingle();
}

}  // namespace halvane
