#pragma once
// Placement of a GameObject: parent, ordered children and a local
// translation/rotation/scale. World values are derived through the parents.
// Subclassable (a rect transform derives from it through Cloneable<>).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;

  // The parent, or null for a root object of its scene.
  Transform* Parent() const { return parent_; }
  // Re-parents under `parent` (null: become a root). With worldPositionStays
  // the world position, rotation and (axis-wise) scale are kept, else the local
  // values are. The object moves to the parent's scene and is appended as the
  // last child. Parenting under itself or a descendant is refused (logged,
  // false).
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  // The topmost ancestor (itself for a root).
  Transform& Root();
  // True when this is `ancestor` or below it.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // The child at `index` (0-based, in sibling order); throws out_of_range.
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // Position among the parent's children (or among the scene's roots).
  int GetSiblingIndex() const;
  // Moves among its siblings; the index is clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  // The product of the local scales up the chain (exact without skew).
  glm::vec3 LossyScale() const;

  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  std::unique_ptr<Component> Clone() const override {
    return std::unique_ptr<Component>(new Transform(*this));
  }

 protected:
  // A copy keeps the local placement only: no parent, no children.
  Transform(const Transform& other)
      : Component(other),
        localPosition_(other.localPosition_),
        localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

 private:
  friend class GameObject;
  friend class SceneManager;
  std::vector<Transform*>& SiblingList();
  const std::vector<Transform*>& SiblingList() const {
    return const_cast<Transform*>(this)->SiblingList();
  }

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f, 0.0f, 0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // identity (w first)
  glm::vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform
