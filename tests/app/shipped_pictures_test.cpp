// Every picture the game's content names is a shipped picture: each key of
// the asset catalog, as the app registers it, is loaded and what it would
// draw is looked at. A sprite under a key of its own must be a picture file;
// a template's images and sprite renderers must show no stand-in (a texture
// made in code for a picture that is missing: one of a few pixels of one
// colour, or wholly clear). Each one found is listed by its key.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/zephly_boot.h"
#include "pellucor/boot/game_boot.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/resource_location.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/image.h"

namespace {

// Flat pictures no larger than this are stand-ins (a flat shape of the
// coloring's pictures is larger).
constexpr int kLargestFlatStandIn = 8 * 8;

bool IsStandIn(const platform::Sprite& sprite) {
  const std::shared_ptr<platform::Texture>& texture = sprite.GetTexture();
  if (!texture) return true;
  if (!texture->EncodedImage().empty()) return false;
  const std::vector<std::uint8_t>& pixels = texture->Pixels();
  bool flat = true;
  bool clear = true;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    clear = clear && pixels[i + 3] == 0;
    for (int c = 0; c < 4; ++c) flat = flat && pixels[i + c] == pixels[static_cast<std::size_t>(c)];
  }
  return clear || (flat && texture->Width() * texture->Height() <= kLargestFlatStandIn);
}

bool IsPictureFile(const platform::Sprite& sprite) {
  return sprite.GetTexture() && !sprite.GetTexture()->EncodedImage().empty();
}

// "<key>: <what>" for each stand-in `object`'s tree draws.
void CollectStandIns(const std::string& key, const platform::GameObject& object, std::set<std::string>& found) {
  const auto note = [&](const std::shared_ptr<const platform::Sprite>& sprite, const std::string& where) {
    if (sprite && IsStandIn(*sprite)) found.insert(key + ": " + where + " shows '" + sprite->Name() + "'");
  };
  for (const platform::Image* image : object.GetComponentsInChildren<platform::Image>(true)) {
    note(image->GetSprite(), image->GetGameObject().Name());
  }
  for (const platform::SpriteRenderer* renderer : object.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    note(renderer->GetSprite(), renderer->GetGameObject().Name());
  }
}

TEST(ShippedPicturesTest, NoKeyOfTheGamesContentDrawsAStandInForAMissingPicture) {
  platform::Application::Instance().ResetForTests();
  platform::LogConsole::Instance().Clear();
  platform::TempDir data;
  platform::Engine engine;
  std::unique_ptr<pellucor::GameBoot> game =
      app::BootZephly(engine, std::make_shared<platform::PreferenceStore>(data.Path()), pellucor::GameBootOptions{true});

  std::set<std::string> standIns;
  int looked = 0;
  for (const platform::ResourceLocator* locator : engine.assets.ResourceLocators()) {
    for (const std::string& key : locator->Keys()) {
      if (engine.scenes.HasSceneBuilder(key)) continue;
      platform::AsyncOperationHandle<platform::Object> load = engine.assets.LoadAssetAsync(key);
      platform::Object* asset = load.WaitForCompletion();
      if (const auto* sprite = dynamic_cast<const platform::Sprite*>(asset)) {
        if (!IsPictureFile(*sprite)) standIns.insert(key + ": a sprite made in code, not a shipped picture");
        ++looked;
      } else if (const auto* object = dynamic_cast<const platform::GameObject*>(asset)) {
        CollectStandIns(key, *object, standIns);
        ++looked;
      }
      if (load.IsValid()) engine.assets.Release(load);
    }
  }
  EXPECT_GT(looked, 200) << "the catalog was looked through";
  for (const std::string& standIn : standIns) ADD_FAILURE() << standIn;
  // A texture key of the tables without a picture gets a checkered stand-in
  // and says so in the log.
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_EQ(entry.text.find("has no picture"), std::string::npos) << entry.text;
  }
}

}  // namespace
