#pragma once
// The quest engine in a scene: when the feature settings switch the quest
// system on, declares QuestStatusChangedSignal and binds
// HalvaneQuestManager as one shared instance whose start-up and per-frame
// hooks the container runs; with the switch off it binds nothing. The quest
// table and progress record come with the project's bindings.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneQuestInstaller final : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
