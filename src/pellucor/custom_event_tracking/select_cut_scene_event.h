#pragma once
// Analytics event of the cut-scene choice screen: the branch the player
// picked, sent as select_cut_scene_event with the cut-scene number and the
// option's name.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/i_event.h"

// Analytics records live apart from the game events of the same short name.
namespace pellucor::custom_event_tracking {

struct SelectCutSceneEvent : corbelin::Event<SelectCutSceneEvent> {
  static constexpr std::string_view kTypeName = "SelectCutSceneEvent";
  static constexpr std::string_view kEventName = "select_cut_scene_event";

  SelectCutSceneEvent() = default;
  SelectCutSceneEvent(std::int32_t level, std::string cutSceneOption)
      : Level(level), CutSceneOption(std::move(cutSceneOption)) {}

  std::int32_t Level = 0;
  std::string CutSceneOption;  // the option's name: "Good", "Bad" or "Hybrid"

  corbelin::EventFields Fields() const override { return {{"Level", Level}, {"CutSceneOption", CutSceneOption}}; }
  // The event's parameters under their analytics names.
  nlohmann::json Parameters() const { return {{"level", Level}, {"cut_scene_option", CutSceneOption}}; }
};

}  // namespace pellucor::custom_event_tracking
