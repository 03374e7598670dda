/*
 * Checks what Instantiate copies out of a template tree, where the copy lands, and when its
 * components get their life-cycle calls. BuildTemplate makes a three-level tree whose values
 * differ from the defaults, so a value lost in copying shows up. Its Probes write into the
 * fixture's log, which turns wake-up order into a comparison of two lists. A test that does not
 * read the log passes null, and the Probes then write nothing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using testing::CallLog;
using testing::Probe;
using testing::SceneFixture;

// GoogleTest constructs a new fixture for each test, so the log, clock and scene manager start
// fresh every time.
class InstantiateTest : public ::testing::Test, public SceneFixture {};

class Counter : public Cloneable<Counter> {
 public:
  int value = 0;
  ObjectRef<Text> label;  // copied as it is: not remapped into the clone
};

// Naming Transform as the base makes this a transform type of its own, which CreateTemplate can
// put on an object in place of the plain one.
class RectLike : public Cloneable<RectLike, Transform> {
 public:
  float width = 0;
};

// A template: Root(Counter, Probe) -> Label(Text, inactive Behaviour) -> Leaf(inactive).
GameObject& BuildTemplate(CallLog* log) {
  GameObject& root = GameObject::CreateTemplate("Bubble");
  root.GetTransform().SetLocalPosition({1, 2, 3});
  root.GetTransform().SetLocalScale({2, 2, 2});
  auto& counter = root.AddComponent<Counter>();
  counter.value = 7;
  root.AddComponent<Probe>(log, "root");
  GameObject& label = GameObject::CreateTemplate<RectLike>("Label");
  // False keeps the local values. Keeping the world placement instead would turn the label's local
  // scale from 1 into 0.5 under the root's scale of 2.
  label.GetTransform().SetParent(&root.GetTransform(), false);
  label.GetTransform().SetLocalPosition({0, 1, 0});
  dynamic_cast<RectLike&>(label.GetTransform()).width = 40;
  auto& text = label.AddComponent<Text>("hello");
  counter.label = text;
  auto& probe = label.AddComponent<Probe>(log, "label");
  // A disabled component on an active object: its copy gets Awake but no OnEnable. The leaf below
  // is the other case, an inactive object whose probe gets neither call.
  probe.SetEnabled(false);
  GameObject& leaf = GameObject::CreateTemplate("Leaf");
  leaf.GetTransform().SetParent(&label.GetTransform(), false);
  leaf.SetActive(false);
  leaf.AddComponent<Probe>(log, "leaf");
  return root;
}

TEST_F(InstantiateTest, TemplatesNeverRun) {
  BuildTemplate(&log);
  Frame();
  EXPECT_TRUE(log.empty());
  // True lets inactive objects into the search, so a count of zero means templates are left out of
  // it altogether.
  EXPECT_EQ(scenes.FindObjectsOfType<Counter>(true).size(), 0u);
}

TEST_F(InstantiateTest, CloneCopiesChildrenComponentsAndState) {
  GameObject& tpl = BuildTemplate(&log);
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});

  // This form keeps local values: the copy stays at local (1, 2, 3), which under a parent at (10,
  // 0, 0) is (11, 2, 3) in the world.
  GameObject& copy = Instantiate(tpl, &parent.GetTransform());
  EXPECT_EQ(copy.Name(), "Bubble(Clone)");
  EXPECT_EQ(&copy.GetScene(), &scenes.ActiveScene());
  EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));  // local values kept
  EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
  ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
  GameObject& label = copy.GetTransform().GetChild(0).GetGameObject();
  EXPECT_EQ(label.Name(), "Label");
  auto* rect = dynamic_cast<RectLike*>(&label.GetTransform());
  ASSERT_NE(rect, nullptr);  // the transform's own type is kept
  EXPECT_EQ(rect->width, 40);
  ASSERT_NE(label.GetComponent<Text>(), nullptr);
  EXPECT_EQ(label.GetComponent<Text>()->GetText(), "hello");
  EXPECT_NE(label.GetComponent<Text>(), tpl.GetTransform().GetChild(0).GetGameObject().GetComponent<Text>());
  EXPECT_FALSE(label.GetComponent<Probe>()->Enabled());
  GameObject& leaf = label.GetTransform().GetChild(0).GetGameObject();
  EXPECT_FALSE(leaf.ActiveSelf());

  Counter* counter = copy.GetComponent<Counter>();
  EXPECT_EQ(counter->value, 7);
  EXPECT_NE(counter, tpl.GetComponent<Counter>());
  EXPECT_NE(counter->InstanceId(), tpl.GetComponent<Counter>()->InstanceId());
  // Documented: references between components are not remapped.
  EXPECT_EQ(counter->label.Get(), tpl.GetTransform().GetChild(0).GetGameObject().GetComponent<Text>());

  // Only the active, enabled parts woke; the disabled probe woke without enabling.
  EXPECT_EQ(log, (CallLog{"root:Awake", "root:OnEnable", "label:Awake"}));

  // The template is untouched by the copy's life.
  DestroyImmediate(copy);
  EXPECT_EQ(tpl.GetComponent<Counter>()->value, 7);
  EXPECT_EQ(tpl.GetTransform().ChildCount(), 1);
}

TEST_F(InstantiateTest, PlacementForms) {
  GameObject& tpl = BuildTemplate(nullptr);
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});

  GameObject& atRoot = Instantiate(tpl);
  EXPECT_EQ(atRoot.GetTransform().Parent(), nullptr);
  EXPECT_EQ(atRoot.GetTransform().Position(), glm::vec3(1, 2, 3));

  // With true, the template's values are taken as world placement. Under a parent at (10, 0, 0)
  // with scale 2, the local position has to become (-4.5, 1, 1.5) and the local scale 1.
  GameObject& worldKept = Instantiate(tpl, &parent.GetTransform(), true);
  EXPECT_EQ(worldKept.GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(worldKept.GetTransform().LossyScale(), glm::vec3(2, 2, 2));

  const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
  // Position and rotation are world values here even though a parent is given: x = 4 needs a local
  // x of (4 - 10) / 2 = -3.
  GameObject& placed = Instantiate(tpl, glm::vec3(4, 5, 6), turn, &parent.GetTransform());
  EXPECT_EQ(placed.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_NEAR(placed.GetTransform().Position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(placed.GetTransform().Position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(placed.GetTransform().Rotation(), turn)), 1.0f, 1e-5f);
}

TEST_F(InstantiateTest, InactiveTemplateGivesAnInactiveCopyThatWakesOnActivation) {
  GameObject& tpl = BuildTemplate(&log);
  tpl.SetActive(false);
  GameObject& copy = Instantiate(tpl);
  EXPECT_TRUE(log.empty());
  copy.SetActive(true);
  // The copy took over the inactive flag, so its wake-up is only delayed: the list equals that of
  // an active template.
  EXPECT_EQ(log, (CallLog{"root:Awake", "root:OnEnable", "label:Awake"}));
}

TEST_F(InstantiateTest, UncopyableComponentFailsWithoutCreatingAnything) {
  struct Unique : Behaviour {};  // no Cloneable<>: no Clone
  struct Sliced : Cloneable<Sliced, Counter> {};
  // SlicedChild inherits its Clone from Sliced, so the call would compile and lose the derived
  // part; the copy has to be refused at run time.
  struct SlicedChild : Sliced {};  // would come back as a Sliced
  GameObject& a = GameObject::CreateTemplate("A");
  a.AddComponent<Unique>();
  GameObject& b = GameObject::CreateTemplate("B");
  GameObject& bChild = GameObject::CreateTemplate("BChild");
  // The uncopyable component sits on a child, so the check has to reach below the root of the
  // tree.
  bChild.GetTransform().SetParent(&b.GetTransform());
  bChild.AddComponent<SlicedChild>();
  // Counted after the templates exist, so that a difference can only come from the two failing
  // calls.
  const int before = scenes.ObjectCount();
  EXPECT_THROW(Instantiate(a), std::logic_error);
  EXPECT_THROW(Instantiate(b), std::logic_error);
  EXPECT_EQ(scenes.ObjectCount(), before);
  EXPECT_TRUE(scenes.ActiveScene().GetRootGameObjects().empty());
}

}  // namespace
}  // namespace platform
