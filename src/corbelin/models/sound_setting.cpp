/*
 * Copies sound options from one record to another and converts them to and from JSON. Loading goes
 * through CopyValuesFrom twice: once to seed a scratch record and once to commit it, so the target
 * is written only after every member has been read.
 */
#include <nlohmann/json.hpp>
#include "corbelin/models/sound_setting.h"

#include "platform/json/json_members.h"
#include "platform/reactive/reactive_property_json.h"

namespace corbelin {

using platform::ReadIfPresent;

// The options are set one after another in this order, not as a single step.
void SoundSetting::CopyValuesFrom(const SoundSetting& other) {
  MasterVolume.SetValue(other.MasterVolume.Value());
  MuteMusic.SetValue(other.MuteMusic.Value());
  MuteSound.SetValue(other.MuteSound.Value());
  MusicValue.SetValue(other.MusicValue.Value());
  SoundValue.SetValue(other.SoundValue.Value());
}

void to_json(nlohmann::json& json, const SoundSetting& value) {
  json = nlohmann::json{{"MasterVolume", value.MasterVolume},
                        {"MuteMusic", value.MuteMusic},
                        {"MuteSound", value.MuteSound},
                        {"MusicValue", value.MusicValue},
                        {"SoundValue", value.SoundValue}};
}

void from_json(const nlohmann::json& json, SoundSetting& value) {
  // Read into a scratch copy first: a bad member leaves the record as it was.
  SoundSetting scratch;
  // Seeding makes a missing member keep its value: with MusicValue at 0.3 and a text holding only
  // MuteMusic, the commit writes 0.3 back.
  scratch.CopyValuesFrom(value);
  ReadIfPresent(json, "MasterVolume", scratch.MasterVolume);
  ReadIfPresent(json, "MuteMusic", scratch.MuteMusic);
  ReadIfPresent(json, "MuteSound", scratch.MuteSound);
  ReadIfPresent(json, "MusicValue", scratch.MusicValue);
  ReadIfPresent(json, "SoundValue", scratch.SoundValue);
  value.CopyValuesFrom(scratch);
}

}  // namespace corbelin
