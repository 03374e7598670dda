// What the screen flow's installer binds for the whole app, and how a
// scene's installer hands its UI canvas and roots to the screen manager.

#include "corbelin/screenflow/screen_flow_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "corbelin/screenflow/scene_director.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin/screenflow/ui_roots/base_scene_installer.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "corbelin/screenflow/utilities/auto_cooldown_timer_factory.h"
#include "corbelin/utilities/application/application_signals.h"
#include "platform/di/lifecycle.h"
#include "platform/di/scene_context.h"
#include "platform/di/type_name.h"

namespace corbelin {
namespace {

using testing::ScreenFlowTest;

class ScreenFlowInstallerTest : public ScreenFlowTest {
 protected:
  // Finds the binding whose concrete type matches, or returns null when there is none. The pointer
  // leads into the described member, so the next call invalidates it; finish with one statement
  // before asking for another.
  const platform::DiContainer::BindingDescription* Statement(platform::TypeId concrete) {
    described = project.Container().DescribeBindings();
    const auto found = std::find_if(described.begin(), described.end(),
                                    [&](const auto& b) { return b.concrete == concrete; });
    return found == described.end() ? nullptr : &*found;
  }
  // Keeps the descriptions alive after Statement returns; in a local vector the returned pointer
  // would dangle at once.
  std::vector<platform::DiContainer::BindingDescription> described;
};

// Reads how each binding was declared, then resolves it to see that the container behaves
// accordingly. The declaration checks come before this test's own resolves, so those resolves
// cannot influence them.
TEST_F(ScreenFlowInstallerTest, BindsTheDirectorTheManagerAndPooledTimersForTheWholeApp) {
  using platform::TypeIdOf;
  const auto* director = Statement(TypeIdOf<SceneDirector>());
  ASSERT_NE(director, nullptr);
  // Compares the whole list, so an additional contract would fail as well as a missing one.
  EXPECT_EQ(director->contracts, std::vector<platform::TypeId>{TypeIdOf<SceneDirector>()});
  EXPECT_FALSE(director->nonLazy) << "made on first use";
  // Two resolves giving the same pointer show that the director is shared and not made per
  // request.
  EXPECT_EQ(project.Container().Resolve<SceneDirector>(), project.Container().Resolve<SceneDirector>());

  const auto* screens = Statement(TypeIdOf<ScreenManager>());
  ASSERT_NE(screens, nullptr);
  const std::vector<platform::TypeId> contracts = screens->contracts;
  // Compared as sets, so the order in which the contracts were bound does not matter.
  EXPECT_EQ(std::set<platform::TypeId>(contracts.begin(), contracts.end()),
            (std::set<platform::TypeId>{TypeIdOf<ScreenManager>(), TypeIdOf<IScreenManager>(),
                                        TypeIdOf<platform::IDisposable>()}));
  EXPECT_EQ(screens->scope, platform::BindingScope::Single);
  EXPECT_TRUE(screens->nonLazy);
  EXPECT_TRUE(screens->made) << "created when the container was built";
  auto manager = project.Container().Resolve<ScreenManager>();
  // Both contracts must lead to one object. The interface pointer is cast back to the concrete
  // type, so the comparison is between addresses of the same type.
  EXPECT_EQ(manager.get(), dynamic_cast<ScreenManager*>(project.Container().Resolve<IScreenManager>().get()));
  // The count pins the object's contents: any further component on it would make the number exceed
  // 2.
  EXPECT_EQ(manager->GetGameObject().GetComponents<platform::Component>().size(), 2U)
      << "on a scene object of its own (its transform and itself)";

  // The flow sends and receives these signals through the bus, so the installer has to declare
  // every one of them.
  for (const bool declared : {bus->IsDeclared<StartLoadingNewSceneSignal>(), bus->IsDeclared<FinishLoadingNewSceneSignal>(),
                              bus->IsDeclared<ScreenCloseSignal>(), bus->IsDeclared<ScreenShowSignal>(),
                              bus->IsDeclared<ScreenHideSignal>(), bus->IsDeclared<ManualInitScreenSignal>(),
                              bus->IsDeclared<ScreenSelfDestroyedSignal>(), bus->IsDeclared<PopupShowedSignal>(),
                              bus->IsDeclared<PopupHiddenSignal>(), bus->IsDeclared<PopupBlurBgShowedSignal>()})
    EXPECT_TRUE(declared);

  // Timers come from the factory's pool.
  bus->DeclareSignal<UpdateTimeAfterFocusSignal>();  // the application services declare it in the app
  auto factory = project.Container().Resolve<IFactory<AutoCooldownTimer>>();
  // A cast to a reference throws std::bad_cast on the wrong type, so another kind of factory fails
  // the test here instead of yielding a null to use later.
  auto& pooled = dynamic_cast<AutoCooldownTimerFactory&>(*factory);
  std::shared_ptr<AutoCooldownTimer> first = factory->Create();
  ASSERT_NE(first, nullptr);
  // The pool starts with nothing active, so the one Create above makes the count 1. The local
  // pointer still holds the timer at this point.
  EXPECT_EQ(pooled.Pool().NumActive(), 1);
  EXPECT_EQ(project.Container().Resolve<IFactory<AutoCooldownTimer>>(), factory) << "one factory for the app";
}

// Runs the scene installer twice against the same manager: first with no canvas, which must change
// nothing, then with one, which must replace all three roots.
TEST_F(ScreenFlowInstallerTest, ASceneInstallerHandsItsCanvasAndRootsToTheScreenManager) {
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("SceneCanvas");
  // The object stays inactive while its canvas component is added and the three roots are
  // assigned, so that the canvas is activated only once they are set.
  canvasObject.SetActive(false);
  auto& canvas = canvasObject.AddComponent<RootUICanvas>();
  // Makes a named object under the canvas and returns its transform; the canvas object must exist
  // before the first call.
  auto child = [&](const char* name) -> platform::Transform& {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    object.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    return object.GetTransform();
  };
  platform::Transform& show = child("Show");
  platform::Transform& closed = child("Closed");
  platform::Transform& overlay = child("Overlay");
  canvas.rootUIShowTransform = &show;
  canvas.rootUIClosedTransform = &closed;
  canvas.rootUIOverlayTransform = &overlay;
  canvasObject.SetActive(true);

  // Without a canvas the roots stay as they were.
  platform::Transform* const before = manager->CurrentRootScreen();
  {
    // A child container with the project container as parent, so the installer can reach the
    // app-wide manager. It ends with this block, before the second install begins.
    platform::DiContainer scene(project.Container().shared_from_this());
    scene.Install<BaseSceneInstaller>();
    EXPECT_EQ(manager->CurrentRootScreen(), before);
  }
  platform::DiContainer scene(project.Container().shared_from_this());
  // The canvas reference is the installer's argument; the only difference from the install above
  // is that it is present.
  scene.Install<BaseSceneInstaller>(platform::ObjectRef<RootUICanvas>(&canvas));
  EXPECT_EQ(manager->RootUICanvas().Get(), &canvas);
  // Three distinct children are used so that a mix-up between the shown, hidden and overlay roots
  // would fail one of these checks.
  EXPECT_EQ(manager->CurrentRootScreen(), &show);
  EXPECT_EQ(manager->CurrentHiddenRoot(), &closed);
  EXPECT_EQ(manager->CurrentOverlayRoot(), &overlay);
}

}  // namespace
}  // namespace corbelin
