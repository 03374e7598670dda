/*
 * Keeps one shared ad placement per name and converts ad ids, placements and view positions to and
 * from JSON. Lookups by name go through a registry guarded by a mutex, which starts with the
 * preset names and adds others when they are first asked for. Constructing a placement from a
 * non-empty name enters that name too, so reading placements from JSON can make the registry grow.
 */
#include "corbelin/config/ad_types.h"

#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/utils/string_extension.h"
#include "platform/json/json_enum.h"
#include "platform/json/json_members.h"

namespace corbelin {
namespace {

using platform::RequireObject;

// The text field `name`, or empty when it is missing or null.
std::string OptionalText(const nlohmann::json& json, const char* name) {
  std::string text;
  platform::ReadIfPresent(json, name, text);
  return text;
}

}  // namespace

// [SECTION] Ad ids

std::string AdId::IosId() const { return StringExtension::Trim(mIosId); }
// The trimming is done on each call and leaves the member as it was, so to_json still writes any
// outer spaces.
std::string AdId::AndroidId() const { return StringExtension::Trim(mAndroidId); }

// [SECTION] Placements

// The registry's instances live as long as the process, so references to
// them stay valid.
class PlacementRegistry {
 public:
  static PlacementRegistry& Instance() {
    static PlacementRegistry registry;
    return registry;
  }

  // Finds or creates the entry in one locked step, so two threads asking for a new name get the
  // same instance. The reference may be used after the lock is released because entries are
  // neither removed nor replaced.
  const AdPlacement& Get(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(name);
    if (it == placements_.end()) {
      // The tag picks another constructor than the one taking just a name, which calls Get and
      // would lock mutex_ a second time on this thread.
      auto made = std::unique_ptr<AdPlacement>(new AdPlacement(std::string(name), AdPlacement::Unregistered{}));
      it = placements_.emplace(std::string(name), std::move(made)).first;
    }
    return *it->second;
  }

 private:
  PlacementRegistry() {
    // These spellings must match the preset accessors below. An accessor with a different spelling
    // would not fail but add a separate entry on its first call.
    for (const char* preset : {"Startup", "Home_Screen", "Main_Menu", "Game_Screen", "Achievements", "Level_Start",
                               "Level_Complete", "Turn_Complete", "Quests", "Pause", "Item_Store", "Game_Over",
                               "Leaderboard", "Settings", "Quit"}) {
      // The tag matters here as well: the constructor taking just a name would call Instance()
      // while its static is still being initialized.
      placements_.emplace(preset, std::unique_ptr<AdPlacement>(new AdPlacement(preset, AdPlacement::Unregistered{})));
    }
  }

  std::mutex mutex_;
  // std::less<> lets find take a string_view without building a std::string for each lookup.
  std::map<std::string, std::unique_ptr<AdPlacement>, std::less<>> placements_;
};

// The registry makes an instance of its own for the name, so this object is a separate one with an
// equal name. An empty name is not registered.
AdPlacement::AdPlacement(std::string name) : mName(std::move(name)) {
  if (!mName.empty()) PlacementRegistry::Instance().Get(mName);
}

const AdPlacement& AdPlacement::Default() {
  static const AdPlacement placement;
  return placement;
}

const AdPlacement& AdPlacement::PlacementWithName(std::string_view name) {
  // Keeps an empty name out of the registry; it shares the one default placement instead.
  if (name.empty()) return Default();
  return PlacementRegistry::Instance().Get(name);
}

const AdPlacement& AdPlacement::Startup() { return PlacementWithName("Startup"); }
const AdPlacement& AdPlacement::HomeScreen() { return PlacementWithName("Home_Screen"); }
const AdPlacement& AdPlacement::MainMenu() { return PlacementWithName("Main_Menu"); }
const AdPlacement& AdPlacement::GameScreen() { return PlacementWithName("Game_Screen"); }
const AdPlacement& AdPlacement::Achievements() { return PlacementWithName("Achievements"); }
const AdPlacement& AdPlacement::LevelStart() { return PlacementWithName("Level_Start"); }
const AdPlacement& AdPlacement::LevelComplete() { return PlacementWithName("Level_Complete"); }
const AdPlacement& AdPlacement::TurnComplete() { return PlacementWithName("Turn_Complete"); }
const AdPlacement& AdPlacement::Quests() { return PlacementWithName("Quests"); }
const AdPlacement& AdPlacement::Pause() { return PlacementWithName("Pause"); }
const AdPlacement& AdPlacement::ItemStore() { return PlacementWithName("Item_Store"); }
const AdPlacement& AdPlacement::GameOver() { return PlacementWithName("Game_Over"); }
const AdPlacement& AdPlacement::Leaderboard() { return PlacementWithName("Leaderboard"); }
const AdPlacement& AdPlacement::Settings() { return PlacementWithName("Settings"); }
const AdPlacement& AdPlacement::Quit() { return PlacementWithName("Quit"); }

// [SECTION] Stored forms

void to_json(nlohmann::json& json, const CrossPlatformId& value) {
  json = {{"mIosId", value.mIosId}, {"mAndroidId", value.mAndroidId}};
}

void from_json(const nlohmann::json& json, AdId& value) {
  RequireObject(json, "an ad id");
  // Both ids are replaced, so a field missing from the JSON clears the old id rather than keeping
  // it.
  value = AdId(OptionalText(json, "mIosId"), OptionalText(json, "mAndroidId"));
}

void to_json(nlohmann::json& json, const AdPlacement& value) { json = {{"mName", value.Name()}}; }

void from_json(const nlohmann::json& json, AdPlacement& value) {
  RequireObject(json, "an ad placement");
  // Goes through the registering constructor, so a stored name that is new to this run becomes
  // known to the registry. A missing mName gives an empty, unregistered name.
  value = AdPlacement(OptionalText(json, "mName"));
}

void to_json(nlohmann::json& json, AdViewPosition value) { json = platform::EnumToJson(value); }

void from_json(const nlohmann::json& json, AdViewPosition& value) {
  value = platform::EnumFromJson<AdViewPosition>(json);
}

}  // namespace corbelin
