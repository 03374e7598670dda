#pragma once
// A quest's status changed. Each quest controller makes one of these and
// fires that same instance for every change of its quest.

namespace halvane {

class HalvaneQuestController;

struct QuestStatusChangedSignal {
  // The controller whose quest changed; it outlives the signal's delivery.
  HalvaneQuestController* QuestController = nullptr;
};

}  // namespace halvane
