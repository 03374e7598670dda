/*
 * Checks which transforms a RootUICanvas hands out as its show, closed and overlay roots. Both
 * tests add the component to the fixture's canvas object, once while it is active and once while
 * it is inactive, because waking is the moment when a root left unset turns into the canvas's own
 * transform.
 */
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace corbelin {
namespace {

class RootUICanvasTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
  platform::Transform& canvas = canvasObject.GetTransform();

  platform::Transform& Child(const char* name) {
    platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
    child.GetTransform().SetParent(&canvas, false);
    return child.GetTransform();
  }
};

TEST_F(RootUICanvasTest, UnsetRootsBecomeTheCanvasItself) {
  auto& roots = canvasObject.AddComponent<RootUICanvas>();
  EXPECT_EQ(roots.RootUIShowTransform(), &canvas);
  EXPECT_EQ(roots.RootUIClosedTransform(), &canvas);
  EXPECT_EQ(roots.RootUIOverlayTransform(), &canvas);
  EXPECT_EQ(roots.UICamera(), nullptr);
}

TEST_F(RootUICanvasTest, RootsSetBeforeWakingAreKept) {
  // Deactivating the object first delays the wake until SetActive(true). On an active object the
  // unset roots would have become the canvas before the test could assign its own.
  canvasObject.SetActive(false);
  auto& roots = canvasObject.AddComponent<RootUICanvas>();
  platform::Transform& show = Child("Show");
  platform::Transform& overlay = Child("Overlay");
  roots.rootUIShowTransform = show;
  roots.rootUIOverlayTransform = overlay;
  // Before the canvas wakes, an unset root reads as none.
  EXPECT_EQ(roots.RootUIClosedTransform(), nullptr);
  canvasObject.SetActive(true);
  EXPECT_EQ(roots.RootUIShowTransform(), &show);
  // Waking filled just the gap: the closed root was never assigned, while the two assigned ones
  // keep their children.
  EXPECT_EQ(roots.RootUIClosedTransform(), &canvas);
  EXPECT_EQ(roots.RootUIOverlayTransform(), &overlay);

  // A root destroyed later reads as none.
  platform::DestroyImmediate(overlay.GetGameObject());
  EXPECT_EQ(roots.RootUIOverlayTransform(), nullptr);
}

}  // namespace
}  // namespace corbelin
