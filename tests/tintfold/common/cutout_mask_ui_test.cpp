/*
 * Checks that the mask component hands out a new material copy, with its own stencil comparison,
 * on each rendering request.
 */
#include "tintfold/common/cutout_mask_ui.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace tintfold {
namespace {

class CutoutMaskUITest : public ::testing::Test, public platform::testing::SceneFixture {};

TEST_F(CutoutMaskUITest, EveryRequestGetsAFreshCopyThatDrawsWhereTheMaskIsNot) {
  platform::GameObject& object = platform::GameObject::Create("Cutout");
  auto& cutout = object.AddComponent<CutoutMaskUI>();
  auto base = std::make_shared<platform::Material>("UI/Masked");
  cutout.SetMaterial(base);
  const auto first = cutout.MaterialForRendering();
  const auto second = cutout.MaterialForRendering();
  // Both copies are still held here, so unequal pointers mean two objects and not a reused
  // address.
  EXPECT_NE(first, second);
  EXPECT_NE(first.get(), base.get());
  EXPECT_EQ(first->Name(), "UI/Masked");
  EXPECT_EQ(first->GetInt(CutoutMaskUI::StencilComp()), 6);
  EXPECT_EQ(CutoutMaskUI::StencilComp(), platform::Shader::PropertyToID("_StencilComp"));
  // The property is set on the copies only, so other users of the base material are unaffected.
  EXPECT_FALSE(base->HasInt(CutoutMaskUI::StencilComp()));
}

}  // namespace
}  // namespace tintfold
