#pragma once
// The first install date and the number of app starts, stored under
// "LD-HalvaneGameSessionData".
// Owned by HalvaneGameSessionDataController.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/json/date_time.h"
#include "platform/loop/clock.h"

namespace halvane {

class HalvaneGameSessionDataController;

class HalvaneGameSessionData : public corbelin::LocalData<HalvaneGameSessionData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneGameSessionData";
  using Controller = HalvaneGameSessionDataController;
  platform::TypeId ControllerType() const override;

  // The device's local date and time when the object is made: a fresh
  // install keeps the time of its first data load.
  platform::DateTime FirstInstallDate = platform::DateTime::LocalNow(platform::CurrentClock());
  int OpenTime = 0;  // player-data loads so far, that is app starts
};

void to_json(nlohmann::json& json, const HalvaneGameSessionData& value);
void from_json(const nlohmann::json& json, HalvaneGameSessionData& value);

}  // namespace halvane
