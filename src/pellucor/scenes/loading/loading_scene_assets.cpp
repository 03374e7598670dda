/*
 * Fills the asset catalog for the game's pictures and the preloaded views. Picture keys named by
 * the shipped tables are compared with the catalog, and those still unknown get a generated
 * texture. Views without an entry get a builder that makes an empty template on request.
 */
#include "pellucor/scenes/loading/loading_scene_assets.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "halvane/blueprints/halvane_item_blueprint.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/scenes/loading/loading_scene_presenter.h"
#include "platform/assets/texture.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

namespace {

// The shipped table T read from the resources, or null (logged).
template <class T>
std::unique_ptr<T> ReadShippedLoadingTable() {
  const std::string path = "BlueprintData/" + std::string(T::kBlueprintReader.DataPath) + ".csv";
  const std::optional<std::string> text = platform::Resources::ReadText(path);
  if (!text) {
    platform::LogConsole::Instance().Warning("No shipped table " + path + "; its textures are not checked");
    return nullptr;
  }
  try {
    auto table = std::make_unique<T>();
    // A failure midway discards the partly filled table with its unique_ptr, so the caller sees
    // either a fully read table or null.
    table->DeserializeFromCsv(*text);
    return table;
  } catch (...) {
    platform::LogConsole::Instance().Warning("The shipped table " + path + " does not read (" +
                                             platform::DescribeException(std::current_exception()) +
                                             "); its textures are not checked");
    return nullptr;
  }
}

// A grey checkerboard, plainly a picture that is missing.
std::shared_ptr<platform::Texture> MissingPicture(const std::string& key) {
  constexpr int kSize = 64;
  constexpr int kSquare = 16;
  auto texture = std::make_shared<platform::Texture>(key, kSize, kSize);
  std::vector<std::uint8_t>& pixels = texture->MutablePixels();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Squares are 16 pixels wide, giving 4 by 4 of them. At x=20, y=5 the indices are 1 and 0,
      // an odd sum, so 0x70; at x=20, y=20 they are 1 and 1, so 0xB0.
      const std::uint8_t grey = ((x / kSquare + y / kSquare) % 2 == 0) ? 0xB0 : 0x70;
      // Four bytes per pixel, row after row: x=1, y=2 starts at (2 * 64 + 1) * 4 = 516.
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
      p[0] = p[1] = p[2] = grey;
      p[3] = 0xFF;
    }
  }
  return texture;
}

}  // namespace

void RegisterGamePictures(platform::AssetSystem& assets) {
  // Must come before the loop over the keys, or IsKnownKey would miss the shipped pictures and
  // they would get placeholders.
  assets.RegisterPictures(kGamePicturesFolder);
  // A set, so a texture named by several rows is checked and logged once.
  std::set<std::string> keys;
  if (auto items = ReadShippedLoadingTable<halvane::HalvaneItemBlueprint>()) {
    for (const auto& [id, row] : *items) {
      if (row.Category == ShopCategoryId::CatSkin) keys.insert(row.ImageAddress);
    }
  }
  if (auto levels = ReadShippedLoadingTable<FtcLevelDataBlueprint>()) {
    for (const auto& [level, row] : *levels) keys.insert(row.FoodTex);
  }
  for (const std::string& key : keys) {
    // Rows without a texture leave an empty key, which is passed over silently.
    if (key.empty() || assets.IsKnownKey(key)) continue;
    platform::LogConsole::Instance().Warning("The texture " + key + " has no picture in " + kGamePicturesFolder +
                                             "; a checkered placeholder stands in");
    assets.RegisterAsset(key, MissingPicture(key));
  }
}

void RegisterPreloadedViewTemplates(platform::AssetSystem& assets) {
  for (std::string_view view : LoadingScenePresenter::kPreloadUI) {
    // An owned copy, captured by value below, because the builder can run after this loop has
    // ended.
    std::string key(view);
    if (assets.IsKnownKey(key)) continue;
    assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& {
      return platform::GameObject::CreateTemplate<platform::RectTransform>(key);
    });
  }
}

}  // namespace pellucor
