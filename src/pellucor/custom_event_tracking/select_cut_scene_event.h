#pragma once
// Analytics event of the cut-scene choice screen: the branch the player
// picked on a level.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Analytics records live apart from the game events of the same short name.
namespace pellucor::custom_event_tracking {

struct SelectCutSceneEvent {
  static constexpr std::string_view kEventName = "select_cut_scene_event";
  std::int32_t Level = 0;
  std::string CutSceneOption;  // the option's name: "Good", "Bad" or "Hybrid"

  // The event's parameters under their analytics names.
  nlohmann::json Parameters() const { return {{"level", Level}, {"cut_scene_option", CutSceneOption}}; }
};

}  // namespace pellucor::custom_event_tracking
