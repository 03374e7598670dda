/*
 * Checks the world bounds that sprite and mesh renderers report, and the registry of sorting
 * layers that renderers refer to by name or id. The bounds tests place an object, give its
 * renderer something to show and compare the corners of the box with values worked out by hand.
 */
#include "platform/rendering/renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/rendering/mesh_filter.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/sorting_layer.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

class RendererTest : public ::testing::Test, public testing::SceneFixture {};

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-5F; }

TEST_F(RendererTest, ASpriteCoversItsRectangleInUnitsAroundItsPivot) {
  auto texture = std::make_shared<Texture>("t", 200, 100);
  struct Case {
    glm::vec2 pivot;
    float pixelsPerUnit;
    glm::vec3 min;
    glm::vec3 max;
  };
  // In the last case 200 x 100 pixels at 50 per unit make 4 x 2 units. The pivot sits at the right
  // edge, halfway up, so x runs from 10 - 4 = 6 to 10 and y from 5 - 1 = 4 to 6.
  const Case cases[] = {
      {{0.5F, 0.5F}, 100.0F, {9, 4.5F, 0}, {11, 5.5F, 0}},
      {{0.0F, 0.0F}, 100.0F, {10, 5, 0}, {12, 6, 0}},
      {{1.0F, 0.5F}, 50.0F, {6, 4, 0}, {10, 6, 0}},
  };
  for (const Case& c : cases) {
    GameObject& object = GameObject::Create("Sprite");
    object.GetTransform().SetPosition({10, 5, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::make_shared<Sprite>("s", texture, SpriteRect{0, 0, 200, 100}, c.pivot, c.pixelsPerUnit));
    EXPECT_TRUE(Near(renderer.WorldBounds().Min(), c.min));
    EXPECT_TRUE(Near(renderer.WorldBounds().Max(), c.max));
  }
}

TEST_F(RendererTest, AMeshRendererReportsItsMeshMovedIntoTheWorld) {
  GameObject& object = GameObject::Create("Mesh");
  object.GetTransform().SetPosition({1, 2, 3});
  object.GetTransform().SetLocalScale({2, 2, 2});
  auto& renderer = object.AddComponent<MeshRenderer>();
  // Without a mesh: an empty box at the object.
  EXPECT_TRUE(Near(renderer.WorldBounds().center, {1, 2, 3}));
  EXPECT_TRUE(Near(renderer.WorldBounds().Extents(), {0, 0, 0}));
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, 0, 0}, {1, 0.5F, 0}, {0, -0.5F, 0}});
  mesh->SetTriangles({0, 1, 2});
  mesh->RecalculateBounds();
  // The filter arrives after the renderer has already reported its bounds, so the renderer may not
  // keep that first, empty answer.
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  // Scale comes before position: the lowest x is -1 * 2 + 1 = -1 and the lowest y is -0.5 * 2 + 2
  // = 1.
  EXPECT_TRUE(Near(renderer.WorldBounds().Min(), {-1, 1, 3}));
  EXPECT_TRUE(Near(renderer.WorldBounds().Max(), {3, 3, 3}));
  // Index 3 is past the three vertices, and two indices make no triangle. Both calls must throw
  // before they change anything, as the count afterwards shows.
  EXPECT_THROW(mesh->SetTriangles({0, 1, 3}), std::out_of_range);
  EXPECT_THROW(mesh->SetTriangles({0, 1}), std::out_of_range);
  EXPECT_EQ(mesh->Triangles().size(), 3U);
}

TEST_F(RendererTest, SortingLayersKeepTheirIdsAndUnknownNamesAreTheDefault) {
  const int extra = SortingLayer::Add("RendererTestLayer");
  EXPECT_GT(extra, 0);
  EXPECT_EQ(SortingLayer::Add("RendererTestLayer"), extra);
  EXPECT_EQ(SortingLayer::NameToID("RendererTestLayer"), extra);
  EXPECT_EQ(SortingLayer::IDToName(extra), "RendererTestLayer");
  // An unknown name falls back to the default id, so getting that id does not prove that the name
  // was registered.
  EXPECT_EQ(SortingLayer::NameToID("NoSuchLayer"), SortingLayer::kDefaultId);
  EXPECT_EQ(SortingLayer::IDToName(SortingLayer::kDefaultId), "Default");
  EXPECT_EQ(SortingLayer::IDToName(9999), "");
  GameObject& object = GameObject::Create("Sprite");
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.SetSortingLayerName("RendererTestLayer");
  EXPECT_EQ(renderer.SortingLayerID(), extra);
  EXPECT_EQ(renderer.SortingLayerName(), "RendererTestLayer");
}

}  // namespace
}  // namespace platform
