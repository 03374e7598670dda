// The authoring step that turns a gallery picture made of sprite renderers
// into its UI copy.

#include "tintfold/ui/gallery/gallery_image_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/scene_fixture.h"
#include "platform/ui/canvas_renderer.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/gameplay/level/gallery_part.h"

namespace tintfold {
namespace {

// TEST_F builds a fresh fixture for each test, so both base classes start anew every time.
class ConvertToUITest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  // Texture and sprite carry the same name, which lets the test trace a converted image back to
  // its piece.
  std::shared_ptr<const platform::Sprite> Shape(const char* name) {
    return std::make_shared<platform::Sprite>(name, std::make_shared<platform::Texture>(name, 4, 4));
  }
  // The piece's sprite takes the piece's own name; the loop at the end relies on that when it
  // compares the two.
  platform::GameObject& Piece(platform::GameObject& parent, const char* name) {
    platform::GameObject& piece = platform::GameObject::CreateTemplate(name);
    piece.GetTransform().SetParent(&parent.GetTransform(), false);
    piece.AddComponent<platform::SpriteRenderer>().SetSprite(Shape(name));
    return piece;
  }
};

// Sun has its own colour and a mask, Outline has neither, and Hidden is inactive: one call has to
// treat each of them rightly.
TEST_F(ConvertToUITest, EachActiveSpriteBecomesATintedUIImageAndTheSpritePartsGo) {
  platform::GameObject& root = platform::GameObject::CreateTemplate("GalleryImage_9");
  auto& view = root.AddComponent<GalleryImageView>();
  platform::GameObject& regions = platform::GameObject::CreateTemplate("PaintingRegions");
  regions.GetTransform().SetParent(&root.GetTransform(), false);
  view.PaintingRegionsContainer = &regions;
  platform::GameObject& sun = Piece(regions, "Sun");
  sun.AddComponent<GalleryPart>().Color = platform::Color::Red();
  sun.AddComponent<platform::SpriteMask>();
  // Without a GalleryPart there is no colour to take over, so black is expected for this one.
  platform::GameObject& outline = Piece(regions, "Outline");
  platform::GameObject& hidden = Piece(regions, "Hidden");
  hidden.SetActive(false);

  view.ConvertToUI();

  // The transforms are asked for again after the call, because the conversion has to leave a
  // RectTransform in their place; the cast gives null for any other kind.
  EXPECT_NE(dynamic_cast<platform::RectTransform*>(&root.GetTransform()), nullptr);
  EXPECT_NE(root.GetComponent<platform::CanvasRenderer>(), nullptr);
  EXPECT_NE(dynamic_cast<platform::RectTransform*>(&regions.GetTransform()), nullptr);
  // Changing the transform must not cut the container loose from its parent.
  EXPECT_EQ(regions.GetTransform().Parent(), &root.GetTransform());
  const struct {
    platform::GameObject* piece;
    platform::Color color;
  } converted[] = {{&sun, platform::Color::Red()}, {&outline, platform::Color::Black()}};
  for (const auto& c : converted) {
    SCOPED_TRACE(c.piece->Name());
    const auto* image = c.piece->GetComponent<platform::Image>();
    // ASSERT rather than EXPECT, as the lines below dereference the image.
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), c.piece->Name());
    EXPECT_EQ(image->GetColor(), c.color);
    EXPECT_TRUE(image->UseSpriteMesh());
    EXPECT_EQ(c.piece->GetComponent<platform::SpriteRenderer>(), nullptr);
    EXPECT_EQ(c.piece->GetComponent<platform::SpriteMask>(), nullptr);
    EXPECT_EQ(c.piece->GetComponent<GalleryPart>(), nullptr);
  }
  EXPECT_NE(hidden.GetComponent<platform::SpriteRenderer>(), nullptr) << "inactive ones stay as they are";
  EXPECT_EQ(hidden.GetComponent<platform::Image>(), nullptr);
  // Sun and Outline make two; Hidden must not be counted.
  EXPECT_EQ(view.GetAllPaintingRegionsImage().size(), 2U);
}

}  // namespace
}  // namespace tintfold
