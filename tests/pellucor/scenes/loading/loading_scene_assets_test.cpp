/*
 * Checks the pictures and view templates registered for the loading scene against the shipped
 * tables and the presenter's own preload list. Each key named there must load, and content already
 * registered under a key must not be replaced. The tests wait on the load handles directly, so no
 * frame loop is needed.
 */
#include "pellucor/scenes/loading/loading_scene_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "halvane/blueprints/halvane_item_blueprint.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/scenes/loading/loading_scene_presenter.h"
#include "pellucor/support/shipped_tables.h"
#include "platform/assets/texture.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"

namespace pellucor {
namespace {

// Every texture key the shipped tables name for the loading scene.
std::set<std::string> ShippedTextureKeys() {
  // A set, so a texture named by several rows is loaded and checked once.
  std::set<std::string> keys;
  const auto items = testing::ReadShipped<halvane::HalvaneItemBlueprint>();
  const auto levels = testing::ReadShipped<FtcLevelDataBlueprint>();
  for (const auto& [id, row] : *items) {
    // Items of other categories are left out; from the level table the food of every row is taken.
    if (row.Category == ShopCategoryId::CatSkin) keys.insert(row.ImageAddress);
  }
  for (const auto& [level, row] : *levels) keys.insert(row.FoodTex);
  return keys;
}

TEST(LoadingSceneAssetsTest, EveryShippedSkinAndFoodTextureKeyLoadsAsAPictureTexture) {
  // The console is shared by the process, so warnings left by earlier tests would fail the check
  // at the end.
  platform::LogConsole::Instance().Clear();
  platform::Engine engine;
  engine.assets.SetLoadFrames(0);
  // Content registered first stays.
  engine.assets.RegisterAsset("skin_default", std::make_shared<platform::Texture>("real", 64, 64));
  RegisterGamePictures(engine.assets);

  const std::set<std::string> keys = ShippedTextureKeys();
  // Guards against an empty or half-read set, with which the loop below would pass without
  // checking enough.
  ASSERT_TRUE(keys.contains("skin_default"));
  ASSERT_TRUE(keys.contains("food_tex_fish"));
  for (const std::string& key : keys) {
    auto handle = engine.assets.LoadAssetAsync<platform::Texture>(key);
    platform::Texture* texture = handle.WaitForCompletion();
    ASSERT_NE(texture, nullptr) << key;
    // The texture registered beforehand is called "real", so its name proves it was kept; the
    // others are named after their key.
    EXPECT_EQ(texture->Name(), key == "skin_default" ? "real" : key);
    // The one registered by the test has no encoded image, so the picture checks do not apply to
    // it.
    if (key != "skin_default") {
      // A picture, not a stand-in: its own size, the file kept for the front end.
      EXPECT_GE(texture->Width(), 64) << key;
      EXPECT_FALSE(texture->EncodedImage().empty()) << key;
    }
    engine.assets.Release(handle);
  }
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_NE(entry.kind, platform::LogKind::Warning) << entry.text;
  }
}

TEST(LoadingSceneAssetsTest, ThePreloadedViewsExistAsTemplatesWithoutReplacingRealOnes) {
  platform::Engine engine;
  engine.assets.SetLoadFrames(0);
  // Registered before the templates, under a key that is also in the preload list.
  engine.assets.RegisterObjectBuilder("HomeScreenView", []() -> platform::GameObject& {
    return platform::GameObject::CreateTemplate("RealHome");
  });
  RegisterPreloadedViewTemplates(engine.assets);
  // Walks the presenter's list itself, so a view added there without a template fails here.
  for (std::string_view view : LoadingScenePresenter::kPreloadUI) {
    auto handle = engine.assets.LoadAssetAsync<platform::GameObject>(std::string(view));
    platform::GameObject* object = handle.WaitForCompletion();
    ASSERT_NE(object, nullptr) << view;
    EXPECT_EQ(object->Name(), view == "HomeScreenView" ? "RealHome" : std::string(view));
    engine.assets.Release(handle);
  }
}

}  // namespace
}  // namespace pellucor
