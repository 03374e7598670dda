#pragma once
// The player's cats, stored under "LD-CatLocalData". Owned by
// UserLocalDataController.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "pellucor/models/user_data/insertion_ordered_map.h"

namespace pellucor {

// Select: the current cat; Owned: any other cat of the player.
enum class CatState : std::int32_t { Select = 0, Owned = 1 };

struct CatStat {
  std::int32_t Months = 0;  // age in months
  std::string Skin;         // never written by the game; the skin in use is the inventory's "Cat Skin" choice
  float HellPoint = 0.0F;   // life points of bad story endings
  float HeavenPoint = 0.0F; // life points of good story endings

  friend bool operator==(const CatStat&, const CatStat&) = default;
};

// The family chosen at adoption.
struct FamilyData {
  FamilyData() = default;
  FamilyData(std::int32_t id, std::string name) : Id(id), Name(std::move(name)) {}
  std::int32_t Id = 0;
  std::string Name;

  friend bool operator==(const FamilyData&, const FamilyData&) = default;
};

struct CatData {
  CatData() = default;
  explicit CatData(std::string id) : Id(std::move(id)) {}

  std::string Id;  // the name the player gave the cat
  std::optional<pellucor::FamilyData> FamilyData;  // none until adoption sets it
  pellucor::CatStat CatStat;
  pellucor::CatState CatState = CatState::Owned;

  friend bool operator==(const CatData&, const CatData&) = default;
};

// The cats by id, in the order they were added. The stored JSON object does
// not keep that order: after a restart the cats come back in key order. The
// game selects one cat only, so which cat is current does not change.
class CatLocalData : public corbelin::LocalData<CatLocalData> {
 public:
  static constexpr std::string_view kTypeName = "CatLocalData";

  InsertionOrderedMap<std::string, std::shared_ptr<CatData>> CharacterIdToCatData;

  // Copies the cats themselves, so the two records never share a cat.
  void CopyValuesFrom(const CatLocalData& other);
};

void to_json(nlohmann::json& json, const CatStat& value);
void from_json(const nlohmann::json& json, CatStat& value);
void to_json(nlohmann::json& json, const FamilyData& value);
void from_json(const nlohmann::json& json, FamilyData& value);
void to_json(nlohmann::json& json, const CatData& value);
void from_json(const nlohmann::json& json, CatData& value);
void to_json(nlohmann::json& json, const CatLocalData& value);
void from_json(const nlohmann::json& json, CatLocalData& value);

}  // namespace pellucor
