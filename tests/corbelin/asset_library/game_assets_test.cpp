/*
 * Drives GameAssets on top of a real AssetSystem and a stepped frame loop. A test makes its
 * requests, calls Frame() to let loads complete, then reads the loading and loaded maps and the
 * per-scene auto-unload lists. Handle equality, LoadCount and RefCount tell a shared load from a
 * second one, and LogConsole entries show how refused or failed calls are reported. The last test
 * builds its own world, because it has to destroy the asset system while the library is still
 * alive.
 */
#include "corbelin/asset_library/game_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/texture.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {
namespace {

using platform::AsyncOperationHandle;
using platform::GameObject;
using platform::LoadSceneMode;
using platform::LogConsole;
using platform::LogKind;
using platform::Task;
using platform::Texture;

// The fixture's "Crate" can be reached by two keys, its address and this GUID. An AssetReference
// accepts this text but rejects the address.
constexpr const char* kGuid = "0123456789abcdef0123456789abcdef";

class GameAssetsTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  GameAssetsTest() {
    for (const char* key : {"Icon", "Badge", "Frame", "A", "B", "C"}) {
      system.RegisterAsset(key, std::make_shared<Texture>(key, 1, 1));
    }
    // No labels are given, only a GUID, so the same object serves both the reference tests and
    // InstantiateAsync("Crate").
    system.RegisterObjectBuilder(
        "Crate", []() -> GameObject& { return GameObject::CreateTemplate("Crate"); }, {{}, kGuid, ""});
    scenes.RegisterSceneBuilder("1.MainScene", [](platform::Scene&) { GameObject::Create("Floor"); });
    scenes.RegisterSceneBuilder("2.Other", [](platform::Scene&) {});
  }

  bool IsLoaded(const std::string& key) const { return assets.LoadedAssets().contains(key); }
  // Keeps the order of logging and returns whole texts, so comparing with a one-element vector
  // also fails when an extra message of that kind was logged.
  static std::vector<std::string> Logged(LogKind kind) {
    std::vector<std::string> texts;
    for (const auto& entry : LogConsole::Instance().Entries()) {
      if (entry.kind == kind) texts.push_back(entry.text);
    }
    return texts;
  }
  // ReleaseAsset and UnloadSceneAsync log this same text for a key the library does not hold, so
  // both are checked against it.
  static std::string NotLoadedWarning(const std::string& key) {
    return "[GameAssets] Cannot ReleaseAsset RuntimeKey '" + key + "': It is not loading or loaded.";
  }

  // Wraps the handle in a Task, which turns a failed load into a faulted task. The handle is taken
  // by value so that the coroutine frame keeps its own copy while suspended.
  template <class T>
  static Task<T*> Await(AsyncOperationHandle<T> handle) {
    T* result = co_await handle;
    co_return result;
  }

  // Declaration order matters: the system needs the loop and scenes of the base fixture, and the
  // library needs the system. Destruction runs in reverse, so the library goes first.
  platform::AssetSystem system{loop, scenes};
  GameAssets assets{system};
  // Requests and releases go through the interface, while the lists and loaded maps are read from
  // the concrete object.
  IGameAssets& library = assets;
};

TEST_F(GameAssetsTest, RequestsForOneKeyShareOneLoadAndTheFirstDecidesTheListing) {
  struct Case {
    const char* key;
    bool firstAutoUnload;
    bool secondAutoUnload;
    bool listed;
  };
  // "A" is requested with true, then false, and stays listed; "B" with false, then true, and stays
  // unlisted. A later request therefore neither adds nor removes a listing.
  const Case cases[] = {{"A", true, false, true}, {"B", false, true, false}, {"C", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto first = library.LoadAssetAsync<Texture>(c.key, c.firstAutoUnload, "Main");
    auto second = library.LoadAssetAsync<Texture>(c.key, c.secondAutoUnload, "Other");
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(library.GetLoadingAssets().contains(c.key));
    // One frame completes the load, moving the key from the loading map to the loaded map.
    Frame();
    // This request arrives after completion and is answered from what is already loaded. Its own
    // flag is true, yet it must not list "B" either.
    auto third = library.LoadAssetAsync<Texture>(c.key, true, "Other");
    EXPECT_TRUE(first == third);
    EXPECT_EQ(system.LoadCount(c.key), 1);
    // Three requests still hold one reference. Callers share it, so a single release or scene
    // unload takes the asset from all of them.
    EXPECT_EQ(system.RefCount(c.key), 1);
    EXPECT_EQ(assets.AutoUnloadKeys("Main"), c.listed ? std::vector<std::string>{c.key} : std::vector<std::string>{});
    EXPECT_TRUE(assets.AutoUnloadKeys("Other").empty());
    EXPECT_FALSE(library.GetLoadingAssets().contains(c.key));
    EXPECT_TRUE(IsLoaded(c.key));

    library.UnloadUnusedAssets("Main");
    EXPECT_EQ(IsLoaded(c.key), !c.listed) << "a listed key goes for every caller";
  }
}

TEST_F(GameAssetsTest, AnEmptyTargetSceneMeansTheSceneActiveAtCompletion) {
  const std::string before = scenes.ActiveScene().Name();
  auto handle = library.LoadAssetAsync<Texture>("Icon");
  // The switch has to fall between the request and the frame that completes it. Only then do the
  // scene active at request time and the one active at completion differ, and the listing shows
  // which was used.
  scenes.LoadScene("1.MainScene");
  Frame();
  EXPECT_EQ(assets.AutoUnloadKeys("1.MainScene"), std::vector<std::string>{"Icon"});
  EXPECT_TRUE(assets.AutoUnloadKeys(before).empty());
}

TEST_F(GameAssetsTest, UnloadUnusedAssetsReleasesTheListOnceAndForgetsIt) {
  (void)library.LoadAssetAsync<Texture>("Icon", true, "Main");
  (void)library.LoadAssetAsync<Texture>("Badge", true, "Main");
  (void)library.LoadAssetAsync<Texture>("Frame", true, "Other");
  Frame();
  // Neither the empty name nor the unknown one has a list here, so all three assets must survive
  // both calls.
  for (const char* ignored : {"", "Nowhere"}) {
    library.UnloadUnusedAssets(ignored);
    EXPECT_TRUE(IsLoaded("Icon") && IsLoaded("Badge") && IsLoaded("Frame")) << ignored;
  }
  library.UnloadUnusedAssets("Main");
  EXPECT_FALSE(IsLoaded("Icon"));
  EXPECT_FALSE(IsLoaded("Badge"));
  EXPECT_TRUE(IsLoaded("Frame"));
  EXPECT_EQ(system.RefCount("Icon"), 0);
  EXPECT_TRUE(assets.AutoUnloadKeys("Main").empty());
  // If the list had outlived the first call, this one would try to release keys the library no
  // longer holds, and the warning check below would catch it.
  library.UnloadUnusedAssets("Main");
  EXPECT_TRUE(Logged(LogKind::Warning).empty());
}

TEST_F(GameAssetsTest, AFailedLoadIsForgottenAndTheNextRequestLoadsAgain) {
  system.FailKey("Icon", "disk on fire");
  auto handle = library.LoadAssetAsync<Texture>("Icon", true, "Main");
  // Joins the load in flight, so two waiters depend on one operation and both must see its
  // failure.
  auto joined = library.LoadAssetAsync<Texture>("Icon");
  Task<Texture*> first = Await(handle);
  Task<Texture*> second = Await(joined);
  Frame();

  for (const Task<Texture*>* waiter : {&first, &second}) {
    ASSERT_TRUE(waiter->IsFaulted());
    EXPECT_THROW(waiter->Result(), platform::AssetLoadError);
  }
  // The library has released this handle by now, yet the caller can still read the status and
  // error text from it.
  EXPECT_TRUE(handle.Failed());
  EXPECT_EQ(handle.Error(), "disk on fire");
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_FALSE(handle.IsValid()) << "the failed handle is released";
  EXPECT_FALSE(IsLoaded("Icon"));
  EXPECT_FALSE(library.GetLoadingAssets().contains("Icon"));
  EXPECT_TRUE(assets.AutoUnloadKeys("Main").empty());
  // One entry is expected although two requests were waiting: the failure is logged per load, not
  // per caller.
  EXPECT_EQ(Logged(LogKind::Error),
            std::vector<std::string>{"Unable to load load assets Icon, error: disk on fire"});

  // With the failure lifted, a new request must start a new operation. Had the failed handle
  // stayed in a map, the retry would get it back and never succeed.
  system.ClearFailure("Icon");
  auto retry = library.LoadAssetAsync<Texture>("Icon");
  EXPECT_FALSE(retry == handle);
  Frame();
  EXPECT_TRUE(retry.Succeeded());
  EXPECT_TRUE(IsLoaded("Icon"));
}

TEST_F(GameAssetsTest, ACompletionAfterAReleaseFilesNothing) {
  auto handle = library.LoadAssetAsync<Texture>("Icon", true, "Main");
  // Released before any frame has run, so the load is still in flight. Its key leaves the loading
  // map at once, and the later frame must not file or list it.
  library.ReleaseAsset("Icon");
  EXPECT_FALSE(library.GetLoadingAssets().contains("Icon"));
  Frame();
  EXPECT_FALSE(IsLoaded("Icon"));
  EXPECT_TRUE(assets.AutoUnloadKeys("Main").empty());
  EXPECT_TRUE(Logged(LogKind::Error).empty());

  // Released, then asked again before the first completion arrives.
  auto stale = library.LoadAssetAsync<Texture>("Badge");
  library.ReleaseAsset("Badge");
  auto fresh = library.LoadAssetAsync<Texture>("Badge");
  Frame();
  // The released load ends as failed. Its completion must not disturb the newer load filed under
  // the same key, which is why the map is compared with the fresh handle.
  EXPECT_TRUE(stale.Failed());
  EXPECT_TRUE(fresh.Succeeded());
  // The map holds untyped handles, so the typed one is converted before comparing.
  EXPECT_TRUE(assets.LoadedAssets().at("Badge") == AsyncOperationHandle<>(fresh));
}

TEST_F(GameAssetsTest, AReleasedKeyLeavesItsListingsSoALaterOwnerKeepsIt) {
  (void)library.LoadAssetAsync<Texture>("Icon", true, "Main");
  Frame();
  // Must also strike "Icon" from the "Main" list. Otherwise the unload further down would release
  // the copy that the second owner loaded with auto-unload off.
  library.ReleaseAsset("Icon");
  // A pool-like owner loads it again without auto-unload.
  (void)library.LoadAssetAsync<Texture>("Icon", false);
  Frame();
  library.UnloadUnusedAssets("Main");
  EXPECT_TRUE(IsLoaded("Icon"));
  EXPECT_EQ(system.RefCount("Icon"), 1);
  EXPECT_TRUE(Logged(LogKind::Warning).empty());
}

TEST_F(GameAssetsTest, ReleasingAnUnknownKeyWarnsAndAFailingReleaseIsLogged) {
  library.ReleaseAsset("Nowhere");
  EXPECT_EQ(Logged(LogKind::Warning), std::vector<std::string>{NotLoadedWarning("Nowhere")});

  auto handle = library.LoadAssetAsync<Texture>("Icon");
  Frame();
  // Drops the only reference while the library still has the key on file. The library's own
  // release then fails, which is logged as an error, and the key is forgotten all the same.
  system.Release(handle);  // behind the library's back
  library.ReleaseAsset("Icon");
  EXPECT_EQ(Logged(LogKind::Error), std::vector<std::string>{"[GameAssets] Unable to Release Icon"});
  EXPECT_FALSE(IsLoaded("Icon"));
}

TEST_F(GameAssetsTest, ScenesLoadOnceAndLeaveWithTheirOwnListing) {
  auto first = library.LoadSceneAsync("1.MainScene", LoadSceneMode::Additive);
  // The mode is left out here, yet the call gets the first handle back: a repeated request joins
  // the running load.
  auto again = library.LoadSceneAsync("1.MainScene");
  EXPECT_TRUE(first == again);
  Frame();
  ASSERT_TRUE(first.Succeeded());
  platform::Scene* scene = first.Result()->GetScene();
  // A scene is listed under its own name, so unloading that name's list also unloads the scene
  // itself.
  EXPECT_EQ(assets.AutoUnloadKeys("1.MainScene"), std::vector<std::string>{"1.MainScene"});
  EXPECT_TRUE(library.LoadSceneAsync("1.MainScene") == first);
  EXPECT_EQ(system.LoadCount("1.MainScene"), 1);

  library.UnloadUnusedAssets("1.MainScene");
  Frame();
  EXPECT_FALSE(scene->IsLoaded());
  EXPECT_FALSE(assets.LoadedScenes().contains("1.MainScene"));
}

TEST_F(GameAssetsTest, UnloadingASceneForgetsItsKeyAndItsListing) {
  auto loaded = library.LoadSceneAsync("2.Other", LoadSceneMode::Additive);
  Frame();
  auto unload = library.UnloadSceneAsync("2.Other");
  Frame();
  EXPECT_TRUE(unload.Succeeded());
  // After the unload the old handle may hold no result at all or one whose scene is no longer
  // loaded. The null test comes first so that either outcome passes.
  EXPECT_FALSE(loaded.Result() && loaded.Result()->GetScene()->IsLoaded());
  library.UnloadUnusedAssets("2.Other");
  EXPECT_TRUE(Logged(LogKind::Warning).empty()) << "the listing left with the unload";

  // With the key already forgotten, the call returns a handle without an operation and warns
  // instead of throwing.
  auto none = library.UnloadSceneAsync("2.Other");
  EXPECT_FALSE(none.Operation());
  EXPECT_EQ(Logged(LogKind::Warning), std::vector<std::string>{NotLoadedWarning("2.Other")});
}

TEST_F(GameAssetsTest, ASceneLoadedWithoutActivationWaitsForTheCaller) {
  // The last argument turns activation off. Loading still succeeds, but the active scene changes
  // only when the caller runs Activate().
  auto handle = library.LoadSceneAsync("1.MainScene", LoadSceneMode::Single, false);
  Frame();
  ASSERT_TRUE(handle.Succeeded());
  EXPECT_NE(scenes.ActiveScene().Name(), "1.MainScene");
  handle.Result()->Activate();
  EXPECT_EQ(scenes.ActiveScene().Name(), "1.MainScene");
}

TEST_F(GameAssetsTest, PreloadNeedsKeysAndKeepsTheirOrder) {
  EXPECT_THROW((void)library.PreloadAsync<Texture>("Main", std::vector<std::string>{}), std::invalid_argument);
  auto handles = library.PreloadAsync<Texture>("Main", "Frame", "Icon", "Badge");
  ASSERT_EQ(handles.size(), 3u);
  // No frame has passed yet, so all three keys being in flight shows that no load waits for the
  // one before it.
  EXPECT_EQ(library.GetLoadingAssets().size(), 3u) << "every load has started";
  Frame();
  EXPECT_EQ(handles[0].Result()->Name(), "Frame");
  EXPECT_EQ(handles[1].Result()->Name(), "Icon");
  EXPECT_EQ(handles[2].Result()->Name(), "Badge");
  // The list follows the argument order, which differs from the order of registration (Icon,
  // Badge, Frame).
  EXPECT_EQ(assets.AutoUnloadKeys("Main"), (std::vector<std::string>{"Frame", "Icon", "Badge"}));
}

TEST_F(GameAssetsTest, ForceLoadHandsOverTheAssetAtOnce) {
  // A normal load would now need ten frames. This test never calls Frame(), so the texture can
  // only come from a load finished inside the call.
  system.SetLoadFrames(10);
  Texture* icon = library.ForceLoadAsset<Texture>("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Name(), "Icon");
  EXPECT_TRUE(IsLoaded("Icon"));
  EXPECT_EQ(library.ForceLoadAsset<Texture>("Icon"), icon);
  // An unknown key yields null instead of an exception.
  EXPECT_EQ(library.ForceLoadAsset<Texture>("Nowhere"), nullptr);
}

TEST_F(GameAssetsTest, AssetReferencesShareTheGuidKeyAndInvalidOnesThrow) {
  const platform::AssetReference reference(kGuid);
  auto byReference = library.LoadAssetAsync<GameObject>(reference);
  auto byKey = library.LoadAssetAsync<GameObject>(kGuid);
  EXPECT_TRUE(byReference == byKey);
  Frame();
  EXPECT_NE(byReference.Result(), nullptr);

  // "Crate" is a registered address, but a reference needs a GUID, so the library throws before it
  // looks anything up.
  const platform::AssetReference invalid("Crate");
  try {
    (void)library.LoadAssetAsync<GameObject>(invalid);
    FAIL() << "no throw";
  } catch (const InvalidKeyError& e) {
    EXPECT_STREQ(e.what(), "RuntimeKey is not valid for '[Crate]'.");
  }
  EXPECT_THROW(library.ReleaseAsset(invalid), InvalidKeyError);
  // Releases the one entry that the reference and the plain key share.
  library.ReleaseAsset(reference);
  EXPECT_FALSE(IsLoaded(kGuid));
  EXPECT_TRUE(Logged(LogKind::Warning).empty() && Logged(LogKind::Error).empty());
}

TEST_F(GameAssetsTest, InstancesAreMadeAndDestroyedThroughTheAssetSystem) {
  Task<platform::ObjectRef<GameObject>> task =
      library.InstantiateAsync("Crate", glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
  Frame();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  platform::ObjectRef<GameObject> instance = task.Result();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->GetTransform().Position(), glm::vec3(1, 0, 0));
  // True means the object was made through the asset system. For the plain object below the answer
  // is false.
  EXPECT_TRUE(library.DestroyGameObject(*instance));
  Frame();
  EXPECT_FALSE(instance);
  GameObject& plain = GameObject::Create("Plain");
  EXPECT_FALSE(library.DestroyGameObject(plain));

  Task<platform::ObjectRef<GameObject>> missing = library.InstantiateAsync("Nowhere", {}, {1, 0, 0, 0});
  Frame();
  EXPECT_TRUE(missing.IsFaulted());
  (void)missing.Exception();
}

TEST(GameAssetsTeardownTest, AfterItsSystemIsGoneLoadsFailAndReleasesDoNothing) {
  LogConsole::Instance().Clear();
  platform::testing::SceneFixture world;
  auto system = std::make_unique<platform::AssetSystem>(world.loop, world.scenes);
  system->RegisterAsset("Icon", std::make_shared<Texture>("Icon", 1, 1));
  system->RegisterAsset("Badge", std::make_shared<Texture>("Badge", 1, 1));
  world.scenes.RegisterSceneBuilder("1.MainScene", [](platform::Scene&) {});
  GameAssets assets(*system);
  (void)assets.LoadAssetAsync<Texture>("Icon", true, "1.MainScene");
  world.Frame();
  ASSERT_TRUE(assets.LoadedAssets().contains("Icon"));
  // No frame follows, so this load is still pending when the system is destroyed. It must fail
  // right then, not hang.
  AsyncOperationHandle<Texture> inFlight = assets.LoadAssetAsync<Texture>("Badge");
  GameObject& plain = GameObject::Create("Plain");

  system.reset();
  EXPECT_TRUE(inFlight.Failed());
  // Releases find nothing to call and leave the lists as they are.
  assets.ReleaseAsset("Icon");
  assets.UnloadUnusedAssets("1.MainScene");
  EXPECT_FALSE(assets.UnloadSceneAsync("1.MainScene").Operation());
  EXPECT_FALSE(assets.DestroyGameObject(plain));
  EXPECT_TRUE(assets.LoadedAssets().contains("Icon"));

  // Untyped handles let a texture, a scene and a label load go through the same checks.
  struct Load {
    std::string key;
    AsyncOperationHandle<> handle;
  };
  const std::vector<Load> loads = {
      {"Badge", assets.LoadAssetAsync<Texture>("Badge")},
      {"1.MainScene", assets.LoadSceneAsync("1.MainScene")},
      {"props", assets.LoadAssetsByLabelAsync("props")},
  };
  for (const Load& load : loads) {
    SCOPED_TRACE(load.key);
    ASSERT_TRUE(load.handle.Failed());
    // For the label load, the label takes the place of the key in the message.
    EXPECT_EQ(load.handle.Error(), "The asset system is gone: '" + load.key + "' cannot be loaded");
  }
  Task<platform::ObjectRef<GameObject>> instance = assets.InstantiateAsync("Crate", {}, {1, 0, 0, 0});
  ASSERT_TRUE(instance.IsFaulted());
  EXPECT_THROW(instance.Result(), platform::AssetLoadError);
  world.Frame();
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace corbelin
