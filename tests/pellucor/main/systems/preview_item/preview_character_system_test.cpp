// The preview cat of the real main scene: a copy made when the scene
// starts, which wears the skin set last and shares one render texture.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "platform/rendering/camera_draw_list.h"
#include "platform/rendering/material.h"
#include "platform/scene/camera.h"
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

// The preview's own camera draws into the render texture the previews
// show, and what it draws is the cat wearing the skin: the cat is on its
// draw list, inside its view; the main camera's view does not reach it.
TEST_F(PreviewCharacterSystemTest, ThePreviewCameraDrawsTheCatWearingTheSkinIntoTheRenderTexture) {
  ASSERT_TRUE(StartAtLevel(3, 24));
  auto preview = InScene<PreviewCharacterSystem>();
  auto view = InScene<PreviewCharacterView>();
  platform::Camera* eye = view->GetGameObject().GetComponentInChildren<platform::Camera>();
  ASSERT_NE(eye, nullptr);
  EXPECT_TRUE(eye->IsActiveAndEnabled());
  EXPECT_FALSE(eye->IsMainCamera());
  EXPECT_EQ(eye->TargetTexture(), preview->RenderTexture());
  EXPECT_EQ(eye->PixelWidth(), preview->RenderTexture()->Width()) << "the texture's pixels, not the screen's";

  preview->ChangeSkin("skin_calico");
  const platform::Renderer* cat = view->SkinRenderer();
  const std::vector<const platform::Renderer*> drawn = platform::CameraDrawList(*eye, engine.scenes);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), cat), drawn.end());
  EXPECT_EQ(cat->SharedMaterial()->MainTexture()->Name(), "skin_calico");
  const glm::vec3 seen = eye->WorldToViewportPoint(cat->WorldBounds().center);
  EXPECT_NEAR(seen.x, 0.5F, 1e-4);
  EXPECT_NEAR(seen.y, 0.5F, 1e-4);
  const glm::vec3 onScreen = platform::Camera::Main()->WorldToViewportPoint(cat->WorldBounds().center);
  EXPECT_FALSE(onScreen.x >= 0.0F && onScreen.x <= 1.0F && onScreen.y >= 0.0F && onScreen.y <= 1.0F)
      << "the preview cat is off the main view";
}

}  // namespace
}  // namespace pellucor::testing
