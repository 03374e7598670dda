/*
 * Builds the status fields that the front ends show and finds names for pictures. Fields reads the
 * controllers afresh on every call and keeps no values, while picture names are learned from the
 * tables on the first request that succeeds and then kept in pictureNames_. The two meet in the
 * food list, which looks up each food's name through PictureName. Both paths run before the
 * player's data is loaded too, so a missing controller is skipped and an exception ends the
 * reading without reaching the caller.
 */
#include "app/game_status.h"

#include <cctype>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "frontend/view/screen_report.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/blueprints/feature_unlock_data_blueprint.h"
#include "pellucor/models/user_data/stackable_item_local_data.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/di/container_locator.h"
#include "platform/di/di_container.h"
#include "tintfold/gameplay/level/level_part.h"
#include "tintfold/state_machines/game/game_drawing_state.h"
#include "tintfold/state_machines/game/game_painting_state.h"
#include "tintfold/state_machines/game/game_state_machine.h"

namespace app {
namespace {

// The hub's features by the buttons that open them.
std::string FeatureName(pellucor::FeatureType feature) {
  // There is no default case: a feature not listed here gets an empty name, which a caller of
  // PictureName cannot tell from an unknown key.
  switch (feature) {
    case pellucor::FeatureType::Decoration:
      return "Decoration";
    case pellucor::FeatureType::SkinShop:
      return "Skin shop";
    case pellucor::FeatureType::PiggyBank:
      return "Piggy bank";
    case pellucor::FeatureType::DIY:
      return "Cooking";
    case pellucor::FeatureType::Mirravel:
      return "Coloring";
  }
  return {};
}

std::string LifePoints(float points) {
  // Hides tiny float errors: 12.004 is within 0.005 of 12 and shows as '12', while 12.3 shows as
  // '12.3'.
  if (std::abs(points - std::round(points)) < 0.005F) return std::to_string(static_cast<long>(std::lround(points)));
  return fmt::format("{:.1f}", points);
}

// "trace Sun" or "paint Sun" while the coloring scene waits for the brush.
std::string ColoringStep() {
  platform::DiContainer* scene = platform::ContainerLocator::FirstScene();
  if (!scene) return {};
  const auto machine = scene->TryResolve<tintfold::GameStateMachine>();
  if (!machine) return {};
  // Holds a shared reference, so the state outlives the casts and name lookups below even if the
  // machine moves on.
  const std::shared_ptr<halvane::IState> state = machine->CurrentState();
  if (const auto* drawing = dynamic_cast<const tintfold::GameDrawingState*>(state.get())) {
    return "trace " + frontend::DisplayName(drawing->CurrentPart().GetGameObject().Name());
  }
  if (const auto* painting = dynamic_cast<const tintfold::GamePaintingState*>(state.get())) {
    return "paint " + frontend::DisplayName(painting->CurrentPart().GetGameObject().Name());
  }
  return {};
}

}  // namespace

std::string IngredientName(const std::string& id) {
  // Only a leading 'diy_' is cut, so 'soy_sauce' still becomes 'Soy sauce'.
  std::string name = id.starts_with("diy_") ? id.substr(4) : id;
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  // An id of just 'diy_' leaves nothing to capitalize. The cast matters because toupper is
  // undefined for a negative char.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::vector<frontend::StatusField> GameStatus::Fields() const {
  std::vector<frontend::StatusField> fields;
  // The order of the blocks is the order of the fields. Fields pushed before an exception are
  // kept, and the blocks after it are skipped.
  try {
    if (auto levels = project_.TryResolve<halvane::HalvaneLevelDataController>()) {
      fields.push_back({"level", std::to_string(levels->CurrentLevel())});
    }
    if (auto inventory = project_.TryResolve<halvane::HalvaneInventoryDataController>()) {
      fields.push_back({"coins", std::to_string(inventory->GetCurrencyValue())});
    }
    if (auto users = project_.TryResolve<pellucor::UserLocalDataController>()) {
      if (auto cat = users->GetCurrentCatData()) {
        fields.push_back({"cat", cat->Id});
        fields.push_back({"age", std::to_string(cat->CatStat.Months)});
        fields.push_back({"heaven", LifePoints(cat->CatStat.HeavenPoint)});
        fields.push_back({"hell", LifePoints(cat->CatStat.HellPoint)});
      }
    }
    if (auto foods = project_.TryResolve<pellucor::StackableItemLocalData>()) {
      std::string list;
      for (const auto& [id, item] : foods->IdToStackableItem) {
        // Foods that are used up stay out of the list, and so do null entries.
        if (!item || item->Amount <= 0) continue;
        // A food without item data, or without a known name, is listed by its id. Two foods give a
        // text such as 'Milk 2, fish_raw 1'.
        const std::string name = item->ItemData ? PictureName(id) : std::string();
        list += (list.empty() ? "" : ", ") + (name.empty() ? id : name) + " " + std::to_string(item->Amount);
      }
      if (!list.empty()) fields.push_back({"food", list});
    }
    // The step is the label itself and its value stays empty; outside tracing and painting there
    // is no such field.
    if (std::string step = ColoringStep(); !step.empty()) fields.push_back({std::move(step), {}});
  } catch (const std::exception&) {
    // The records are not there yet: show what was found.
  }
  return fields;
}

std::string GameStatus::PictureName(const std::string& pictureKey) const {
  // An empty map means that nothing has been learned, so each request tries again until some name
  // is stored. A half-filled map would end these tries, which is why LearnPictureNames clears it
  // on an exception.
  if (pictureNames_.empty()) LearnPictureNames();
  const auto it = pictureNames_.find(pictureKey);
  return it == pictureNames_.end() ? std::string() : it->second;
}

void GameStatus::LearnPictureNames() const {
  try {
    if (auto items = project_.TryResolve<halvane::HalvaneItemBlueprint>()) {
      for (const auto& [id, item] : *items) {
        if (item.Name.empty()) continue;
        // emplace never overwrites, so the first name stored under a key stays. Items therefore
        // win over ingredients, and ingredients over features, when they share a picture.
        pictureNames_.emplace(item.ImageAddress, item.Name);
        pictureNames_.emplace(id, item.Name);
        pictureNames_.emplace("portrait_" + item.ImageAddress, item.Name);
      }
    }
    if (auto ingredients = project_.TryResolve<pellucor::DIYIngredientItemBlueprint>()) {
      for (const auto& [id, ingredient] : *ingredients) pictureNames_.emplace(ingredient.ImageAddressable, IngredientName(id));
    }
    if (auto features = project_.TryResolve<pellucor::FeatureUnlockDataBlueprint>()) {
      for (const auto& [type, feature] : *features) pictureNames_.emplace(feature.AddressableId, FeatureName(type));
    }
  } catch (const std::exception&) {
    pictureNames_.clear();  // the tables are not read yet: asked again later
  }
}

}  // namespace app
