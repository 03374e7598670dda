/*
 * Takes one LiquidEffect through level, colour, opacity and its pull on another object, and reads
 * the results back from the body's sprite and the transforms.
 */
#include "platform/rendering/liquid_effect.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

TEST(LiquidEffectTest, TheSurfaceDrawsTheBodyAndPullsObjectsUpOrDownByItsDamping) {
  testing::UiFixture f;
  GameObject& bowl = GameObject::Create("bowl");
  bowl.GetTransform().SetPosition({0.0F, -2.0F, 0.0F});
  auto& liquid = bowl.AddComponent<LiquidEffect>();
  GameObject& body = GameObject::Create("body");
  body.GetTransform().SetParent(&bowl.GetTransform(), false);
  liquid.body = &body.AddComponent<SpriteRenderer>();

  liquid.SetLevel(0.5F);
  liquid.SetColor1({1.0F, 0.5F, 0.0F, 1.0F});
  EXPECT_EQ(liquid.Opacity(), 0.0F);
  EXPECT_EQ(liquid.body->GetColor().a, 0.0F);
  liquid.SetOpacity(0.3F);  // anything but 0 shows it
  EXPECT_EQ(liquid.Opacity(), 1.0F);
  EXPECT_EQ(liquid.body->GetColor().r, 1.0F);
  EXPECT_EQ(liquid.body->GetColor().a, 1.0F);
  EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().y, 0.5F);
  // The bowl stands at y = -2 and the level adds 0.5, which puts the surface at -1.5.
  EXPECT_FLOAT_EQ(liquid.SurfaceHeight(), -1.5F);

  GameObject& piece = GameObject::Create("piece");
  piece.GetTransform().SetPosition({0.3F, -1.9F, 0.2F});
  const glm::quat turned = glm::angleAxis(1.0F, glm::vec3(0.0F, 0.0F, 1.0F));
  piece.GetTransform().SetRotation(turned);
  liquid.MoveToSurface(piece.GetTransform(), 0.8F);
  // The gap to the surface is 0.4; a damping of 0.8 keeps 0.8 of it, so one call moves the piece
  // by 0.08 to -1.82.
  EXPECT_NEAR(piece.GetTransform().Position().y, -1.9F + 0.4F * 0.2F, 1e-5);
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().x, 0.3F);
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().z, 0.2F);
  // Repeated calls shrink the gap by the same factor, and 0.8 to the power 200 leaves practically
  // nothing.
  for (int i = 0; i < 200; ++i) liquid.MoveToSurface(piece.GetTransform(), 0.8F);
  EXPECT_NEAR(piece.GetTransform().Position().y, -1.5F, 1e-4);
  EXPECT_NEAR(glm::dot(piece.GetTransform().Rotation(), turned), 1.0F, 1e-5);
}

}  // namespace
}  // namespace platform
