/*
 * Builds, copies, activates and destroys game objects, handing those that belong to a scene over
 * to its SceneManager. Creation and Instantiate first assemble objects that no manager knows, then
 * pass ownership on through Adopt or AdoptTree, so a failure while assembling leaves the scene
 * untouched. Changes to an object with a manager are followed by a refresh, which brings its
 * components in line with the new state. Throughout, the transform is the first entry of
 * components_, and transform_ points at that same entry.
 */
#include "platform/scene/game_object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "platform/scene/rect_anchoring.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // On failure the status is nonzero and the mangled name is used instead; freeing a null result
  // is harmless.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);  // NOLINT: allocated by the demangler with malloc
  return name;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

// A null scene means the active scene of the current manager.
GameObject& GameObject::CreateImpl(std::string name, std::unique_ptr<Transform> transform,
                                   Scene* scene) {
  SceneManager& manager = scene ? *scene->manager_ : SceneManager::Require();
  Scene& target = scene ? *scene : manager.ActiveScene();
  // The template store is exempt, since its objects are created there even though it may not count
  // as loaded. The check comes before name is moved, because the message still needs it.
  if (!target.IsLoaded() && target.Kind() != SceneKind::Templates) {
    throw std::logic_error(fmt::format("Cannot create \"{}\" in scene \"{}\": it is not loaded",
                                       name, target.Name()));
  }
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  transform->owner_ = object.get();
  object->transform_ = transform.get();
  // The transform must go in first: CloneTree and ReplaceTransformWith both rely on it being at
  // the front.
  object->components_.push_back(std::move(transform));
  return manager.Adopt(std::move(object), target);
}

GameObject& GameObject::CreateTemplateImpl(std::string name, std::unique_ptr<Transform> transform) {
  return CreateImpl(std::move(name), std::move(transform), &SceneManager::Require().TemplateStore());
}

// One inactive ancestor is enough to make the whole branch inactive, whatever the object's own
// flag says. Unlike ActiveInHierarchy, this ignores destruction and whether the scene is loaded.
bool GameObject::ActiveInTree() const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    if (!t->GetGameObject().activeSelf_) return false;
  }
  return true;
}

bool GameObject::ActiveInHierarchy() const {
  return !destroyed_ && scene_ && scene_->IsLoaded() && ActiveInTree();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  transform_->MarkSubtreeChanged();
  // The flag is stored before this call, so activity checks made during the refresh see the new
  // value.
  if (manager_) manager_->Refresh(*this);
}

std::vector<Component*> GameObject::AllComponents() const {
  std::vector<Component*> all;
  all.reserve(components_.size());
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // The component is already owned and in the list here, so anything the manager runs can reach
  // its object. Without a manager, attaching ends with the list entry.
  if (manager_) {
    manager_->RegisterComponent(ref);
    manager_->RefreshComponent(*this, ref);
  }
}

// Appends copies parent first, depth first, so the front of out is the root copy and a child's
// parent already exists when it is linked. For a root A with children B and C, where B has child
// D, the order is A, B, D, C. If a component cannot be copied the exception escapes, and the
// caller's vector frees the copies made so far.
void GameObject::CloneTree(const GameObject& source, GameObject* parentCopy,
                           std::vector<std::unique_ptr<GameObject>>& out) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(source.name_));
  copy->activeSelf_ = source.activeSelf_;
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) {
      throw std::logic_error(fmt::format(
          "Cannot instantiate \"{}\": its component {} cannot be copied (derive it through "
          "Cloneable<>)",
          source.name_, TypeName(typeid(*component))));
    }
    // A class derived directly from a Cloneable type inherits that type's Clone, which would
    // return a copy of the base part only. Comparing the dynamic types catches this.
    if (typeid(*clone) != typeid(*component)) {
      throw std::logic_error(fmt::format(
          "Cannot instantiate \"{}\": the copy of its component {} came back as {} (derive it "
          "through Cloneable<> too)",
          source.name_, TypeName(typeid(*component)), TypeName(typeid(*clone))));
    }
    clone->owner_ = copy.get();
    // The first component of the source is its transform, so the first clone can be cast without a
    // check.
    if (copy->components_.empty()) copy->transform_ = static_cast<Transform*>(clone.get());
    copy->components_.push_back(std::move(clone));
  }
  if (parentCopy) {
    copy->transform_->parent_ = parentCopy->transform_;
    parentCopy->transform_->children_.push_back(copy->transform_);
  }
  GameObject* raw = copy.get();
  out.push_back(std::move(copy));
  for (const Transform* child : source.transform_->Children()) {
    CloneTree(child->GetGameObject(), raw, out);
  }
}

GameObject& Instantiate(const GameObject& original, Transform* parent,
                        bool instantiateInWorldSpace) {
  SceneManager& manager = parent ? *parent->GetGameObject().manager_ : SceneManager::Require();
  const glm::vec3 worldPosition = original.GetTransform().Position();
  const glm::quat worldRotation = original.GetTransform().Rotation();
  const glm::vec3 worldScale = original.GetTransform().LossyScale();

  std::vector<std::unique_ptr<GameObject>> copies;
  GameObject::CloneTree(original, nullptr, copies);
  copies.front()->name_ += "(Clone)";
  Scene& scene = parent ? *parent->GetGameObject().scene_ : manager.ActiveScene();
  GameObject& root = manager.AdoptTree(std::move(copies), scene, parent);
  if (parent && !instantiateInWorldSpace) {
    // The copies keep the original's anchored positions under their new
    // parent (the copy and the original have the same shape).
    AnchoredRects copied = CollectAnchoredRects(root.GetTransform());
    const AnchoredRects originals = CollectAnchoredRects(original.GetTransform());
    // Entries are paired by index and only the second half is taken from the original, so each
    // first half still refers to the copy. The loop stops at the shorter list.
    for (std::size_t i = 0; i < copied.size() && i < originals.size(); ++i) copied[i].second = originals[i].second;
    RestoreAnchoredRects(copied);
  }
  if (instantiateInWorldSpace || !parent) {
    Transform& t = root.GetTransform();
    t.SetPositionAndRotation(worldPosition, worldRotation);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    glm::vec3 local = t.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
      // Turns the original's world scale into a local one: a world scale of 6 under a parent scale
      // of 2 becomes 3. An axis where the parent's scale is 0 keeps the cloned local value.
      if (parentScale[axis] != 0.0f) local[axis] = worldScale[axis] / parentScale[axis];
    }
    t.SetLocalScale(local);
  }
  // The refresh comes last so that whatever it triggers finds the copy already placed.
  manager.Refresh(root);
  return root;
}

// Position and rotation are applied as world values even under a parent, while the local scale is
// left as cloned.
GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent) {
  SceneManager& manager = parent ? *parent->GetGameObject().manager_ : SceneManager::Require();
  std::vector<std::unique_ptr<GameObject>> copies;
  GameObject::CloneTree(original, nullptr, copies);
  copies.front()->name_ += "(Clone)";
  Scene& scene = parent ? *parent->GetGameObject().scene_ : manager.ActiveScene();
  GameObject& root = manager.AdoptTree(std::move(copies), scene, parent);
  root.GetTransform().SetPositionAndRotation(position, rotation);
  manager.Refresh(root);
  return root;
}

void Destroy(GameObject& object) {
  if (object.manager_) object.manager_->RequestDestroy(object);
}

void Destroy(const ObjectRef<GameObject>& object) {
  if (GameObject* g = object.Get()) Destroy(*g);
}

void DestroyImmediate(GameObject& object) {
  if (!object.manager_) return;
  SceneManager& manager = *object.manager_;
  manager.DestroyNow(object);
  // Inside a running hook the memory is kept, since the hook's own object may be among those
  // destroyed and its code is still on the stack.
  if (manager.hookDepth_ == 0) manager.FreeGraveyard();
}

void DestroyImmediate(Component& component) {
  GameObject& object = component.GetGameObject();
  if (!object.manager_) {
    // Without a manager the component is freed on the spot, but the transform is refused because
    // transform_ would be left dangling.
    if (&component == object.transform_) throw std::logic_error("The transform of \"" + object.Name() + "\" cannot be taken off");
    std::erase_if(object.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    return;
  }
  SceneManager& manager = *object.manager_;
  manager.DestroyComponentNow(component);
  if (manager.hookDepth_ == 0) manager.FreeGraveyard();
}

// Swaps in another transform while keeping the local pose, parent, children and place among
// siblings. The caller supplies frameHooks because the dynamic type is not known here.
void GameObject::ReplaceTransformWith(std::unique_ptr<Transform> transform, std::uint8_t frameHooks) {
  Transform& old = *transform_;
  transform->frameHooks_ = frameHooks;
  transform->owner_ = this;
  transform->localPosition_ = old.localPosition_;
  transform->localRotation_ = old.localRotation_;
  transform->localScale_ = old.localScale_;
  transform->parent_ = old.parent_;
  transform->children_ = std::move(old.children_);
  old.children_.clear();
  for (Transform* child : transform->children_) child->parent_ = transform.get();
  if (scene_) {
    std::vector<Transform*>& siblings = old.parent_ ? old.parent_->children_ : scene_->roots_;
    // Replacing the pointer in its slot keeps the sibling order, or the root order for an object
    // without a parent.
    std::replace(siblings.begin(), siblings.end(), &old, transform.get());
  }
  old.parent_ = nullptr;
  transform_ = transform.get();
  // Ownership of the old transform is taken before its slot is overwritten, as the assignment
  // would otherwise delete it at once. With a manager it goes to Bury; without one it is freed on
  // return.
  std::unique_ptr<Component> taken = std::move(components_.front());
  components_.front() = std::move(transform);
  if (manager_) {
    manager_->RegisterComponent(*transform_);
    manager_->RefreshComponent(*this, *transform_);
    manager_->pruneWalks_ = true;
    manager_->Bury(std::move(taken));
  }
}

}  // namespace platform
