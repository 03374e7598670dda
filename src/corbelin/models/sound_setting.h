#pragma once
// The player's sound options, stored under "LD-SoundSetting". Each option is
// a reactive property, stored as {"Value": v}.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "platform/reactive/reactive_property.h"

namespace corbelin {

class SoundSetting : public LocalData<SoundSetting> {
 public:
  static constexpr std::string_view kTypeName = "SoundSetting";

  platform::ReactiveProperty<bool> MasterVolume{true};
  platform::ReactiveProperty<bool> MuteMusic{false};
  platform::ReactiveProperty<bool> MuteSound{false};
  platform::ReactiveProperty<float> MusicValue{1.0F};
  platform::ReactiveProperty<float> SoundValue{1.0F};

  // A first-run record keeps the values above.
  void Init() override {}

  // Sets each value, so whoever observes this instance hears the change.
  void CopyValuesFrom(const SoundSetting& other);
};

void to_json(nlohmann::json& json, const SoundSetting& value);
// Members missing from the text keep their current values, so a record
// stored by an older build still loads.
void from_json(const nlohmann::json& json, SoundSetting& value);

}  // namespace corbelin
