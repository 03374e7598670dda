#pragma once
// Placement of a GameObject: parent, ordered children and a local
// translation/rotation/scale. World values are derived through the parents.
// Subclassable (a rect transform derives from it through Cloneable<>).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <vector>

#include "platform/core/rect.h"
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
  void SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkSubtreeChanged();
  }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkSubtreeChanged();
  }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkSubtreeChanged();
  }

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

  // Changes whenever the local placement, the children or the active flag
  // of this transform or of one below it change (and the layout of a rect
  // transform): what was worked out for the subtree still holds while it
  // stays the same and the parent's placement does.
  std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
  // Moves SubtreeVersion on, here and up the parent chain.
  void MarkSubtreeChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->subtreeVersion_;
  }

  // What the UI hit test found out about this subtree under the parent
  // placement it was worked out for; kept by the event system, valid while
  // `version` is SubtreeVersion().
  struct HitTestMemo {
    // A world box around rectangles the hit test could accept, unless
    // unbounded (one is rotated) or empty.
    struct Box {
      glm::vec2 low{0.0F};
      glm::vec2 high{0.0F};
      bool empty = true;
      bool unbounded = false;
    };
    // One child's box and count, in child order (a count of 0: inactive).
    struct Child {
      Box box;
      int visited = 0;
    };
    std::uint64_t version = 0;  // 0: never worked out
    glm::mat4 parentToWorld{1.0F};
    Rect parentRect;
    Box box;  // the whole subtree's
    // The objects of the subtree the hit test visits (active ones under
    // active parents): their count in its draw order.
    int visited = 0;
    std::vector<Child> children;
  };
  HitTestMemo& HitTestCache() const { return hitTestMemo_; }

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
  std::uint64_t subtreeVersion_ = 1;
  mutable HitTestMemo hitTestMemo_;
  glm::vec3 localPosition_{0.0f, 0.0f, 0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // identity (w first)
  glm::vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform
