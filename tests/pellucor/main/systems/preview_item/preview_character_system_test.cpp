// The preview cat of the real main scene: a copy made when the scene
// starts, which wears the skin set last and shares one render texture.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "platform/rendering/material.h"
#include "pellucor/support/ftc_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {
namespace {

class PreviewCharacterSystemTest : public FtcWorld {
 protected:
  const platform::Texture* Worn() {
    const auto& texture = InScene<PreviewCharacterView>()->SkinRenderer()->SharedMaterial()->MainTexture();
    return texture.get();
  }
};

TEST_F(PreviewCharacterSystemTest, ThePreviewWearsTheSkinSetLastAndKeepsItOnAFailedChange) {
  ASSERT_TRUE(StartAtLevel(3, 24));
  auto preview = InScene<PreviewCharacterSystem>();
  auto view = InScene<PreviewCharacterView>();
  // A copy in the main scene, not the template.
  EXPECT_EQ(&view->GetGameObject().GetScene(), engine.scenes.GetSceneByName("1.MainScene"));
  ASSERT_NE(preview->RenderTexture(), nullptr);
  EXPECT_EQ(preview->RenderTexture(), view->PreviewRenderTexture());

  preview->ChangeSkin("skin_tabby");
  preview->ChangeSkin("skin_black");
  ASSERT_NE(Worn(), nullptr);
  EXPECT_EQ(Worn()->Name(), "skin_black");
  // The same skin again is the same loaded texture.
  const platform::Texture* black = Worn();
  preview->ChangeSkin("skin_black");
  EXPECT_EQ(Worn(), black);

  EXPECT_THROW(preview->ChangeSkin("no_such_skin"), std::runtime_error);
  EXPECT_EQ(Worn(), black);
}

}  // namespace
}  // namespace pellucor::testing
