#pragma once
// What the blueprint server last said about the configured blueprint
// version, kept as the player-data record "LD-BlueprintInfoData".

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"

namespace corbelin::blueprint {

class BlueprintInfoData : public LocalData<BlueprintInfoData> {
 public:
  static constexpr std::string_view kTypeName = "BlueprintInfoData";

  std::string Version;
  // MD5 of the archive, hexadecimal (upper case from the server).
  std::string Hash;
  // Where the archive is downloaded from.
  std::string Url;

  // A first-run record holds nothing.
  void Init() override {}
};

// Members missing from the text read as empty; a member of another JSON
// type throws.
void to_json(nlohmann::json& json, const BlueprintInfoData& value);
void from_json(const nlohmann::json& json, BlueprintInfoData& value);

}  // namespace corbelin::blueprint
