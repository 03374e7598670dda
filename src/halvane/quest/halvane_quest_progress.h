#pragma once
// The player's quest state, stored under "LD-HalvaneQuestProgress": per
// quest id the quest's status flags and the stored progress of each of its
// conditions, list by list in the table's order. Names no controller: the
// template binds it as one shared instance. Gains an entry when the quest
// manager makes a quest's controller; a reset quest loses and regains it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "halvane/quest/quest_condition.h"

namespace halvane {

struct QuestRecord;

// Flags of a quest's status.
enum class QuestStatus : std::int32_t {
  None = 0,
  Started = 1,
  Shown = 2,
  Completed = 4,
  Collected = 8,
  NotCompleted = 3,  // started and shown
  NotCollected = 7,  // started, shown and completed
  All = 15,
};

constexpr QuestStatus operator|(QuestStatus a, QuestStatus b) {
  return static_cast<QuestStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr QuestStatus operator&(QuestStatus a, QuestStatus b) {
  return static_cast<QuestStatus>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr QuestStatus& operator|=(QuestStatus& a, QuestStatus b) { return a = a | b; }
// Whether every flag of `flags` is set in `status`.
constexpr bool HasFlag(QuestStatus status, QuestStatus flags) { return (status & flags) == flags; }

using QuestProgressList = std::vector<std::shared_ptr<ICondition::IProgress>>;

class HalvaneQuestProgress : public corbelin::LocalData<HalvaneQuestProgress> {
 public:
  static constexpr std::string_view kTypeName = "HalvaneQuestProgress";

  // The state of one quest.
  class Quest {
   public:
    // A quest read from storage: empty lists and no flags, until the stored
    // values replace them.
    Quest() = default;
    // A quest without stored state: one new progress object per condition
    // of each of the row's lists; Started when the row has no start
    // conditions and Shown when it has no show conditions.
    explicit Quest(const QuestRecord& record);

    QuestStatus Status = QuestStatus::None;
    QuestProgressList StartProgress;
    QuestProgressList ShowProgress;
    QuestProgressList CompleteProgress;
    QuestProgressList ResetProgress;
  };

  std::map<std::string, std::shared_ptr<Quest>> Storage;
};

void to_json(nlohmann::json& json, const HalvaneQuestProgress::Quest& value);
void from_json(const nlohmann::json& json, HalvaneQuestProgress::Quest& value);
void to_json(nlohmann::json& json, const HalvaneQuestProgress& value);
void from_json(const nlohmann::json& json, HalvaneQuestProgress& value);

}  // namespace halvane
