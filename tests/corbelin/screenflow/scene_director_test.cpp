/*
 * Drives the scene director on an engine stepped by hand and checks what it announces, in what
 * order, and which assets it lets go. Tests ask for a load or unload, step some frames and then
 * read the task and a journal. Scene builders and signal handlers write to that journal, noting
 * the static scene name and the active scene of that moment. The name changes before the load has
 * finished and is not rolled back on failure, while the finish signal follows the build and the
 * release. Because the name is static, the fixture clears it before and after a test.
 */
#include "corbelin/screenflow/scene_director.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "platform/assets/texture.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {
namespace {

using platform::LoadSceneMode;

// Scenes "Boot" (the first), "1.MainScene", "2.Coloring" and "3.Extra"; each
// build is written to the journal with the current scene name of that moment,
// as are the two signals. Loads complete one frame after they are asked for.
class SceneDirectorTest : public ::testing::Test {
 protected:
  SceneDirectorTest() {
    // The console is shared by the whole process, so without this `Logged` could return messages
    // of an earlier test.
    platform::LogConsole::Instance().Clear();
    engine.loop.SetFixedDeltaTime(0);
    SceneDirector::CurrentSceneName.clear();
    for (const char* name : {"1.MainScene", "2.Coloring", "3.Extra"}) {
      // The builder runs when the scene is built and not when it is registered, so its entry
      // records the name and active scene of that later moment.
      engine.scenes.RegisterSceneBuilder(name, [this, name](platform::Scene&) {
        journal.push_back(std::string("build ") + name + " as " + SceneDirector::CurrentSceneName +
                          " active " + engine.scenes.ActiveScene().Name());
        platform::GameObject::Create(std::string(name) + " root");
      });
    }
    engine.assets.RegisterAsset("Icon", std::make_shared<platform::Texture>("Icon", 1, 1));
    signalBus->DeclareSignal<StartLoadingNewSceneSignal>();
    signalBus->DeclareSignal<FinishLoadingNewSceneSignal>();
    starts = signalBus->Subscribe<StartLoadingNewSceneSignal>(
        [this] { journal.push_back("start as " + SceneDirector::CurrentSceneName); });
    // The " icon" suffix shows whether the asset was still loaded when the signal fired, which
    // puts the release before or after the finish.
    finishes = signalBus->Subscribe<FinishLoadingNewSceneSignal>([this] {
      journal.push_back("finish as " + SceneDirector::CurrentSceneName + " active " +
                        engine.scenes.ActiveScene().Name() + (IconLoaded() ? " icon" : ""));
    });
  }
  ~SceneDirectorTest() override { SceneDirector::CurrentSceneName.clear(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.loop.Step(1.0 / 60);
  }
  bool IconLoaded() const { return gameAssets->LoadedAssets().contains("Icon"); }
  // Loads "Icon" for release with the scene that is active now.
  void LoadIconForThisScene() {
    (void)gameAssets->LoadAssetAsync<platform::Texture>("Icon");
    Frames(1);
    // A failed assertion leaves just this helper and not the calling test, which would carry on
    // without the icon.
    ASSERT_TRUE(IconLoaded());
  }
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (platform::Scene* scene : engine.scenes.LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
  static std::vector<std::string> Logged() {
    std::vector<std::string> texts;
    for (const auto& entry : platform::LogConsole::Instance().Entries()) {
      // Keeps warnings and errors but drops plain information, so an empty result means that
      // nothing was complained about.
      if (entry.kind != platform::LogKind::Info) texts.push_back(entry.text);
    }
    return texts;
  }

  // Declared first because the members below are built from it in order: the assets need the
  // engine, and the director needs the bus and the assets. Destruction runs the other way round.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::shared_ptr<platform::SignalBus> signalBus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<GameAssets> gameAssets = std::make_shared<GameAssets>(engine.assets);
  SceneDirector director{signalBus, gameAssets};
  std::vector<std::string> journal;
  platform::SignalSubscription starts;
  platform::SignalSubscription finishes;
};

TEST_F(SceneDirectorTest, SwitchAnnouncesItselfAroundTheLoadAndReleasesTheSceneLeft) {
  auto first = director.LoadSingleSceneAsync("1.MainScene");
  Frames(2);
  ASSERT_TRUE(first.IsDone());
  ASSERT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result()->GetScene()->Name(), "1.MainScene");
  // The icon is listed under the main scene, so the next switch has something to release.
  LoadIconForThisScene();
  journal.clear();

  auto second = director.LoadSingleSceneByAssetKeyAsync("2.Coloring");
  // The name changes at once, before anything has loaded.
  EXPECT_EQ(SceneDirector::CurrentSceneName, "2.Coloring");
  // The start signal is fired inside the call and still sees the old name, so the name changes
  // between the signal and the return.
  EXPECT_EQ(journal, std::vector<std::string>{"start as 1.MainScene"});
  Frames(2);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "start as 1.MainScene",
                         "build 2.Coloring as 2.Coloring active 2.Coloring",
                         // The icon of the main scene is gone before the finish.
                         "finish as 2.Coloring active 2.Coloring",
                     }));
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"2.Coloring"});

  // The scene left was released too, so going back builds it again.
  journal.clear();
  auto back = director.LoadSingleSceneAsync("1.MainScene");
  Frames(2);
  ASSERT_TRUE(back.IsDone());
  // Start, build and finish. A scene kept from the first visit would have left out the build
  // entry.
  EXPECT_EQ(journal.size(), 3U);
  EXPECT_EQ(journal[1], "build 1.MainScene as 1.MainScene active 1.MainScene");
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"1.MainScene"});
  // The streamed message is evaluated only if the check fails, so `front` is not called on an
  // empty list.
  EXPECT_TRUE(Logged().empty()) << Logged().front();
}

TEST_F(SceneDirectorTest, FailedLoadKeepsTheNewNameAndSkipsFinishAndRelease) {
  auto first = director.LoadSingleSceneAsync("1.MainScene");
  Frames(2);
  LoadIconForThisScene();
  journal.clear();
  // Set after the first load, so the main scene is in place and just the switch away from it
  // fails.
  engine.assets.FailKey("2.Coloring", "disk on fire");

  auto failed = director.LoadSingleSceneAsync("2.Coloring");
  Frames(2);
  ASSERT_TRUE(failed.IsDone());
  // A failed task still counts as done, and the error comes out when the result is read.
  EXPECT_THROW(failed.Result(), platform::AssetLoadError);
  EXPECT_EQ(journal, std::vector<std::string>{"start as 1.MainScene"});
  // The name now points at a scene that is not loaded, while the main scene and its icon stay.
  // Code that reads the name cannot take it as proof of a load.
  EXPECT_EQ(SceneDirector::CurrentSceneName, "2.Coloring");
  EXPECT_TRUE(IconLoaded());
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"1.MainScene"});
}

TEST_F(SceneDirectorTest, SwitchThroughTheSceneManagerBuildsInTheNextFrame) {
  LoadIconForThisScene();  // listed under "Boot"
  // No load by the director has set the name yet, so it is given by hand for the start entry to
  // report.
  SceneDirector::CurrentSceneName = "Boot";
  auto done = director.LoadSingleSceneBySceneManagerAsync("3.Extra");
  EXPECT_EQ(journal, std::vector<std::string>{"start as Boot"});
  // One frame is enough on this path, where the tests give the asset-based loads two.
  Frames(1);
  ASSERT_TRUE(done.IsDone());
  // Reading the result throws if the load failed, so the bare call is itself a check.
  done.Result();
  EXPECT_EQ(journal, (std::vector<std::string>{"start as Boot", "build 3.Extra as 3.Extra active 3.Extra",
                                               "finish as 3.Extra active 3.Extra"}));
  EXPECT_FALSE(IconLoaded());

  journal.clear();
  // An unknown scene behaves like a failed load: the start is announced and the name changes, but
  // there is no finish.
  auto unknown = director.LoadSingleSceneBySceneManagerAsync("9.Nowhere");
  Frames(1);
  ASSERT_TRUE(unknown.IsDone());
  EXPECT_ANY_THROW(unknown.Result());
  EXPECT_EQ(journal, std::vector<std::string>{"start as 3.Extra"});
  EXPECT_EQ(SceneDirector::CurrentSceneName, "9.Nowhere");
}

TEST_F(SceneDirectorTest, MultipleScenesLoadFirstSingleThenAdditivelyAndActivateTheNamedOne) {
  SceneDirector::CurrentSceneName = "Boot";
  LoadIconForThisScene();
  // The first argument names the scene to be active at the end and is not the first to load. The
  // list order decides which one replaces "Boot".
  auto done = director.LoadMultipleSceneAsync("2.Coloring", {"1.MainScene", "2.Coloring", "3.Extra"});
  EXPECT_EQ(SceneDirector::CurrentSceneName, "2.Coloring");
  EXPECT_EQ(engine.assets.PendingCount(), 3) << "every load started at once";
  Frames(2);
  ASSERT_TRUE(done.IsDone());
  done.Result();
  // The name is "2.Coloring" throughout, while the active scene follows each build in turn. The
  // last entry shows it set back to the named scene before the finish.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "start as Boot",
                         "build 1.MainScene as 2.Coloring active 1.MainScene",
                         "build 2.Coloring as 2.Coloring active 2.Coloring",
                         "build 3.Extra as 2.Coloring active 3.Extra",
                         "finish as 2.Coloring active 2.Coloring",
                     }));
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"1.MainScene", "2.Coloring", "3.Extra"}));
  EXPECT_FALSE(IconLoaded());
  EXPECT_TRUE(Logged().empty()) << Logged().front();
}

TEST_F(SceneDirectorTest, ASingleSwitchAfterSeveralScenesReleasesEveryOneItDestroys) {
  // Looks at three fixed keys only, so "4.Spare" has to be checked separately further down.
  auto loadedScenes = [this] {
    std::vector<std::string> keys;
    for (const char* name : {"1.MainScene", "2.Coloring", "3.Extra"}) {
      if (gameAssets->LoadedScenes().contains(name)) keys.emplace_back(name);
    }
    return keys;
  };
  // Leaving a group for a scene outside it.
  auto group = director.LoadMultipleSceneAsync("2.Coloring", {"1.MainScene", "2.Coloring"});
  Frames(2);
  group.Result();
  (void)gameAssets->LoadAssetAsync<platform::Texture>("Icon", true, "1.MainScene");
  Frames(1);
  // The icon is listed under "1.MainScene" while "2.Coloring" is the active scene. Releasing just
  // the active scene's assets would leave it behind.
  ASSERT_TRUE(IconLoaded());
  auto away = director.LoadSingleSceneAsync("3.Extra");
  Frames(2);
  ASSERT_NE(away.Result(), nullptr);
  EXPECT_EQ(loadedScenes(), std::vector<std::string>{"3.Extra"});
  EXPECT_FALSE(IconLoaded()) << "listed under a scene of the group that is gone";
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"3.Extra"});

  // Switching to one of the group keeps that one and releases the others.
  engine.scenes.RegisterSceneBuilder("4.Spare", [](platform::Scene&) {});
  auto again = director.LoadMultipleSceneAsync("2.Coloring", {"1.MainScene", "2.Coloring", "4.Spare"});
  Frames(2);
  again.Result();
  ASSERT_EQ(loadedScenes(), (std::vector<std::string>{"1.MainScene", "2.Coloring"}));
  ASSERT_TRUE(gameAssets->LoadedScenes().contains("4.Spare"));
  // The target is already loaded as part of the group. Its key has to survive the release of the
  // other two, which leaves exactly one loaded scene.
  auto into = director.LoadSingleSceneAsync("4.Spare");
  Frames(2);
  ASSERT_NE(into.Result(), nullptr);
  EXPECT_EQ(loadedScenes(), std::vector<std::string>{});
  EXPECT_EQ(gameAssets->LoadedScenes().size(), 1U);
  EXPECT_TRUE(gameAssets->LoadedScenes().contains("4.Spare"));
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"4.Spare"});
  EXPECT_TRUE(Logged().empty()) << Logged().front();
}

TEST_F(SceneDirectorTest, UnloadingASceneFiresNothingAndKeepsTheName) {
  // Additive, so "Boot" stays loaded and is what remains after the unload. The name still changes
  // to the added scene.
  auto loaded = director.LoadSingleSceneAsync("3.Extra", LoadSceneMode::Additive);
  Frames(2);
  (void)gameAssets->LoadAssetAsync<platform::Texture>("Icon", true, "3.Extra");
  Frames(1);
  journal.clear();

  auto unload = director.UnloadSceneAsync("3.Extra");
  Frames(2);
  ASSERT_TRUE(unload.IsDone());
  unload.Result();
  EXPECT_TRUE(journal.empty());
  // Unloading does not restore an earlier name, so this one now refers to a scene that is gone.
  EXPECT_EQ(SceneDirector::CurrentSceneName, "3.Extra");
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"Boot"});
  EXPECT_FALSE(IconLoaded());

  // A scene that is not loaded: the library's warning, and the task ends.
  auto again = director.UnloadSceneAsync("3.Extra");
  // Checked without stepping a frame: with nothing to unload, the task is already done when it is
  // returned.
  ASSERT_TRUE(again.IsDone());
  again.Result();
}

TEST_F(SceneDirectorTest, ContainerMakesOneDirectorOnFirstUse) {
  auto container = std::make_shared<platform::DiContainer>();
  container->Bind<platform::SignalBus>().FromInstance(signalBus);
  container->Bind<IGameAssets>().FromInstance(gameAssets);
  // The director is made at the first resolve from the bus and assets bound above, and the second
  // resolve returns the same object.
  container->Bind<SceneDirector>().AsCached();
  container->FinishInstall();
  auto resolved = container->Resolve<SceneDirector>();
  EXPECT_EQ(container->Resolve<SceneDirector>(), resolved);
  auto task = resolved->LoadSingleSceneAsync("1.MainScene");
  Frames(2);
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(SceneDirector::CurrentSceneName, "1.MainScene");
  // Both names give the same value, so a load by the director also changes the scene part of the
  // screen ids built from `CurrentScene::Name`.
  EXPECT_EQ(CurrentScene::Name, "1.MainScene");
}

}  // namespace
}  // namespace corbelin
