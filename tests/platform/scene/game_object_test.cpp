/*
 * Checks the life of game objects and their components: when hooks run, how destruction is put off
 * to the end of a frame, and how components are found, removed and replaced. Probes write their
 * hook calls into the shared log, Frame or loop.Step moves time on, and the tests compare the
 * whole log, so order matters as much as presence. A frame runs fixed steps, then Starts, Updates
 * and LateUpdates, and carries out requested destruction last. The log is cleared between stages
 * so that each comparison covers one stage.
 */
#include "platform/scene/game_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

using testing::CallLog;
using testing::Probe;
using testing::SceneFixture;

class GameObjectTest : public ::testing::Test, public SceneFixture {};

TEST_F(GameObjectTest, ActiveObjectWakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  GameObject& go = GameObject::Create("A");
  go.AddComponent<Probe>(&log, "a");
  go.AddComponent<Probe>(&log, "b");
  // On an active object AddComponent runs both hooks before it returns, so "a" is finished before
  // "b" exists.
  EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  log.clear();
  Frame();
  // The hooks run in passes: all components finish one hook before the next hook begins, so an
  // Update can rely on the Starts of that frame.
  EXPECT_EQ(log, (CallLog{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                          "b:LateUpdate"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (CallLog{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(GameObjectTest, FixedUpdateRunsPerStepOnlyAfterStart) {
  loop.SetFixedDeltaTime(0.02);
  GameObject::Create("A").AddComponent<Probe>(&log, "a");
  log.clear();
  loop.Step(0.02);  // the fixed step comes before Update, so before Start
  EXPECT_EQ(log, (CallLog{"a:Start", "a:Update", "a:LateUpdate"}));
  log.clear();
  // 0.04 seconds hold two fixed steps of 0.02, and both run before the single Update.
  loop.Step(0.04);
  EXPECT_EQ(log, (CallLog{"a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("Child");
  // Attached before the probe is added. The other way round the child would still be an active
  // root, and the probe would wake at once.
  child.GetTransform().SetParent(&parent.GetTransform());
  child.AddComponent<Probe>(&log, "c");
  Frame();
  EXPECT_TRUE(log.empty());
  // The child's own flag stays on; the inactive parent is what keeps it from being active in the
  // hierarchy.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(log, (CallLog{"c:Awake", "c:OnEnable"}));
  log.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(log, (CallLog{"c:OnDisable", "c:OnEnable"}));  // Awake only once
  log.clear();
  Frame();
  EXPECT_EQ(log, (CallLog{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledBehaviourWakesButNeitherEnablesNorUpdates) {
  GameObject& go = GameObject::Create("A");
  // The object is switched off first so that the probe can be disabled before it wakes; on an
  // active object AddComponent would already have run OnEnable.
  go.SetActive(false);
  auto& probe = go.AddComponent<Probe>(&log, "p");
  probe.SetEnabled(false);
  go.SetActive(true);
  Frame();
  EXPECT_EQ(log, (CallLog{"p:Awake"}));
  log.clear();
  probe.SetEnabled(true);
  Frame();
  // Awake is missing because it ran when the object was activated, even though the probe was
  // disabled then.
  EXPECT_EQ(log, (CallLog{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
  log.clear();
  probe.SetEnabled(false);
  Frame();
  EXPECT_EQ(log, (CallLog{"p:OnDisable"}));
  EXPECT_FALSE(probe.IsActiveAndEnabled());

  // Switched off while being built, before it has an object.
  struct OffFromTheStart : Probe {
    explicit OffFromTheStart(CallLog* l) : Probe(l, "off") { SetEnabled(false); }
  };
  log.clear();
  GameObject::Create("B").AddComponent<OffFromTheStart>(&log);
  Frame();
  // The object is active, so Awake runs, but a behaviour that is already off gets neither OnEnable
  // nor Start.
  EXPECT_EQ(log, (CallLog{"off:Awake"}));
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndRunsChildrenToo) {
  GameObject& parent = GameObject::Create("Parent");
  parent.AddComponent<Probe>(&log, "parent");
  GameObject& child = GameObject::Create("Child");
  child.GetTransform().SetParent(&parent.GetTransform());
  child.AddComponent<Probe>(&log, "child");
  ObjectRef<GameObject> parentRef = parent;
  ObjectRef<Probe> childProbe = child.GetComponent<Probe>();
  Frame();
  log.clear();

  // Destroyed from inside a frame: the rest of the frame still sees it.
  auto reg = loop.Add(FramePhase::Tick, [&] { Destroy(parentRef); });
  // The requested destruction comes after the callbacks of this phase, so the object is marked
  // here but still alive.
  auto check = loop.Add(FramePhase::EndOfFrame, [&] {
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parentRef->IsDestroyRequested());
  });
  Frame();
  reg.Reset();
  // Destruction goes through the tree twice, parent first: every OnDisable runs before the first
  // OnDestroy.
  EXPECT_EQ(log, (CallLog{"parent:Update", "child:Update", "parent:LateUpdate", "child:LateUpdate",
                          "parent:OnDisable", "child:OnDisable", "parent:OnDestroy",
                          "child:OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(parentRef.Get(), nullptr);
  EXPECT_TRUE(parentRef == nullptr);
  EXPECT_FALSE(childProbe);
  // A handle to a destroyed object can be tested, compared or asked for its pointer, but going
  // through it throws.
  EXPECT_THROW(parentRef->Name(), std::logic_error);
  EXPECT_TRUE(scenes.ActiveScene().GetRootGameObjects().empty());
  EXPECT_EQ(scenes.ObjectCount(), 0);
}

TEST_F(GameObjectTest, OnDestroyRunsOnlyForObjectsThatWoke) {
  GameObject& go = GameObject::Create("Sleeper");
  go.SetActive(false);
  go.AddComponent<Probe>(&log, "s");
  DestroyImmediate(go);
  // A component that never woke gets neither OnDisable nor OnDestroy.
  EXPECT_TRUE(log.empty());
}

// Hooks that create, destroy or reparent objects while the manager walks them.
class Meddler : public Cloneable<Meddler> {
 public:
  enum class Act { DestroySelfInUpdate, DestroyImmediateSelfInUpdate, SpawnInUpdate, AdoptInOnDestroy };
  Meddler(Act act, CallLog* log) : act_(act), log_(log) {}

 protected:
  void Update() override {
    // Logged before acting, because Name() needs the living object and two of the actions end or
    // doom it.
    log_->push_back(Name() + ":Update");
    switch (act_) {
      case Act::DestroySelfInUpdate:
        Destroy(GetGameObject());
        break;
      case Act::DestroyImmediateSelfInUpdate:
        DestroyImmediate(GetGameObject());
        break;
      case Act::SpawnInUpdate:
        GameObject::Create("Spawned").AddComponent<Probe>(log_, "spawned");
        // From the next frame on this component destroys its own object, so it spawns one probe
        // and no more.
        act_ = Act::DestroySelfInUpdate;  // once
        break;
      default:
        break;
    }
  }
  // Objects of the other kinds are destroyed as well and pass through here, but they do nothing.
  void OnDestroy() override {
    if (act_ == Act::AdoptInOnDestroy) {
      // Moves a new object under the dying one: it must go too.
      GameObject& late = GameObject::Create("Late");
      late.AddComponent<Probe>(log_, "late");
      late.GetTransform().SetParent(&GetTransform());
    }
  }

 private:
  Act act_;
  CallLog* log_;
};

TEST_F(GameObjectTest, UpdateWalkToleratesObjectsMadeAndDestroyedDuringIt) {
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Meddler>(Meddler::Act::DestroyImmediateSelfInUpdate, &log);
  GameObject& b = GameObject::Create("B");
  b.AddComponent<Meddler>(Meddler::Act::SpawnInUpdate, &log);
  GameObject& c = GameObject::Create("C");
  c.AddComponent<Meddler>(Meddler::Act::DestroySelfInUpdate, &log);
  // Taken before the frame, since the plain references to A and C cannot be used once their
  // objects are gone.
  ObjectRef<GameObject> aRef = a, bRef = b, cRef = c;
  Frame();
  // A disappears in the middle of the walk, yet B and C are still reached. The spawned probe wakes
  // inside B's Update but has to wait for the next frame to start and update.
  EXPECT_EQ(log, (CallLog{"A:Update", "B:Update", "spawned:Awake", "spawned:OnEnable", "C:Update"}));
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(cRef);
  log.clear();
  Frame();
  // Starts of the frame come before its Updates.
  EXPECT_EQ(log, (CallLog{"spawned:Start", "B:Update", "spawned:Update", "spawned:LateUpdate"}));
  EXPECT_FALSE(bRef);
  // A hook that throws would end up in this list and not stop the frame, so the log alone could
  // hide it.
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(GameObjectTest, ObjectsAttachedToADyingObjectInItsHooksAreDestroyedToo) {
  GameObject& go = GameObject::Create("Dying");
  go.AddComponent<Meddler>(Meddler::Act::AdoptInOnDestroy, &log);
  DestroyImmediate(go);
  // Dying's own Meddler logs nothing on the way out. Late is created as an active root, so it
  // wakes before it is moved, and then goes through the full shutdown.
  EXPECT_EQ(log, (CallLog{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"}));
  EXPECT_EQ(scenes.ObjectCount(), 0);
}

// Not a component type itself; it shows that a lookup can ask for an interface that a component
// happens to implement.
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
class BaseWidget : public Cloneable<BaseWidget> {};
// Cloneable's second argument is the base class, so a FancyWidget is also a BaseWidget and answers
// a search for either.
class FancyWidget : public Cloneable<FancyWidget, BaseWidget>, public IGreeter {
 public:
  std::string Greet() const override { return "hi"; }
};
class Plain : public Cloneable<Plain> {};

TEST_F(GameObjectTest, GetComponentFindsBaseClassesAndInterfacesInOrder) {
  GameObject& go = GameObject::Create("A");
  auto& plain = go.AddComponent<Plain>();
  auto& fancy = go.AddComponent<FancyWidget>();
  auto& base = go.AddComponent<BaseWidget>();
  EXPECT_EQ(go.GetComponent<BaseWidget>(), &fancy);  // first match, by dynamic type
  EXPECT_EQ(go.GetComponent<IGreeter>(), &fancy);
  EXPECT_EQ(go.GetComponent<Plain>(), &plain);
  EXPECT_EQ(go.GetComponent<Transform>(), &go.GetTransform());
  EXPECT_EQ(go.GetComponents<BaseWidget>(), (std::vector<BaseWidget*>{&fancy, &base}));
  EXPECT_EQ(go.GetComponents<Behaviour>().size(), 3u);  // the transform is no behaviour
  // The three components added above plus the transform that the object already had.
  EXPECT_EQ(go.GetComponents<Component>().size(), 4u);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  // Asked through a component, the search covers the whole object: plain is no IGreeter but finds
  // fancy beside it.
  EXPECT_EQ(plain.GetComponent<IGreeter>()->Greet(), "hi");

  // Handles through an interface test absent with their object.
  ObjectRef<IGreeter> greeter = go.GetComponent<IGreeter>();
  ObjectRef<Component> asComponent = ObjectRef<FancyWidget>(fancy);
  // As goes from the Component handle to an interface that Component knows nothing about, so it
  // has to look at the object's dynamic type.
  EXPECT_EQ(asComponent.As<IGreeter>().Get(), &fancy);
  DestroyImmediate(go);
  EXPECT_FALSE(greeter);
  EXPECT_FALSE(asComponent);
}

TEST_F(GameObjectTest, GetComponentInChildrenSearchesDepthFirstAndSkipsInactive) {
  GameObject& root = GameObject::Create("Root");
  GameObject& first = GameObject::Create("First");
  GameObject& deep = GameObject::Create("Deep");
  GameObject& second = GameObject::Create("Second");
  first.GetTransform().SetParent(&root.GetTransform());
  deep.GetTransform().SetParent(&first.GetTransform());
  second.GetTransform().SetParent(&root.GetTransform());
  auto& deepPlain = deep.AddComponent<Plain>();
  auto& secondPlain = second.AddComponent<Plain>();

  // Deep is two levels down and Second only one, but Deep belongs to the first branch, which is
  // searched to its end before Second.
  EXPECT_EQ(root.GetComponentInChildren<Plain>(), &deepPlain);
  EXPECT_EQ(root.GetComponentsInChildren<Plain>(), (std::vector<Plain*>{&deepPlain, &secondPlain}));
  first.SetActive(false);
  // Deep's own flag is still on; its inactive parent First is enough to hide it. Passing true, as
  // below, brings it back.
  EXPECT_EQ(root.GetComponentInChildren<Plain>(), &secondPlain);
  EXPECT_EQ(root.GetComponentInChildren<Plain>(true), &deepPlain);
  EXPECT_EQ(root.GetComponentsInChildren<Plain>(true).size(), 2u);
}

TEST_F(GameObjectTest, HookExceptionsGoToTheUnhandledChannelAndTheFrameGoesOn) {
  struct Thrower : Cloneable<Thrower> {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("T").AddComponent<Thrower>();
  GameObject::Create("P").AddComponent<Probe>(&log, "p");
  Frame();
  // T was created first, so its exception comes before P is updated; P still gets every hook of
  // the frame.
  EXPECT_EQ(log.back(), "p:LateUpdate");
  ASSERT_EQ(LogConsole::Instance().Unhandled().size(), 1u);
  EXPECT_NE(LogConsole::Instance().Unhandled()[0].find("boom"), std::string::npos);
  // The console is shared by the process, so the deliberate error is removed before other tests
  // look at it.
  LogConsole::Instance().Clear();
}

TEST_F(GameObjectTest, CreateNeedsAManagerAndALoadedScene) {
  // The template store is fine; an unloaded scene is not.
  GameObject& tpl = GameObject::CreateTemplate("Tpl");
  EXPECT_FALSE(tpl.ActiveInHierarchy());
  // Templates live in a store of their own and are never active in the hierarchy, so their
  // components do not wake.
  EXPECT_EQ(&tpl.GetScene(), &scenes.TemplateStore());
  scenes.RegisterSceneBuilder("Next", nullptr);
  Scene& first = scenes.ActiveScene();
  scenes.LoadScene("Next");
  // Loading Next replaced the scene that first refers to, and creating an object there must throw.
  EXPECT_THROW(GameObject::Create("Late", &first), std::logic_error);
}

// [SECTION] Taking parts off an object (authoring steps)

TEST_F(GameObjectTest, AComponentTakenOffEndsItsHooksAndTestsAbsent) {
  GameObject& go = GameObject::Create("A");
  Probe& kept = go.AddComponent<Probe>(&log, "kept");
  Probe& taken = go.AddComponent<Probe>(&log, "taken");
  Probe& asleep = GameObject::Create("B").AddComponent<Probe>(&log, "asleep");
  // The probe has already had Awake, OnEnable and now OnDisable, so OnDestroy is the one hook left
  // for it.
  asleep.GetGameObject().SetActive(false);
  Frame();
  const ObjectRef<Probe> handle(&taken);
  log.clear();
  DestroyImmediate(taken);
  EXPECT_EQ(log, (CallLog{"taken:OnDisable", "taken:OnDestroy"}));
  EXPECT_FALSE(handle);
  // Removal concerns one component: the other probe on the same object stays and keeps its place.
  EXPECT_EQ(go.GetComponents<Probe>(), std::vector<Probe*>{&kept});
  log.clear();
  Frame();
  EXPECT_EQ(log, (CallLog{"kept:Update", "kept:LateUpdate"})) << "no more frames for it";

  // One that woke but is off now only hears OnDestroy.
  log.clear();
  DestroyImmediate(asleep);
  EXPECT_EQ(log, (CallLog{"asleep:OnDestroy"}));
  // An object cannot be without a transform, so removing it is refused with an exception;
  // ReplaceTransform is the way to change its type.
  EXPECT_THROW(DestroyImmediate(go.GetTransform()), std::logic_error);
}

TEST_F(GameObjectTest, AReplacedTransformKeepsThePlaceChildrenAndLocalValues) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& before = GameObject::Create("Before");
  GameObject& object = GameObject::Create("Object");
  GameObject& after = GameObject::Create("After");
  GameObject& child = GameObject::Create("Child");
  // Attached in list order, which gives Object the sibling index 1 that is checked after the
  // replacement.
  for (GameObject* sibling : {&before, &object, &after}) sibling->GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetParent(&object.GetTransform(), false);
  object.GetTransform().SetLocalPosition({1, 2, 3});
  object.GetTransform().SetLocalScale({2, 2, 2});
  const ObjectRef<Transform> old(&object.GetTransform());

  struct Wider : Cloneable<Wider, Transform> {};
  Wider& wider = ReplaceTransform<Wider>(object);
  // The old transform is gone for good, so pointers and handles to it do not carry over and must
  // be fetched again from the object.
  EXPECT_FALSE(old);
  EXPECT_EQ(&object.GetTransform(), &wider);
  EXPECT_EQ(object.GetComponent<Transform>(), &wider) << "the first component";
  EXPECT_EQ(wider.Parent(), &parent.GetTransform());
  EXPECT_EQ(wider.GetSiblingIndex(), 1);
  EXPECT_EQ(parent.GetTransform().ChildCount(), 3);
  ASSERT_EQ(wider.ChildCount(), 1);
  EXPECT_EQ(child.GetTransform().Parent(), &wider);
  EXPECT_EQ(wider.LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(wider.LocalScale(), glm::vec3(2, 2, 2));
  // The child's local position is zero, so the scale of 2 has no effect and it stands at its
  // parent's {1, 2, 3}.
  EXPECT_EQ(child.GetTransform().Position(), glm::vec3(1, 2, 3));
  // A second call with the same type returns the existing transform, so repeating the step keeps
  // earlier references usable.
  EXPECT_EQ(&ReplaceTransform<Wider>(object), &wider) << "already one: kept";

  // A root keeps its place among the scene's roots.
  GameObject& root = GameObject::Create("Root");
  // Read before the replacement, because the index depends on how many roots this test has already
  // made.
  const int index = root.GetTransform().GetSiblingIndex();
  Wider& rootTransform = ReplaceTransform<Wider>(root);
  EXPECT_EQ(rootTransform.Parent(), nullptr);
  EXPECT_EQ(rootTransform.GetSiblingIndex(), index);
  // One more frame shows that the scene can still be walked with the replaced transforms in it.
  Frame();
}

}  // namespace
}  // namespace platform
