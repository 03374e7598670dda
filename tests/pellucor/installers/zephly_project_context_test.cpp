/*
 * Boots the game and checks that the app-wide services resolve before a scene is loaded, then
 * loads the main scene and checks that the overlay is still alive. The overlay lives in the
 * persistent scene, which is what carries it across the load.
 */
#include "pellucor/installers/zephly_project_context.h"

#include <gtest/gtest.h>

#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/provider/translate_scene_provider.h"
#include "pellucor/support/game_loading_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

using ZephlyProjectContextTest = testing::GameLoadingWorld;

TEST_F(ZephlyProjectContextTest, TheShellsAppWideServicesExistBeforeAnySceneAndOutliveSceneLoads) {
  Boot();
  auto overlay = Resolve<RootUIOverlayEffect>();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(&overlay->GetGameObject().GetScene(), &engine.scenes.PersistentScene());
  ASSERT_NE(overlay->TransitionRect(), nullptr);
  EXPECT_NE(overlay->ShowDialog(), overlay->TransitionRect());
  EXPECT_TRUE(Resolve<ScreenProvider>());
  EXPECT_TRUE(Resolve<TranslateSceneProvider>());
  // One manager under both names, and one effect spawner.
  EXPECT_EQ(Resolve<TransitionManager>().get(), dynamic_cast<TransitionManager*>(Resolve<ITransitionManager>().get()));
  // Resolving twice must give the same pointer; a binding that built a new spawner per request
  // would fail here.
  EXPECT_EQ(Resolve<SpawnVfxSystem>(), Resolve<SpawnVfxSystem>());

  engine.scenes.LoadScene("1.MainScene");
  Frame();
  // The shared pointer stays non-null whatever happens to the object, so the check goes through an
  // ObjectRef, which tells whether the object still exists.
  EXPECT_TRUE(platform::ObjectRef<RootUIOverlayEffect>(overlay.get())) << "the overlay survives scene loads";
}

}  // namespace
}  // namespace pellucor
