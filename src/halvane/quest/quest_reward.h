#pragma once
// The rewards of a quest row: an id (a currency or an item), an amount and
// the asset key of the reward's icon. Read from the kind-tagged cells of the
// quest table; paid out by the quest controller.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvane {

class IReward {
 public:
  virtual ~IReward() = default;
  virtual const std::string& Id() const = 0;
  virtual std::int32_t Value() const = 0;
  virtual const std::string& Image() const = 0;
};

// The three members, each a JSON member of the same name.
class BaseReward : public IReward {
 public:
  const std::string& Id() const override { return id_; }
  std::int32_t Value() const override { return value_; }
  const std::string& Image() const override { return image_; }

  // Reads the members present in `json` (an object); a member of the wrong
  // kind throws a JsonError naming it.
  void ReadJson(const nlohmann::json& json);
  void WriteJson(nlohmann::json& json) const;

 protected:
  BaseReward() = default;

 private:
  std::string id_;
  std::int32_t value_ = 0;
  std::string image_;
};

// A currency or an item given to the player; the quest controller pays it
// through the inventory.
class CurrencyReward final : public BaseReward {
 public:
  static constexpr std::string_view kTypeName = "CurrencyReward";
};

void to_json(nlohmann::json& json, const CurrencyReward& value);
void from_json(const nlohmann::json& json, CurrencyReward& value);

}  // namespace halvane
