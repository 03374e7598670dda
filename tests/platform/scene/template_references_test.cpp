/*
 * Checks that ReboundToTree turns a reference into a template into one to the matching object or
 * component of a copy. The tree holds two children of the same name and two components of the same
 * type, so matching by name or taking the first hit would give the wrong answer.
 */
#include "platform/scene/template_references.h"

#include <gtest/gtest.h>

#include "platform/paths/path_creator.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

class TemplateReferencesTest : public ::testing::Test, public testing::SceneFixture {};

TEST_F(TemplateReferencesTest, ReferencesIntoTheTemplateFindTheCopysOwnObjects) {
  GameObject& root = GameObject::CreateTemplate("Level");
  GameObject& first = GameObject::CreateTemplate("Part");
  first.GetTransform().SetParent(&root.GetTransform(), false);
  GameObject& second = GameObject::CreateTemplate("Part");  // same name: found by place, not by name
  second.GetTransform().SetParent(&root.GetTransform(), false);
  GameObject& hole = GameObject::CreateTemplate("Hole");
  hole.GetTransform().SetParent(&second.GetTransform(), false);
  hole.AddComponent<PathCreator>();
  auto& holePath = hole.AddComponent<PathCreator>();  // the second of two

  GameObject& copy = Instantiate(root);
  Transform& copiedSecond = copy.GetTransform().GetChild(1);
  // The tree passed in is an inner part of the copy, and the reference resolves to that part
  // itself.
  const ObjectRef<GameObject> object = ReboundToTree(ObjectRef<GameObject>(&second), copiedSecond);
  EXPECT_EQ(object.Get(), &copiedSecond.GetGameObject());
  const ObjectRef<PathCreator> path = ReboundToTree(ObjectRef<PathCreator>(&holePath), copy.GetTransform());
  ASSERT_TRUE(path);
  // The place is child 1, then child 0, then the second PathCreator there.
  EXPECT_EQ(path.Get(), copiedSecond.GetChild(0).GetGameObject().GetComponents<PathCreator>()[1]);

  // Already in the tree, or null: as it is.
  EXPECT_EQ(ReboundToTree(object, copy.GetTransform()), object);
  EXPECT_FALSE(ReboundToTree(ObjectRef<GameObject>(), copy.GetTransform()));
  // A place the tree does not have.
  GameObject& other = GameObject::Create("Other");
  // Other has no children, so the place cannot be followed and the result is null.
  EXPECT_FALSE(ReboundToTree(ObjectRef<PathCreator>(&holePath), other.GetTransform()));
}

}  // namespace
}  // namespace platform
