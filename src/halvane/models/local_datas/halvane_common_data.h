/*
 * Declares a record of one flag together with its JSON conversions, which are free functions so
 * that nlohmann-json finds them by argument-dependent lookup.
 */
#pragma once
// The first-time flag, stored under "LD-HalvaneCommonData".
// Owned by HalvaneCommonController.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneCommonController;

class HalvaneCommonData : public corbelin::LocalData<HalvaneCommonData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneCommonData";
  using Controller = HalvaneCommonController;
  platform::TypeId ControllerType() const override;

  // Starts as true, so a player with nothing stored yet counts as opening the game for the first
  // time.
  bool IsFirstTimeOpenGame = true;
};

void to_json(nlohmann::json& json, const HalvaneCommonData& value);
void from_json(const nlohmann::json& json, HalvaneCommonData& value);

}  // namespace halvane
