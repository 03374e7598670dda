/*
 * Keeps the links of the transform tree and derives world placement from local values on demand.
 * No world value is cached here, so each read climbs the parent chain, and the position and
 * rotation setters convert into the parent's space before storing. A link is held twice, as the
 * child's parent_ and as an entry in the list SiblingList returns, so code that changes one has to
 * change the other.
 */
#include "platform/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/rect_anchoring.h"

namespace platform {

// A root has no parent list, so its order lives in its scene's roots_. The answer follows parent_
// and scene_ as they are at the moment of the call.
std::vector<Transform*>& Transform::SiblingList() {
  return parent_ ? parent_->children_ : GetGameObject().scene_->roots_;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  GameObject& self = GetGameObject();
  if (parent && parent->IsChildOf(*this)) {
    LogConsole::Instance().Error(fmt::format("Cannot set the parent of \"{}\" to \"{}\": it is "
                                             "the object itself or one of its descendants",
                                             self.Name(), parent->Name()));
    return false;
  }
  // Read before relinking, since these values are derived through the old parent.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  // A UI rectangle moved without keeping its world place keeps its anchored
  // position, and so does every rectangle below it: their places follow the
  // new parent's size (a view built parentless is laid out on its canvas).
  const AnchoredRects anchored = worldPositionStays ? AnchoredRects{} : CollectAnchoredRects(*this);

  // The old chain is marked while parent_ still leads to it; the call near the end climbs only the
  // new one.
  if (parent_) parent_->MarkSubtreeChanged();
  // Must come before parent_ changes, or SiblingList would return the new list and leave a stale
  // entry in the old one.
  std::erase(SiblingList(), this);
  parent_ = parent;
  Scene& target = parent ? *parent->GetGameObject().scene_ : *self.scene_;
  if (self.manager_) self.manager_->SetSceneOfTree(self, target);
  SiblingList().push_back(this);
  RestoreAnchoredRects(anchored);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // The scale is divided out per axis: a world scale of 6 under a parent scale of 2 gives a
    // local 3.
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // A zero parent scale cannot be divided out; the local value is kept then.
      if (parentScale[axis] != 0.0f) localScale_[axis] = worldScale[axis] / parentScale[axis];
    }
  }
  MarkSubtreeChanged();
  // Comes last because hooks run from here may read the new links, scene and placement.
  if (self.manager_) self.manager_->Refresh(self);
  return true;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("\"{}\" has no child at index {} ({} children)", Name(),
                                        index, ChildCount()));
  }
  return *children_[static_cast<std::size_t>(index)];
}

// A linear search; a transform missing from its list reports 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
  const auto& list = SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  std::erase(list, this);
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C.
  // SetAsLastSibling passes the size before removal, which is clamped down by one to mean the end.
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, this);
  if (parent_) parent_->MarkSubtreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

glm::vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  // Applied right to left: scale, rotation, then translation. With scale 2, no rotation and
  // position x = 5, a local x of 1 lands at 7.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

}  // namespace platform
