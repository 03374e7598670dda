/*
 * Exercises loads, instances, scenes, downloads and chained operations of an asset system through
 * the handles it gives out. A request returns a handle at once; stepping the loop with Frame(), or
 * calling WaitForCompletion(), finishes it, and its callbacks and awaiting coroutines then see the
 * outcome. Loads of one key share one asset and a reference count that falls with each release.
 * The fixture registers a built template, "Crate", and a texture, "Icon", which the tests load,
 * fail, replace and release.
 */
#include "platform/assets/asset_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_reference.h"
#include "platform/assets/sprite.h"
#include "platform/assets/text_asset.h"
#include "platform/assets/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

using testing::SceneFixture;

// 32 hex digits without dashes, one of the two forms AssetReference takes as a valid key.
constexpr const char* kGuid = "0123456789abcdef0123456789abcdef";

class AssetSystemTest : public ::testing::Test, public SceneFixture {
 protected:
  AssetSystemTest() {
    assets.RegisterObjectBuilder(
        "Crate",
        [this]() -> GameObject& {
          // Counts the runs of the builder, so tests can tell a shared template from one that was
          // built again.
          ++builds;
          GameObject& crate = GameObject::CreateTemplate("Crate");
          // A position other than the origin, so that an instance can be seen to keep the
          // template's local position.
          crate.GetTransform().SetLocalPosition({1, 2, 3});
          return crate;
        },
        {{"props"}, kGuid, ""});
    // This entry has no GUID but shares the label "props" with the crate, so that label stands for
    // two entries.
    assets.RegisterAsset("Icon", std::make_shared<Texture>("Icon", 2, 2), {{"props", "ui"}, "", ""});
  }
  // The resource root is static and outlives the fixture; without the reset, a test that pointed
  // it at its temporary directory would leave it set for the next test.
  ~AssetSystemTest() override { Resources::ResetRoot(); }

  template <class T>
  static Task<T*> Await(AsyncOperationHandle<T> handle) {
    // The handle is taken by value, so the coroutine holds its own copy while it is suspended. A
    // failed load throws here, which turns the task into a faulted one.
    T* result = co_await handle;
    co_return result;
  }

  // Uses the loop and scenes of the SceneFixture base, which is constructed before this member and
  // destroyed after it.
  AssetSystem assets{loop, scenes};
  int builds = 0;
};

TEST_F(AssetSystemTest, LoadsCompleteOnTheFrameLoopAfterTheirFrames) {
  struct Case {
    const char* name;
    int defaultFrames;
    int keyDelay;  // -1: none
    int framesUntilDone;
  };
  // The delay of a key replaces the default instead of adding to it: with a default of 1 and a key
  // delay of 4 the load takes 4 frames, not 5.
  const Case cases[] = {{"next frame", 1, -1, 1}, {"inside the call", 0, -1, 0}, {"three frames", 3, -1, 3},
                        {"delayed key", 1, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetSystem fresh(loop, scenes);
    fresh.RegisterAsset("Icon", std::make_shared<Texture>("Icon", 1, 1));
    fresh.SetLoadFrames(c.defaultFrames);
    if (c.keyDelay >= 0) fresh.DelayKey("Icon", c.keyDelay);
    auto handle = fresh.LoadAssetAsync<Texture>("Icon");
    Task<Texture*> awaited = Await(handle);
    int frames = 0;
    // The cap of 10 frames makes a load that never completes fail the test instead of hanging it.
    // With 0 load frames the handle is done already and the body never runs.
    while (!handle.IsDone() && frames < 10) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone);
    ASSERT_TRUE(handle.Succeeded());
    // The awaiting task has finished in the same frame as the handle; no further frame is stepped
    // for it.
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result()->Name(), "Icon");
    fresh.Release(handle);
  }
}

TEST_F(AssetSystemTest, WaitForCompletionFinishesAPendingLoadAtOnce) {
  // Five frames are asked for and none is stepped, so only the wait can finish this load. The
  // callback runs before the wait returns.
  assets.SetLoadFrames(5);
  auto handle = assets.LoadAssetAsync<GameObject>("Crate");
  bool called = false;
  handle.Completed([&](const AsyncOperationHandle<GameObject>& done) { called = done.Succeeded(); });
  GameObject* crate = handle.WaitForCompletion();
  ASSERT_NE(crate, nullptr);
  EXPECT_TRUE(called);
  EXPECT_EQ(&crate->GetScene(), &scenes.TemplateStore());
  EXPECT_EQ(assets.PendingCount(), 0);
}

TEST_F(AssetSystemTest, FailuresReachHandlesCallbacksAndAwaiters) {
  // The crate stays registered and fails only because of this call; "Nowhere" fails because no
  // entry has that key. Both take the same path to handle, callback and awaiter.
  assets.FailKey("Crate", "disk on fire");
  struct Case {
    const char* key;
    std::string error;
  };
  const Case cases[] = {{"Crate", "disk on fire"}, {"Nowhere", "No asset is registered under the key 'Nowhere'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto handle = assets.LoadAssetAsync<GameObject>(c.key);
    std::string seen;
    handle.Completed([&](const AsyncOperationHandle<GameObject>& done) { seen = done.Error(); });
    Task<GameObject*> awaited = Await(handle);
    Frame();
    EXPECT_TRUE(handle.Failed());
    EXPECT_EQ(handle.Error(), c.error);
    EXPECT_EQ(seen, c.error);
    EXPECT_EQ(handle.Result(), nullptr);
    ASSERT_TRUE(awaited.IsFaulted());
    EXPECT_THROW(awaited.Result(), AssetLoadError);
    // A failed load holds no reference, so there is nothing to release.
    EXPECT_EQ(assets.RefCount(c.key), 0);
  }
  assets.ClearFailure("Crate");
  auto again = assets.LoadAssetAsync<GameObject>("Crate");
  EXPECT_NE(again.WaitForCompletion(), nullptr);
}

TEST_F(AssetSystemTest, LoadsOfOneKeyShareItsAssetUntilTheLastRelease) {
  auto first = assets.LoadAssetAsync<GameObject>("Crate");
  // Asked for by GUID before the first load is done: both requests end in one build and count
  // under the key "Crate", giving a RefCount of 2.
  auto byGuid = assets.LoadAssetAsync<GameObject>(kGuid);
  Frame();
  ASSERT_TRUE(first.Succeeded() && byGuid.Succeeded());
  EXPECT_EQ(first.Result(), byGuid.Result());
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(assets.RefCount("Crate"), 2);
  // Turns false once its object is destroyed, which shows when the template goes without touching
  // a dead pointer.
  ObjectRef<GameObject> crate(first.Result());

  assets.Release(first);
  EXPECT_FALSE(first.IsValid());
  EXPECT_TRUE(crate) << "one holder is left";
  assets.Release(byGuid);
  EXPECT_FALSE(crate) << "the template goes with the last holder";
  EXPECT_EQ(assets.RefCount("Crate"), 0);

  // With the count back at 0 the asset was dropped, so this load runs the builder a second time.
  auto later = assets.LoadAssetAsync<GameObject>("Crate");
  later.WaitForCompletion();
  EXPECT_EQ(assets.LoadCount("Crate"), 2);
  EXPECT_EQ(builds, 2);

  // A handle can be released once: afterwards it is invalid, and releasing it again throws just as
  // a default handle does, instead of lowering the count for another holder.
  EXPECT_THROW(assets.Release(first), InvalidHandleError);
  EXPECT_THROW(assets.Release(AsyncOperationHandle<>()), InvalidHandleError);
}

TEST_F(AssetSystemTest, AReleaseInFlightStillCompletesAsAFailureHoldingNothing) {
  auto handle = assets.LoadAssetAsync<GameObject>("Crate");
  bool called = false;
  // The callback still runs after the release, but the handle it gets is no longer valid.
  handle.Completed([&](const AsyncOperationHandle<GameObject>& done) { called = !done.IsValid(); });
  Task<GameObject*> awaited = Await(handle);
  assets.Release(handle);
  Frame();
  EXPECT_TRUE(called);
  EXPECT_TRUE(handle.Failed());
  EXPECT_TRUE(awaited.IsFaulted());
  // The release came before the load's frame, so the builder was never run.
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(assets.RefCount("Crate"), 0);
}

TEST_F(AssetSystemTest, TypedViewsShareTheOperationAndCheckTheType) {
  // One load without a type, seen through typed views. Converting does not check the type at once;
  // a wrong type shows later as a null result, and as an AssetLoadError for those who await it.
  auto asObject = assets.LoadAssetAsync("Icon");
  auto asTexture = asObject.Convert<Texture>();
  auto asTemplate = asObject.Convert<GameObject>();
  Task<GameObject*> wrong = Await(asTemplate);
  Frame();
  EXPECT_TRUE(asTexture == asObject.Convert<Texture>());
  EXPECT_NE(asTexture.Result(), nullptr);
  EXPECT_EQ(asTemplate.Result(), nullptr);
  ASSERT_TRUE(wrong.IsFaulted());
  EXPECT_THROW(wrong.Result(), AssetLoadError);
}

TEST_F(AssetSystemTest, DataFilesLoadByRelativePathAsText) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Tables");
  std::ofstream(dir.Path() / "Tables/food.csv") << "id,value\napple,3\n";
  Resources::SetRoot(dir.Path());
  // With 0 frames each load is done inside its call, so the results below are read without
  // stepping the loop.
  assets.SetLoadFrames(0);

  auto table = assets.LoadAssetAsync<TextAsset>("Tables/food.csv");
  ASSERT_TRUE(table.Succeeded());
  EXPECT_EQ(table.Result()->Text(), "id,value\napple,3\n");
  EXPECT_TRUE(assets.LoadAssetAsync<TextAsset>("Tables/missing.csv").Failed());
  // A path that climbs above the root fails the same way as a missing file.
  EXPECT_TRUE(assets.LoadAssetAsync<TextAsset>("../etc/passwd").Failed());
}

// The header of a PNG file of that size (all the catalog reads of it).
std::string PngHeader(int width, int height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The explicit lengths keep the zero bytes, at which a plain C string would end. The 4-byte
  // length is 13: 4 for the width, 4 for the height and the 5 bytes appended last.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (int value : {width, height}) {
    // Most significant byte first, as PNG stores integers: 40 becomes 0, 0, 0, 40.
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

TEST_F(AssetSystemTest, PicturesLoadByNameAsSpritesAndAsTheirTextures) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Pictures");
  std::ofstream(dir.Path() / "Pictures/cat.png", std::ios::binary) << PngHeader(40, 30);
  std::ofstream(dir.Path() / "Pictures/Icon.png", std::ios::binary) << PngHeader(8, 8);
  // Registering goes by file, not by whether the picture can be read: cat and broken make up the
  // count of 2 below, while Icon is taken and notes.txt is no picture. The broken one fails only
  // when it is loaded.
  std::ofstream(dir.Path() / "Pictures/broken.png", std::ios::binary) << "not a picture";
  std::ofstream(dir.Path() / "Pictures/notes.txt") << "not a picture either";
  Resources::SetRoot(dir.Path());
  assets.SetLoadFrames(0);

  // "Icon" was registered before: it keeps its asset.
  EXPECT_EQ(assets.RegisterPictures("Pictures"), 2);
  EXPECT_EQ(assets.RegisterPictures("Missing"), 0);
  EXPECT_THROW(assets.RegisterPictures("../up"), std::invalid_argument);
  EXPECT_FALSE(assets.IsKnownKey("notes"));

  auto sprite = assets.LoadAssetAsync<Sprite>("cat");
  ASSERT_TRUE(sprite.Succeeded()) << sprite.Error();
  EXPECT_EQ(sprite.Result()->Name(), "cat");
  const SpriteRect rect = sprite.Result()->Rect();
  EXPECT_EQ(rect.width, 40);
  EXPECT_EQ(rect.height, 30);
  // The same key loaded as another type gives the very texture inside the sprite, and LoadCount
  // stays at 1 because both share one load.
  auto texture = assets.LoadAssetAsync<Texture>("cat");
  ASSERT_TRUE(texture.Succeeded());
  EXPECT_EQ(texture.Result(), sprite.Result()->GetTexture().get());
  EXPECT_EQ(texture.Result()->Name(), "cat");
  // Skips the first byte of the PNG signature, which is not text.
  EXPECT_EQ(texture.Result()->EncodedImage().substr(1, 3), "PNG");
  EXPECT_EQ(assets.LoadCount("cat"), 1);

  auto icon = assets.LoadAssetAsync<Texture>("Icon");
  ASSERT_TRUE(icon.Succeeded());
  // 2 is the width of the fixture's texture; the file of the same name is 8 wide.
  EXPECT_EQ(icon.Result()->Width(), 2);
  auto broken = assets.LoadAssetAsync<Sprite>("broken");
  ASSERT_TRUE(broken.Failed());
  EXPECT_NE(broken.Error().find("Pictures/broken.png"), std::string::npos) << broken.Error();
}

TEST_F(AssetSystemTest, LocatorsListKeysGuidsAndLabels) {
  const std::vector<const ResourceLocator*> locators = assets.ResourceLocators();
  ASSERT_EQ(locators.size(), 1u);
  // Entry by entry in order of registration: key, GUID if it has one, then labels. A string
  // already listed is not repeated, so "props" appears once although both entries carry it.
  EXPECT_EQ(locators[0]->Keys(), (std::vector<std::string>{"Crate", kGuid, "props", "Icon", "ui"}));

  auto locations = assets.LoadResourceLocationsAsync("props");
  // A key without entries is no error here: the operation succeeds with an empty list.
  auto none = assets.LoadResourceLocationsAsync("nothing");
  Frame();
  ASSERT_NE(locations.Result(), nullptr);
  EXPECT_EQ(*locations.Result(), (std::vector<ResourceLocation>{{"Crate", "Crate"}, {"Icon", "Icon"}}));
  ASSERT_TRUE(none.Succeeded());
  EXPECT_TRUE(none.Result()->empty());
}

// A key is known by its own name or its entry's GUID; re-registering a key
// keeps one entry in its place and moves its GUID with it.
TEST_F(AssetSystemTest, KeysAreKnownByNameOrGuidThroughReRegistrations) {
  const std::string otherGuid = "fedcba9876543210fedcba9876543210";
  EXPECT_TRUE(assets.IsKnownKey("Crate"));
  EXPECT_TRUE(assets.IsKnownKey(kGuid));
  EXPECT_FALSE(assets.IsKnownKey(otherGuid));

  // The crate again, under another GUID: the old one is free, the new one known.
  assets.RegisterAsset("Crate", std::make_shared<Texture>("Crate", 1, 1), {{}, otherGuid, ""});
  EXPECT_FALSE(assets.IsKnownKey(kGuid));
  EXPECT_TRUE(assets.IsKnownKey(otherGuid));
  // A later entry sharing a GUID: the GUID keeps naming the first one.
  assets.RegisterAsset("Barrel", std::make_shared<Texture>("Barrel", 3, 3), {{}, otherGuid, ""});
  auto byGuid = assets.LoadAssetAsync<Texture>(otherGuid);
  auto byKey = assets.LoadAssetAsync<Texture>("Barrel");
  Frame();
  ASSERT_NE(byGuid.Result(), nullptr);
  ASSERT_NE(byKey.Result(), nullptr);
  // The widths tell the entries apart: 1 is the re-registered crate, 3 the barrel.
  EXPECT_EQ(byGuid.Result()->Width(), 1);
  EXPECT_EQ(byKey.Result()->Width(), 3);
  // Crate keeps its first place but lost its label, so "props" now first appears with Icon and
  // moves behind it. The GUID shared with Barrel is listed once.
  EXPECT_EQ(assets.ResourceLocators()[0]->Keys(),
            (std::vector<std::string>{"Crate", otherGuid, "Icon", "props", "ui", "Barrel"}));
}

TEST_F(AssetSystemTest, InstancesAreTrackedAndReleasedWithTheirLoad) {
  GameObject& holder = GameObject::Create("Holder");
  holder.GetTransform().SetLocalPosition({10, 0, 0});
  // This overload places the copy in world space: under a holder at x = 10 it still ends up at (0,
  // 5, 0). The quaternion is the identity, as glm takes w first.
  auto world = assets.InstantiateAsync("Crate", glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0), &holder.GetTransform());
  // Without a position the copy keeps the template's local one, (1, 2, 3), relative to the holder.
  auto local = assets.InstantiateAsync("Crate", &holder.GetTransform());
  auto untracked = assets.InstantiateAsync("Crate", nullptr, false, false);
  Frame();
  ASSERT_NE(world.Result(), nullptr);
  EXPECT_EQ(world.Result()->GetTransform().Position(), glm::vec3(0, 5, 0));
  EXPECT_EQ(local.Result()->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(assets.RefCount("Crate"), 3);

  ObjectRef<GameObject> copy(world.Result());
  EXPECT_TRUE(assets.ReleaseInstance(*copy));
  // An untracked copy cannot be released through its object, yet its load is among the 3 counted
  // above.
  EXPECT_FALSE(assets.ReleaseInstance(*untracked.Result()));
  // The released copy is checked only after another frame has run.
  Frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(assets.RefCount("Crate"), 2);
  EXPECT_FALSE(assets.ReleaseInstance(holder));
}

TEST_F(AssetSystemTest, AnInstanceWhoseParentWentFails) {
  GameObject& holder = GameObject::Create("Holder");
  auto handle = assets.InstantiateAsync("Crate", &holder.GetTransform());
  // The parent goes between the request and the frame that would create the copy; the operation
  // then fails and gives back its reference to the crate.
  DestroyImmediate(holder);
  Frame();
  EXPECT_TRUE(handle.Failed());
  EXPECT_EQ(assets.RefCount("Crate"), 0);
}

TEST_F(AssetSystemTest, ScenesLoadThroughTheirBuildersAndUnload) {
  int built = 0;
  scenes.RegisterSceneBuilder("Main", [&](Scene&) {
    ++built;
    GameObject::Create("Floor");
  });
  auto loaded = assets.LoadSceneAsync("Main", LoadSceneMode::Additive);
  // The last argument holds back activation: the operation succeeds, but the builder runs only in
  // Activate(), so built is 1 after the frame and 2 after that call.
  auto waiting = assets.LoadSceneAsync("Main", LoadSceneMode::Additive, false);
  auto missing = assets.LoadSceneAsync("Nowhere");
  Frame();
  ASSERT_TRUE(loaded.Succeeded());
  EXPECT_EQ(built, 1);
  EXPECT_EQ(loaded.Result()->GetScene(), &scenes.ActiveScene());
  EXPECT_TRUE(waiting.Succeeded());
  EXPECT_FALSE(waiting.Result()->IsActivated());
  waiting.Result()->Activate();
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(missing.Failed());

  // Fetched before the unload, because the handle that leads to it is invalid afterwards.
  Scene* scene = loaded.Result()->GetScene();
  auto unload = assets.UnloadSceneAsync(loaded);
  Frame();
  EXPECT_TRUE(unload.Succeeded());
  EXPECT_FALSE(scene->IsLoaded());
  EXPECT_FALSE(loaded.IsValid()) << "the load is released with the unload";
  EXPECT_THROW((void)assets.UnloadSceneAsync(loaded), InvalidHandleError);
}

TEST_F(AssetSystemTest, DownloadsMergeTheLocationsOfTheirKeys) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    MergeMode mode;
    bool succeeds;
  };
  // An unknown key is passed over by UseFirst and Union as long as another key has locations. The
  // intersection of "props" (Crate and Icon) with "Icon" leaves Icon; that of "Crate" and "Icon"
  // leaves nothing, and an empty merge fails.
  const Case cases[] = {
      {"first known key", {"nothing", "Icon"}, MergeMode::UseFirst, true},
      {"union with one known", {"nothing", "Icon"}, MergeMode::Union, true},
      {"intersection of label and key", {"props", "Icon"}, MergeMode::Intersection, true},
      {"disjoint intersection", {"Crate", "Icon"}, MergeMode::Intersection, false},
      {"nothing known", {"nothing"}, MergeMode::Union, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto handle = assets.DownloadDependenciesAsync(c.keys, c.mode);
    Frame();
    EXPECT_EQ(handle.Succeeded(), c.succeeds);
  }
}

TEST_F(AssetSystemTest, ChainsRunAfterTheirDependencyAndPassFailuresOn) {
  // The follow-up gets the finished load and returns the operation whose result the chain takes
  // over. As that one is already complete, the whole chain ends in the frame that loads the icon.
  auto chained = assets.CreateChainOperation<Texture, Object>(
      assets.LoadAssetAsync("Icon"),
      [this](const AsyncOperationHandle<Object>& done) {
        return assets.CreateCompletedOperation<Texture>(done.Convert<Texture>().Result());
      });
  assets.FailKey("Crate", "gone");
  bool nextCalled = false;
  auto broken = assets.CreateChainOperation<Texture, Object>(
      assets.LoadAssetAsync("Crate"), [&](const AsyncOperationHandle<Object>&) {
        nextCalled = true;
        return AsyncOperationHandle<Texture>();
      });
  EXPECT_FALSE(chained.IsDone());
  Frame();
  ASSERT_TRUE(chained.Succeeded());
  EXPECT_EQ(chained.Result()->Name(), "Icon");
  EXPECT_TRUE(broken.Failed());
  EXPECT_EQ(broken.Error(), "gone");
  // A failed dependency ends the chain with its own error, and the follow-up is not called.
  EXPECT_FALSE(nextCalled);
}

// A custom operation nothing ever completes.
class EndlessOperation : public AsyncOperation {};

TEST_F(AssetSystemTest, ASystemDestroyedWithOperationsRunningAbandonsThem) {
  // Lives in the coroutine's frame as a local, so its destructor counts frames that are destroyed,
  // whether or not the coroutine ever got past its await.
  struct Sentinel {
    int* count;
    ~Sentinel() { ++*count; }
  };
  int framesGone = 0;
  bool resumed = false;
  // Captures nothing and takes all it needs as parameters, which are copied into the coroutine
  // frame; a capture would be lost with the lambda object while the coroutine is suspended.
  auto waiter = [](AsyncOperationHandle<> handle, int* gone, bool* pastAwait) -> Task<> {
    Sentinel sentinel{gone};
    co_await handle;
    *pastAwait = true;
  };
  auto system = std::make_unique<AssetSystem>(loop, scenes);
  system->RegisterAsset("Icon", std::make_shared<Texture>("Icon", 2, 2));
  system->RegisterObjectBuilder("Crate", []() -> GameObject& { return GameObject::CreateTemplate("Crate"); });
  scenes.RegisterSceneBuilder("Level", [](Scene&) {});
  system->DelayKey("Crate", 5);
  // One of each kind of operation: a plain load, an instance, a scene, a custom operation and a
  // chain. No frame is stepped before the system goes, so all of them are still running then.
  std::vector<AsyncOperationHandle<>> running = {
      system->LoadAssetAsync("Icon"),
      system->InstantiateAsync("Crate"),
      system->LoadSceneAsync("Level", LoadSceneMode::Additive),
      system->StartOperation(std::make_shared<EndlessOperation>()),
      system->CreateChainOperation<Texture, Object>(
          system->LoadAssetAsync("Icon"),
          [](const AsyncOperationHandle<Object>&) { return AsyncOperationHandle<Texture>(); }),
  };
  AsyncOperationHandle<> done = system->LoadAssetAsync("Icon");
  // Finishes this load alone; the earlier load of the same key in the list stays pending.
  done.WaitForCompletion();
  ASSERT_TRUE(done.Succeeded());
  int callbacks = 0;
  std::vector<Task<>> waiting;
  for (const auto& handle : running) {
    handle.Completed([&callbacks](const AsyncOperationHandle<>&) { ++callbacks; });
    waiting.push_back(waiter(handle, &framesGone, &resumed));
  }

  // Destroying the system fails the running operations without calling back, and destroys the
  // waiting coroutines instead of resuming them.
  system.reset();
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(resumed);
  // Must be read before the later awaits below, since each of them adds to the count when its
  // exception unwinds the coroutine.
  EXPECT_EQ(framesGone, static_cast<int>(running.size())) << "every waiting coroutine is destroyed";
  for (std::size_t i = 0; i < running.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(running[i].Failed());
    EXPECT_NE(running[i].Error().find("The asset system was destroyed before"), std::string::npos)
        << running[i].Error();
    EXPECT_TRUE(waiting[i].IsCanceled());
    EXPECT_THROW(waiter(running[i], &framesGone, &resumed).Result(), AssetLoadError) << "a later await fails";
  }
  EXPECT_TRUE(done.Succeeded()) << "a finished operation keeps its outcome";
  // Six frames outlast the crate's delay of 5, so anything the system had left on the loop would
  // have run by now.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(resumed);
}

TEST(AssetReferenceTest, RuntimeKeysAreValidOnlyAsGuids) {
  struct Case {
    const char* key;
    bool valid;
  };
  // Valid are 32 hex digits in either case, plain or with dashes in groups of 8-4-4-4-12. The
  // others are empty, a name, one digit short, with an underscore for a dash, and with a letter
  // that is no hex digit.
  const Case cases[] = {{"0123456789abcdef0123456789ABCDEF", true},
                        {"01234567-89ab-cdef-0123-456789abcdef", true},
                        {"", false},
                        {"Crate", false},
                        {"0123456789abcdef0123456789abcde", false},
                        {"01234567-89ab-cdef-0123_456789abcdef", false},
                        {"0123456789abcdef0123456789abcdeg", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(AssetReference(c.key).RuntimeKeyIsValid(), c.valid) << c.key;
  }
}

}  // namespace
}  // namespace platform
