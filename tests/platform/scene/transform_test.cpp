/*
 * Checks how Transform converts between local and world placement, how it keeps parents and
 * sibling order, and how a subtree's version reacts to changes. The two larger tests are driven by
 * tables: each row gets newly created objects, is measured before and after one change, and is
 * named in any failure. Results that pass through parent rotation or scale are compared with a
 * tolerance, plain stored values exactly.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

using testing::SceneFixture;

class TransformTest : public ::testing::Test, public SceneFixture {};

// Compares axis by axis, since converting to a parent's space and back leaves small float errors.
// The text names the table row in a failure.
void ExpectNearTransformed(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1; its
// absolute value is what has to be near 1.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, const char* what) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << what;
}

TEST_F(TransformTest, DefaultsAreIdentity) {
  Transform& t = GameObject::Create("A").GetTransform();
  EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
  // The glm::quat constructor takes w first, so this is the identity rotation. By the same order,
  // (0, 0, 0, 1) in a later test is a half turn about z.
  EXPECT_EQ(t.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(t.LocalToWorldMatrix(), glm::mat4(1.0f));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  const glm::quat quarterTurnZ = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
  struct Case {
    const char* name;
    glm::vec3 oldParentPos, oldParentScale;
    glm::quat oldParentRot;
    glm::vec3 newParentPos, newParentScale;
    glm::quat newParentRot;
    // True asks for the world placement to survive the change of parent, false for the local
    // numbers to survive it.
    bool worldStays;
  };
  const glm::quat id(1, 0, 0, 0);
  // In the scaled parent row the child is at world (1, 1, 0). Under a parent at (2, 2, 2) with
  // scale (2, 4, 0.5), its local position has to become (-0.5, -0.25, -4) to stay there.
  const Case cases[] = {
      {"root to translated parent", {0, 0, 0}, {1, 1, 1}, id, {5, 0, 0}, {1, 1, 1}, id, true},
      {"between rotated parents", {1, 2, 3}, {1, 1, 1}, quarterTurnZ, {-4, 0, 1}, {1, 1, 1},
       glm::inverse(quarterTurnZ), true},
      {"into a scaled parent", {0, 0, 0}, {1, 1, 1}, id, {2, 2, 2}, {2, 4, 0.5f}, id, true},
      {"out of a scaled, rotated parent", {3, 0, 0}, {2, 2, 2}, quarterTurnZ, {0, 0, 0},
       {1, 1, 1}, id, true},
      {"local placement kept", {1, 2, 3}, {1, 1, 1}, quarterTurnZ, {5, 0, 0}, {2, 2, 2}, id, false},
  };
  for (const Case& c : cases) {
    GameObject& oldParent = GameObject::Create("Old");
    oldParent.GetTransform().SetLocalPosition(c.oldParentPos);
    oldParent.GetTransform().SetLocalRotation(c.oldParentRot);
    oldParent.GetTransform().SetLocalScale(c.oldParentScale);
    GameObject& newParent = GameObject::Create("New");
    newParent.GetTransform().SetLocalPosition(c.newParentPos);
    newParent.GetTransform().SetLocalRotation(c.newParentRot);
    newParent.GetTransform().SetLocalScale(c.newParentScale);
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetParent(&oldParent.GetTransform(), false);
    // Set after parenting, so these are values in the old parent's space. In the rows with a
    // quarter turn, the offset (1, 1, 0) points along (-1, 1, 0) in the world before scaling.
    child.SetLocalPosition({1, 1, 0});
    child.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0)));
    child.SetLocalScale({1, 2, 3});

    // Both world and local values are read before the move, as the child itself is changed and
    // holds no record of its old placement.
    const glm::vec3 worldPos = child.Position();
    const glm::quat worldRot = child.Rotation();
    const glm::vec3 worldScale = child.LossyScale();
    const glm::vec3 localPos = child.LocalPosition();
    const glm::vec3 localScale = child.LocalScale();
    ASSERT_TRUE(child.SetParent(&newParent.GetTransform(), c.worldStays));
    EXPECT_EQ(child.Parent(), &newParent.GetTransform()) << c.name;
    if (c.worldStays) {
      ExpectNearTransformed(child.Position(), worldPos, c.name);
      ExpectSameRotation(child.Rotation(), worldRot, c.name);
      ExpectNearTransformed(child.LossyScale(), worldScale, c.name);
    } else {
      // Only the local numbers stay: in the row for this case, local (1, 1, 0) moves from world
      // (0, 3, 3) to (7, 2, 0).
      ExpectNearTransformed(child.LocalPosition(), localPos, c.name);
      ExpectNearTransformed(child.LocalScale(), localScale, c.name);
    }
    // And back out to the root: world placement kept again.
    const glm::vec3 before = child.Position();
    // Without a second argument SetParent keeps the world placement.
    child.SetParent(nullptr);
    ExpectNearTransformed(child.Position(), before, c.name);
    // A root has no parent space, so its local position equals its world position.
    ExpectNearTransformed(child.LocalPosition(), before, c.name);
    // The child has already left newParent; otherwise it would be destroyed along with it, and the
    // last call would use a dead object.
    DestroyImmediate(oldParent);
    DestroyImmediate(newParent);
    DestroyImmediate(child.GetGameObject());
  }
}

// Caches of a subtree rely on its version: every change below an object
// moves the object's version on, and a change beside it does not.
TEST_F(TransformTest, AChangeBelowMovesTheSubtreeVersionOnAndOneBesideDoesNot) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing. Each gets the leaf to change and an object outside the tree.
    void (*change)(GameObject& leaf, GameObject& other);
  };
  const Case cases[] = {
      {"local position", [](GameObject& leaf, GameObject&) { leaf.GetTransform().SetLocalPosition({1, 2, 3}); }},
      {"local rotation",
       [](GameObject& leaf, GameObject&) { leaf.GetTransform().SetLocalRotation(glm::quat(0, 0, 0, 1)); }},
      {"local scale", [](GameObject& leaf, GameObject&) { leaf.GetTransform().SetLocalScale({2, 2, 2}); }},
      {"world position", [](GameObject& leaf, GameObject&) { leaf.GetTransform().SetPosition({5, 5, 5}); }},
      {"deactivated", [](GameObject& leaf, GameObject&) { leaf.SetActive(false); }},
      {"child added", [](GameObject& leaf, GameObject& other) { other.GetTransform().SetParent(&leaf.GetTransform()); }},
      {"child removed", [](GameObject& leaf, GameObject&) { leaf.GetTransform().SetParent(nullptr); }},
      {"destroyed", [](GameObject& leaf, GameObject&) { DestroyImmediate(leaf); }},
      {"reordered",
       [](GameObject& leaf, GameObject&) {
         // The leaf is middle's only child, and moving an only child to the end would leave the
         // order as it was, so a sibling goes in first.
         GameObject::Create("sibling").GetTransform().SetParent(leaf.GetTransform().Parent());
         leaf.GetTransform().SetAsLastSibling();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle");
    GameObject& leaf = GameObject::Create("leaf");
    GameObject& beside = GameObject::Create("beside");
    GameObject& other = GameObject::Create("other");
    // Root holds middle and beside, and middle holds leaf. A change at the leaf therefore has to
    // show two levels up, but not in the neighbouring branch.
    middle.GetTransform().SetParent(&root.GetTransform());
    leaf.GetTransform().SetParent(&middle.GetTransform());
    beside.GetTransform().SetParent(&root.GetTransform());
    // Read only once the tree is complete, because parenting moves versions on as well.
    const auto rootVersion = root.GetTransform().SubtreeVersion();
    const auto middleVersion = middle.GetTransform().SubtreeVersion();
    const auto besideVersion = beside.GetTransform().SubtreeVersion();
    c.change(leaf, other);
    // Only a difference is asked for, not a step of one, as a single edit may move the version
    // several times.
    EXPECT_NE(root.GetTransform().SubtreeVersion(), rootVersion);
    EXPECT_NE(middle.GetTransform().SubtreeVersion(), middleVersion);
    EXPECT_EQ(beside.GetTransform().SubtreeVersion(), besideVersion);
    // Worked out before the root is destroyed: in the row that puts other under the leaf, other
    // dies with the root and must not be touched afterwards.
    const bool otherOutside = other.GetTransform().Parent() == nullptr;  // else it goes with the root
    DestroyImmediate(root);
    if (otherOutside) DestroyImmediate(other);
  }
}

TEST_F(TransformTest, ChildrenAndRootsKeepSiblingOrder) {
  GameObject& parent = GameObject::Create("P");
  Transform& a = GameObject::Create("A").GetTransform();
  Transform& b = GameObject::Create("B").GetTransform();
  Transform& c = GameObject::Create("C").GetTransform();
  for (Transform* t : {&a, &b, &c}) t->SetParent(&parent.GetTransform());
  EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{&a, &b, &c}));
  EXPECT_EQ(&parent.GetTransform().GetChild(2), &c);
  EXPECT_THROW(parent.GetTransform().GetChild(3), std::out_of_range);
  c.SetSiblingIndex(0);
  EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{&c, &a, &b}));
  c.SetAsLastSibling();
  a.SetSiblingIndex(99);  // clamped
  // From c, a, b the first move gives a, b, c. Index 99 is then cut to the last place, 2, which
  // gives b, c, a.
  EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{&b, &c, &a}));
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  EXPECT_EQ(&a.Root(), &parent.GetTransform());
  EXPECT_TRUE(a.IsChildOf(parent.GetTransform()));

  GameObject& other = GameObject::Create("Other");
  other.GetTransform().SetAsFirstSibling();
  auto roots = scenes.ActiveScene().GetRootGameObjects();
  // Roots have a sibling order too. Only P and Other are roots, as A, B and C hang under P, and
  // Other was moved ahead of the older P.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], &other);
  EXPECT_EQ(other.GetTransform().GetSiblingIndex(), 0);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
  Transform& top = GameObject::Create("Top").GetTransform();
  Transform& mid = GameObject::Create("Mid").GetTransform();
  mid.SetParent(&top);
  // Accepting this would close a loop in the parent chain, and a walk up to the root would never
  // end. The call returns false and leaves both parents as they were.
  EXPECT_FALSE(top.SetParent(&mid));
  EXPECT_FALSE(top.SetParent(&top));
  EXPECT_EQ(top.Parent(), nullptr);
  EXPECT_EQ(mid.Parent(), &top);
  ASSERT_FALSE(LogConsole::Instance().Entries().empty());
  // The refusal is also logged as an error. The fixture clears the shared console, so entries of
  // earlier tests cannot satisfy this check.
  EXPECT_EQ(LogConsole::Instance().Entries().back().kind, LogKind::Error);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndBack) {
  testing::CallLog& calls = log;
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  GameObject& go = GameObject::Create("Go");
  go.AddComponent<testing::Probe>(&calls, "g");
  // Removes the probe's first Awake and OnEnable, so the list holds only what reparenting causes.
  calls.clear();
  go.GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_FALSE(go.ActiveInHierarchy());
  go.GetTransform().SetParent(nullptr);
  // Leaving the inactive parent enables the component again but does not repeat Awake.
  EXPECT_EQ(calls, (testing::CallLog{"g:OnDisable", "g:OnEnable"}));
}

}  // namespace
}  // namespace platform
