/*
 * Drives the pool manager inside a small scene with its own frame loop and asset system. Calls
 * that take a template object answer at once, while calls that take an asset key return a Task
 * that may need a Frame to load the template first. Copies move between a spawned and a pooled set
 * per template, and the tests follow them through counts, parents and active state. Destruction
 * through the manager takes effect at the end of a frame, so those tests hold an ObjectRef, which
 * turns false once its object is gone, and run Frame before checking it.
 */
#include "corbelin/object_pool/object_pool_manager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/object_pool/object_pool.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/object_pool/startup_pool.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

using platform::GameObject;
using platform::ObjectRef;
using platform::Task;
using platform::Transform;
using GameObjectRef = ObjectRef<GameObject>;

// glm's four-float constructor takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Compares with a tolerance because a 90 degree rotation in floats leaves tiny residues where
// exact arithmetic gives 0.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

// The scene fixture is a base class, so its loop and scenes exist before the members below are
// built from them. The members depend on one another in declaration order: system, then assets,
// then manager. Reordering them would hand a constructor something not yet built.
class ObjectPoolTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  ObjectPoolTest() {
    // Gives the key "Bubble" a template with a Text component; the by-key tests load it and read
    // the "hi" back from a copy.
    system.RegisterObjectBuilder("Bubble", []() -> GameObject& {
      GameObject& bubble = GameObject::CreateTemplate("Bubble");
      bubble.AddComponent<platform::Text>("hi");
      return bubble;
    });
    // A scale other than 1 makes it visible when a copy loses the template's scale while it is
    // being reparented.
    prefab.GetTransform().SetLocalScale({2, 2, 2});
  }

  // Returns the message of the logic_error that Recycle throws, or an empty string when it throws
  // nothing. Exceptions of other kinds pass through to the test.
  std::string RecycleError(GameObjectRef obj) {
    try {
      manager.Recycle(obj);
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "";
  }

  platform::AssetSystem system{loop, scenes};
  std::shared_ptr<GameAssets> assets = std::make_shared<GameAssets>(system);
  ObjectPoolManager manager{assets};
  GameObject& prefab = GameObject::CreateTemplate("Coin");
};

TEST_F(ObjectPoolTest, TheFirstSpawnMakesThePoolUnderTheDefaultRoot) {
  EXPECT_EQ(ObjectPoolManager::Instance(), &manager);
  GameObject* first = manager.Spawn(&prefab);
  ASSERT_NE(first, nullptr);
  Transform* pool = first->GetTransform().Parent();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetGameObject().Name(), "[Pool] Coin");
  ASSERT_NE(pool->Parent(), nullptr);
  EXPECT_EQ(pool->Parent()->GetGameObject().Name(), "ObjectPoolManager");
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(2, 2, 2));

  GameObject* second = manager.Spawn(&prefab);
  // The first copy is still out, so the second spawn has nothing to reuse and must make another.
  EXPECT_NE(second, first);
  EXPECT_EQ(manager.CountSpawned(&prefab), 2);
  EXPECT_EQ(manager.CountPooled(&prefab), 0);
  // A null template yields null from both calls instead of an exception.
  EXPECT_EQ(manager.Spawn(GameObjectRef()), nullptr);
  EXPECT_EQ(manager.CreatePool(GameObjectRef(), 3), nullptr);
}

TEST_F(ObjectPoolTest, CreatingAPoolTwiceKeepsTheFirst) {
  GameObject& root = GameObject::Create("Root");
  ObjectPool* pool = manager.CreatePool(&prefab, 3, &root.GetTransform());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(&pool->GetTransform().Parent()->GetGameObject(), &root);
  EXPECT_EQ(manager.CountPooled(&prefab), 3);
  for (const auto& copy : pool->PooledObjects()) EXPECT_FALSE(copy->ActiveSelf());
  // The larger size is ignored: the existing pool comes back and still holds 3 copies, not 10 or
  // 13.
  EXPECT_EQ(manager.CreatePool(&prefab, 10), pool);
  EXPECT_EQ(manager.CountPooled(&prefab), 3);

  GameObject& other = GameObject::CreateTemplate("Other");
  // The extension functions take no manager, yet the pool they make shows up in this one's counts.
  // Without a size the pool starts empty, so the total stays at 3.
  ObjectPoolExtensions::CreatePool(&other);
  EXPECT_EQ(manager.CountPooled(&other), 0);
  EXPECT_EQ(manager.CountAllPooled(), 3);
}

TEST_F(ObjectPoolTest, TheMostRecentlyRecycledCopyComesBackFirstSkippingDestroyedOnes) {
  GameObject* a = manager.Spawn(&prefab);
  GameObject* b = manager.Spawn(&prefab);
  GameObject* c = manager.Spawn(&prefab);
  manager.Recycle(a);
  manager.Recycle(b);
  manager.Recycle(c);
  EXPECT_FALSE(b->ActiveSelf());
  // Destroyed at once rather than at the end of the frame, so the next Spawn already meets a dead
  // copy on top of the pool.
  platform::DestroyImmediate(*c);
  // The copies went back as a, b, c and c is dead, so they come out as b, then a; the third spawn
  // finds the pool empty and makes a new one.
  EXPECT_EQ(manager.Spawn(&prefab), b);
  EXPECT_EQ(manager.Spawn(&prefab), a);
  GameObject* fresh = manager.Spawn(&prefab);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_EQ(manager.CountSpawned(&prefab), 3);
}

TEST_F(ObjectPoolTest, RecyclingWhatNoPoolHandsOutThrows) {
  GameObject& parent = GameObject::Create("Canvas");
  GameObject* copy = manager.Spawn(&prefab, &parent.GetTransform());
  manager.Recycle(copy);
  // The copy was spawned under Canvas, but recycling without a parent moved it below the pool
  // object, and the error message names that path.
  const std::string poolPath = "ObjectPoolManager/[Pool] Coin/Coin(Clone)";
  EXPECT_EQ(RecycleError(copy), "Can't recycle object " + poolPath + ", maybe you already recycled it!");
  GameObject& stranger = GameObject::Create("Stranger");
  EXPECT_EQ(RecycleError(&stranger), "Can't recycle object Stranger, maybe you already recycled it!");
  // The refused second recycle must not enter the copy twice, or two later spawns would hand out
  // the same object.
  EXPECT_EQ(manager.CountPooled(&prefab), 1) << "nothing changed";
}

TEST_F(ObjectPoolTest, CopiesArePlacedAlikeUnderTheirParentWhetherNewOrReused) {
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({5, 0, 0});
  parent.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  // The pool object itself sits away from the origin.
  GameObject& root = GameObject::Create("PoolRoot");
  // If a copy were placed relative to the pool object instead of its parent or the world, its y
  // would be off by 100 and the checks below would fail.
  root.GetTransform().SetLocalPosition({0, 100, 0});
  manager.CreatePool(&prefab, 0, &root.GetTransform());

  struct Case {
    const char* name;
    bool withParent;
    glm::vec3 position;
    glm::vec3 expectedWorld;
  };
  // The parent sits at (5,0,0), turned 90 degrees about z. A local offset of (1,0,0) turns into
  // (0,1,0), which gives (5,1,0) in the world. Without a parent the position is taken as a world
  // position.
  const Case cases[] = {{"local origin of the parent", true, {0, 0, 0}, {5, 0, 0}},
                        {"offset rotated with the parent", true, {1, 0, 0}, {5, 1, 0}},
                        {"world placement without a parent", false, {3, 4, 0}, {3, 4, 0}}};
  for (const Case& c : cases) {
    for (bool reused : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reused ? " (reused)" : " (new)"));
      Transform* under = c.withParent ? &parent.GetTransform() : nullptr;
      GameObject* copy = manager.Spawn(&prefab, under, c.position, kIdentity);
      EXPECT_TRUE(Near(copy->GetTransform().Position(), c.expectedWorld));
      if (c.withParent) {
        EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
        EXPECT_TRUE(Near(copy->GetTransform().LocalPosition(), c.position));
      }
      EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
      // Returning the copy here means the next pass finds one waiting instead of an empty pool.
      manager.Recycle(copy);
    }
  }
}

TEST_F(ObjectPoolTest, RecycleUnderAParentLeavesTheCopyThereInactive) {
  GameObject& shelf = GameObject::Create("Shelf");
  GameObject* copy = manager.Spawn(&prefab);
  manager.Recycle(copy, &shelf.GetTransform());
  EXPECT_EQ(copy->GetTransform().Parent(), &shelf.GetTransform());
  EXPECT_FALSE(copy->ActiveSelf());
  // The copy hangs under the shelf rather than the pool object but still counts as pooled, so the
  // next spawn returns it.
  EXPECT_EQ(manager.Spawn(&prefab), copy);
}

TEST_F(ObjectPoolTest, ListsAreFilledOrAppended) {
  GameObject* a = manager.Spawn(&prefab);
  GameObject* b = manager.Spawn(&prefab);
  GameObject& unpooled = GameObject::CreateTemplate("Unpooled");
  GameObject& marker = GameObject::Create("Marker");
  struct Case {
    const char* name;
    GameObject* templateObject;
    bool append;
    std::vector<GameObject*> expected;
  };
  // The list starts out holding the marker. Replacing drops it even when the template has no pool,
  // which leaves the list empty; appending keeps it in front of the copies, which follow in spawn
  // order.
  const Case cases[] = {{"replace", &prefab, false, {a, b}},
                        {"append", &prefab, true, {&marker, a, b}},
                        {"no pool, replace", &unpooled, false, {}},
                        {"no pool, append", &unpooled, true, {&marker}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> list{&marker};
    // Comparing addresses checks that the caller's own list is returned, not a copy of it.
    EXPECT_EQ(&manager.GetSpawned(c.templateObject, list, c.append), &list);
    EXPECT_EQ(list, c.expected);
  }
  EXPECT_EQ(ObjectPoolExtensions::GetSpawned(&prefab), (std::vector<GameObject*>{a, b}));
  EXPECT_TRUE(ObjectPoolExtensions::GetPooled(&prefab).empty());
}

TEST_F(ObjectPoolTest, ACopyDestroyedElsewhereDropsOutWithoutBreakingTheCleanUp) {
  GameObject& screen = GameObject::Create("Screen");
  GameObjectRef lost(manager.Spawn(&prefab, &screen.GetTransform()));
  GameObjectRef kept(manager.Spawn(&prefab));
  platform::DestroyImmediate(screen);  // the screen closes with the copy on it
  EXPECT_EQ(manager.CountSpawned(&prefab), 1);
  // A reference to a destroyed copy is ignored, unlike a live object that is not handed out, which
  // throws.
  manager.Recycle(lost);  // its owner still recycles it: nothing to do
  EXPECT_NO_THROW(manager.RecycleAll(&prefab));
  EXPECT_NO_THROW(manager.RecycleAll());
  EXPECT_EQ(manager.CountPooled(&prefab), 1);
  EXPECT_FALSE(kept->ActiveSelf());

  // A second one, never recycled, when the pool object goes at scene end.
  GameObject& screen2 = GameObject::Create("Screen2");
  (void)manager.Spawn(&prefab, &screen2.GetTransform());
  // The spawn above reused kept, the one copy in the pool, so kept dies together with this screen.
  platform::DestroyImmediate(screen2);
  // Asking for a pool that exists returns it, which serves here as a way to get hold of the pool
  // object.
  ObjectRef<ObjectPool> pool(manager.CreatePool(&prefab, 0));
  manager.DestroyPool(&prefab);
  EXPECT_TRUE(pool) << "destroyed at the end of the frame";
  Frame();
  EXPECT_FALSE(pool);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
  EXPECT_EQ(manager.CountPooled(&prefab), 0);
  // DestroyPool forgets the template as well, so spawning again builds a new pool instead of using
  // the dead one.
  GameObject* again = manager.Spawn(&prefab);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetTransform().Parent()->GetGameObject().Name(), "[Pool] Coin");
}

TEST_F(ObjectPoolTest, CleanUpDestroysPooledOrEveryCopy) {
  GameObjectRef out(manager.Spawn(&prefab));
  GameObjectRef in(manager.Spawn(&prefab));
  manager.Recycle(in);
  manager.CleanUpPooled(&prefab);
  Frame();
  EXPECT_FALSE(in);
  EXPECT_TRUE(out);
  // Must be fetched before CleanUpAll: afterwards the same call makes a different pool, as the
  // last check shows.
  ObjectRef<ObjectPool> pool(manager.CreatePool(&prefab, 0));
  manager.CleanUpAll(&prefab);
  Frame();
  EXPECT_FALSE(out);
  EXPECT_TRUE(pool) << "the pool object stays, empty";
  EXPECT_NE(manager.CreatePool(&prefab, 0), pool.Get()) << "the template has no pool any more";
}

// [SECTION] By asset key

TEST_F(ObjectPoolTest, SpawnsByKeyShareOneLoadAndCleanUpReleasesTheKey) {
  GameObject& parent = GameObject::Create("Image");
  Task<GameObjectRef> first = manager.Spawn("Bubble", &parent.GetTransform());
  // Requested before the first load has finished, so both requests have to share it for the load
  // count to stay at 1.
  Task<GameObjectRef> second = manager.Spawn("Bubble");
  Frame();
  ASSERT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
  GameObjectRef a = first.Result();
  GameObjectRef b = second.Result();
  EXPECT_EQ(a->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_TRUE(Near(a->GetTransform().LocalPosition(), glm::vec3(0)));
  EXPECT_NE(a, b);
  EXPECT_EQ(system.LoadCount("Bubble"), 1);
  EXPECT_TRUE(assets->AutoUnloadKeys(scenes.ActiveScene().Name()).empty()) << "templates are not auto-unloaded";

  Task<ObjectRef<platform::Text>> text = manager.Spawn<platform::Text>("Bubble");
  ASSERT_TRUE(text.IsCompletedSuccessfully()) << "a loaded key answers at once";
  EXPECT_EQ(text.Result()->GetText(), "hi");

  GameObject* loaded = assets->LoadAssetAsync<GameObject>("Bubble", false).Result();
  ASSERT_NE(loaded, nullptr);
  // Cleaning up by the template object also releases the key it was loaded under, which is why the
  // next spawn by key raises the load count to 2.
  manager.CleanUpAll(loaded);
  EXPECT_FALSE(assets->LoadedAssets().contains("Bubble"));
  Frame();
  EXPECT_FALSE(a);
  Task<GameObjectRef> reloaded = manager.Spawn("Bubble");
  Frame();
  ASSERT_TRUE(reloaded.IsCompletedSuccessfully());
  EXPECT_EQ(system.LoadCount("Bubble"), 2);
}

TEST_F(ObjectPoolTest, KeyFormsFailWithTheirLoadOrAVanishedParent) {
  system.FailKey("Bubble", "broken");
  Task<GameObjectRef> failed = manager.Spawn("Bubble");
  // No builder is registered for this key, so its load fails without FailKey.
  Task<ObjectPool*> noPool = manager.CreatePool("Missing", 3);
  Frame();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), platform::AssetLoadError);
  EXPECT_TRUE(noPool.IsFaulted());
  (void)noPool.Exception();
  EXPECT_EQ(manager.CountAllPooled(), 0);

  system.ClearFailure("Bubble");
  GameObject& parent = GameObject::Create("Image");
  Task<GameObjectRef> orphan = manager.Spawn("Bubble", &parent.GetTransform());
  // The parent goes while the load is still pending. The task then faults instead of placing the
  // copy somewhere else.
  platform::DestroyImmediate(parent);
  Frame();
  EXPECT_TRUE(orphan.IsFaulted());
  (void)orphan.Exception();
}

TEST_F(ObjectPoolTest, ACreatedPoolByKeyLivesUnderItsRoot) {
  GameObject& container = GameObject::Create("objectPoolContainer");
  // Keeps the container across the scene change below; the pool survives because it lives under
  // it.
  scenes.DontDestroyOnLoad(container);
  Task<ObjectPool*> created = manager.CreatePool("Bubble", 3, &container.GetTransform());
  Frame();
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  ObjectRef<ObjectPool> pool(created.Result());
  scenes.RegisterSceneBuilder("Next", [](platform::Scene&) {});
  scenes.LoadScene("Next");
  Frame();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->PooledObjects().size(), 3u);
}

// A pool under an inactive root never wakes, so destroying the root leaves
// the pool stale instead of cleaning it up.
TEST_F(ObjectPoolTest, APoolByKeyWhoseRootWentStaleIsMadeAgain) {
  GameObject& root = GameObject::Create("Root");
  root.SetActive(false);
  Task<ObjectPool*> created = manager.CreatePool("Bubble", 2, &root.GetTransform());
  Frame();
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  GameObject& holder = GameObject::Create("Holder");
  // Handing this copy to a holder outside the root lets it outlive the pool that made it.
  Task<GameObjectRef> handedOut = manager.Spawn("Bubble", &holder.GetTransform());
  ASSERT_TRUE(handedOut.IsCompletedSuccessfully());
  GameObjectRef early = handedOut.Result();
  platform::Destroy(root);
  Frame();

  Task<GameObjectRef> again = manager.Spawn("Bubble", &holder.GetTransform());
  // Issued before the frame that completes the reload, so both calls share it: one original load
  // plus one reload gives the count of 2.
  Task<ObjectPool*> recreated = manager.CreatePool("Bubble", 1);
  Frame();
  ASSERT_TRUE(again.IsCompletedSuccessfully()) << platform::DescribeException(again.Exception());
  ASSERT_TRUE(again.Result());
  EXPECT_TRUE(again.Result()->ActiveInHierarchy());
  EXPECT_EQ(system.LoadCount("Bubble"), 2) << "the released template is loaded again";
  ASSERT_TRUE(recreated.IsCompletedSuccessfully());
  EXPECT_NE(recreated.Result(), nullptr);

  // The copy the stale pool handed out leaves the screen when recycled.
  ASSERT_TRUE(early);
  ASSERT_TRUE(early->ActiveInHierarchy());
  // The pool that handed this copy out is gone. Recycling it just switches it off, where an object
  // no pool ever handed out would throw.
  manager.Recycle(early);
  EXPECT_FALSE(early->ActiveSelf());
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(ObjectPoolTest, ADelayedRecycleWaitsGameTime) {
  GameObjectRef copy(manager.Spawn(&prefab));
  Task<> recycle = manager.Recycle(copy, 0.5);
  loop.SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(copy->ActiveSelf()) << "a stopped game clock holds the recycle";
  loop.SetTimeScale(1);
  // Stops as soon as the copy turns inactive; the limit of 31 frames keeps the test finite if the
  // recycle never comes.
  for (int i = 0; i < 31 && copy->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_TRUE(recycle.IsCompletedSuccessfully());
}

TEST_F(ObjectPoolTest, ComponentFormsWorkOnTheComponentsObject) {
  GameObject& sign = GameObject::CreateTemplate("Sign");
  auto* label = &sign.AddComponent<platform::Text>("x");
  // Passing a component spawns its whole object and returns the matching component of the copy, so
  // the result differs from the template's label.
  platform::Text* copy = manager.Spawn(label);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, label);
  EXPECT_EQ(manager.CountSpawned(label), 1);
  std::vector<platform::Text*> texts;
  EXPECT_EQ(manager.GetSpawned(label, texts), std::vector<platform::Text*>{copy});
  ObjectPoolExtensions::Recycle(copy);
  EXPECT_EQ(manager.CountPooled(label), 1);
  std::vector<platform::Text*> pooled;
  EXPECT_EQ(manager.GetPooled(label, pooled), std::vector<platform::Text*>{copy});
}

TEST_F(ObjectPoolTest, StartupPoolsAreCreatedOnceInTheirMode) {
  GameObject& other = GameObject::CreateTemplate("Other");
  GameObject& holder = GameObject::Create("Startup");
  auto& manual = holder.AddComponent<StartupPool>(StartupPoolMode::CallManually,
                                                  std::vector<StartupPoolModel>{{2, &prefab}});
  EXPECT_EQ(manager.CountPooled(&prefab), 0);
  manual.CreateStartupPools();
  manual.CreateStartupPools();
  // Two calls still leave 2 copies, not 4.
  EXPECT_EQ(manager.CountPooled(&prefab), 2);

  holder.AddComponent<StartupPool>(StartupPoolMode::Awake, std::vector<StartupPoolModel>{{1, &other}});
  // No frame runs in between: adding the component to an active object wakes it, and that creates
  // the pool.
  EXPECT_EQ(manager.CountPooled(&other), 1);
}

TEST_F(ObjectPoolTest, TheContainerBuildsTheLibraryAndTheManager) {
  platform::DiContainer container;
  container.Bind<IGameAssets>().To<GameAssets>().AsCached();
  container.Bind<ObjectPoolManager>().AsCached().NonLazy();
  container.FinishInstall();
  auto built = container.Resolve<ObjectPoolManager>();
  // The fixture's manager was Instance until now; the one built by the container takes its place.
  EXPECT_EQ(ObjectPoolManager::Instance(), built.get()) << "the latest manager publishes itself";
  EXPECT_EQ(container.Resolve<IGameAssets>(), container.Resolve<IGameAssets>());
}

}  // namespace
}  // namespace corbelin
