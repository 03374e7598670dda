/*
 * Builds a small scene and checks which sprites CameraDrawList returns for one camera, and in what
 * order. Each call of Sprite adds one object to the scene, and Names turns the returned renderers
 * into object names, so content and order are compared in one step.
 */
#include "platform/rendering/camera_draw_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/texture.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

class CameraDrawListTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  SpriteRenderer& Sprite(const std::string& name, glm::vec3 position, int order = 0) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::make_shared<platform::Sprite>(name, std::make_shared<Texture>(name, 10, 10)));
    renderer.SetSortingOrder(order);
    return renderer;
  }
  static std::vector<std::string> Names(const std::vector<const Renderer*>& list) {
    std::vector<std::string> names;
    for (const Renderer* renderer : list) names.push_back(renderer->GetGameObject().Name());
    return names;
  }
};

// Back to front: order in the layer first, then the far ones, then the order
// found; nothing behind the camera, past its far plane or switched off.
TEST_F(CameraDrawListTest, TheListHoldsWhatIsInFrontBackToFront) {
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  // From z = -10 a far plane of 100 reaches z = 90, so TooFar at 200 is left out, as is Behind at
  // -20.
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.SetOrthographic(true);
  camera.SetFarClipPlane(100);
  Sprite("Near", {0, 0, 0});
  Sprite("Far", {0, 0, 5});
  // Farther away than Far, so depth alone would put it first; its order of 1 beats depth and moves
  // it to the end.
  Sprite("OnTop", {0, 0, 20}, 1);
  Sprite("SameAsNear", {0, 0, 0});
  Sprite("Behind", {0, 0, -20});
  Sprite("TooFar", {0, 0, 200});
  Sprite("Off", {0, 0, 0}).SetEnabled(false);
  EXPECT_EQ(Names(CameraDrawList(camera, scenes)),
            (std::vector<std::string>{"Far", "Near", "SameAsNear", "OnTop"}));
}

}  // namespace
}  // namespace platform
