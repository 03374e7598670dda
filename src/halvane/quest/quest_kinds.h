#pragma once
// The reward and condition classes of the quest engine, one list each. A
// quest-table cell names its class by kind: the class name without the
// interface's name minus its first letter ("CurrencyReward" is the kind
// "Currency", "ReachLevelCondition" the kind "ReachLevel"). A new class is
// added to its list here; a test fails for a concrete one that is missing.
// Each listed condition's nested Progress class is registered for stored
// player data under the condition's name plus ".Progress".

#include <cstddef>
#include <string_view>

#include "halvane/quest/quest_conditions.h"
#include "halvane/quest/quest_reward.h"

namespace halvane {

template <class TInterface, class... Members>
struct QuestKindFamily {
  using Interface = TInterface;
  static constexpr std::size_t kCount = sizeof...(Members);

  // Calls f.template operator()<T>() for each class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<Members>(), ...);
  }
};

using QuestRewardKinds = QuestKindFamily<IReward, CurrencyReward>;
using QuestConditionKinds =
    QuestKindFamily<ICondition, CollectCurrencyCondition, CompleteQuestCondition, CompleteQuestCountCondition,
                    ReachHighScoreCondition, ReachLevelCondition, AfterTimeCondition, BeforeTimeCondition,
                    InTimeRangeCondition, NewDayCondition, NewWeekCondition, NewMonthCondition,
                    WatchAdCountCondition>;

// The family of an interface's classes.
template <class TInterface>
struct QuestKindsOf;
template <>
struct QuestKindsOf<IReward> {
  using type = QuestRewardKinds;
  static constexpr std::string_view kInterfaceName = "IReward";
};
template <>
struct QuestKindsOf<ICondition> {
  using type = QuestConditionKinds;
  static constexpr std::string_view kInterfaceName = "ICondition";
};

// The kind of a class name: without `suffix` at its end when it ends with
// it (and is longer), else the whole name.
constexpr std::string_view QuestKindOf(std::string_view className, std::string_view suffix) {
  if (className.size() >= suffix.size() && className.substr(className.size() - suffix.size()) == suffix) {
    return className.substr(0, className.size() - suffix.size());
  }
  return className;
}

// Registers the nested Progress class of every listed condition for the
// stored quest progress. Runs before the player data is read; idempotent.
void RegisterQuestProgressTypes();

}  // namespace halvane
