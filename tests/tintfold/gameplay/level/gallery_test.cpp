/*
 * Builds a two-part picture from a description, instantiates it and checks the Gallery and its
 * parts as a player would paint them. Init has to run before any painting, because it hides the
 * parts, numbers them and gives each the emitter that Paint later moves and colours. Painting then
 * uses up a part's required points until the part can be completed.
 */
#include "tintfold/gameplay/level/gallery.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "tintfold/content/coloring_content.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class GalleryTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  static content::GalleryDescription Picture() {
    content::GalleryDescription picture;
    picture.id = 12;
    content::GalleryPartDescription sky;
    sky.name = "Sky";
    sky.outline = platform::BezierPath({{-3, 0, 0}, {3, 0, 0}, {3, 4, 0}, {-3, 4, 0}}, true, platform::PathSpace::Xy, 0.0F);
    sky.color = platform::Color::Blue();
    sky.paintingPointRadius = 30.0F;
    sky.requiredPoints = {{-1, 2}, {1, 2}};
    // The copy keeps the sky's outline and radius, so the two parts cover the same area and differ
    // only in name, colour and required points.
    content::GalleryPartDescription sun = sky;
    sun.name = "Sun";
    sun.color = platform::Color::Red();
    sun.requiredPoints = {{2, 3}};
    picture.parts = {sky, sun};
    return picture;
  }
  Gallery& Load() { return *platform::Instantiate(content::BuildGallery(Picture())).GetComponent<Gallery>(); }
};

TEST_F(GalleryTest, TheIdIsTheNumberInThePicturesName) {
  Gallery& gallery = Load();
  // Instantiating appends "(Clone)", so Id has to read the number between the underscore and that
  // suffix. A name without a number makes it throw.
  EXPECT_EQ(gallery.GetGameObject().Name(), "Gallery_12(Clone)");
  EXPECT_EQ(gallery.Id(), 12);
  gallery.GetGameObject().SetName("Picture");
  EXPECT_THROW((void)gallery.Id(), std::runtime_error);
}

TEST_F(GalleryTest, InitHidesEachPartAndGivesItAMaskedEmitterBehindIt) {
  Gallery& gallery = Load();
  ASSERT_EQ(gallery.GalleryParts().size(), 2U);
  gallery.Init();
  for (int i = 0; i < 2; ++i) {
    GalleryPart& part = *gallery.GalleryParts()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(part.Name());
    EXPECT_EQ(part.Index(), i);
    EXPECT_EQ(part.SpriteRenderer()->GetColor(), platform::Color::Clear());
    EXPECT_EQ(part.SpriteRenderer()->SortingOrder(), i);
    EXPECT_EQ(part.SpriteMask()->GetSprite(), part.SpriteRenderer()->GetSprite());
    EXPECT_FLOAT_EQ(part.GetTransform().Position().z, 100.0F);
    ASSERT_TRUE(part.PaintingPoint);
    EXPECT_EQ(part.PaintingPoint->GetTransform().LocalPosition(), glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(part.PaintingPoint->Radius(), 30.0F);
    EXPECT_FALSE(part.PaintingPoint->EnableEmitter());
    EXPECT_EQ(part.PaintingPoint->EmitterRenderer()->MaskInteraction(),
              platform::SpriteMaskInteraction::VisibleInsideMask);
  }
  EXPECT_EQ(gallery.AllRenderers().size(), 2U);
}

TEST_F(GalleryTest, APartCountsAsPaintedOnlyOnceEveryRequiredPointIsPainted) {
  Gallery& gallery = Load();
  gallery.Init();
  GalleryPart& sky = *gallery.GalleryParts()[0];
  // Authored in the picture's space, kept in the part's own.
  EXPECT_EQ(sky.RequiredPoints.size(), 2U);
  sky.Paint({-1.0F, 2.9F});  // 0.9 from (-1, 2): painted
  EXPECT_EQ(sky.RequiredPoints.size(), 1U);
  // One of two points is painted, yet the rate is 0 and not 0.5: a gallery part has no partial
  // progress.
  EXPECT_EQ(sky.FillRate(), 0.0);
  EXPECT_EQ(sky.PaintingPoint->GetColor(), platform::Color::Blue());
  // Init left the emitter at local z -1; painting moves it to the brush's x and y at world z 98.
  EXPECT_EQ(sky.PaintingPoint->GetTransform().Position(), glm::vec3(-1.0F, 2.9F, 98.0F));
  sky.Paint({1.0F, 3.1F});  // 1.1 away: not painted
  EXPECT_EQ(sky.FillRate(), 0.0);
  sky.Paint({1.0F, 2.0F});
  EXPECT_EQ(sky.FillRate(), 1.0);
  sky.CompletePainting();
  // White is the neutral tint, so the sprite shows in its own colours after Init had made it
  // clear.
  EXPECT_EQ(sky.SpriteRenderer()->GetColor(), platform::Color::White());
}

}  // namespace
}  // namespace tintfold
