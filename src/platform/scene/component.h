#pragma once
// Components: the behaviour attached to a GameObject.
//
// Life cycle, driven by the SceneManager:
//   Awake      once, when the object is first active in a loaded scene (at
//              once for an active object, else at its first activation);
//   OnEnable   each time the component becomes active and enabled;
//   Start      once, in the first Update phase after it was enabled, before
//              its first Update;
//   Update / LateUpdate / FixedUpdate   every frame (every fixed step) while
//              active and enabled and started, in creation order;
//   OnDisable  when it stops being active and enabled (and before destroy);
//   OnDestroy  when the object is destroyed, only if Awake ran.
// Exceptions thrown by a hook are written to the log's unhandled channel; the
// frame goes on.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

class GameObject;
class Transform;
class Component;

// The per-frame hooks the scene manager walks, as bits of a mask.
enum FrameHook : std::uint8_t {
  kStartHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kFixedUpdateHook = 8,
  kAllFrameHooks = 15,
};

// Which frame hooks the class T may override. A bit is cleared only when T
// plainly inherits the do-nothing hook of Component, so anything unclear
// (a hook hidden, redeclared or out of reach) keeps its bit and gets walked.
struct FrameHooksOf {
  template <class T>
  static constexpr std::uint8_t Mask() {
    using Plain = void (Component::*)();
    std::uint8_t mask = 0;
    if constexpr (!requires { { &T::Start } -> std::same_as<Plain>; }) mask |= kStartHook;
    if constexpr (!requires { { &T::Update } -> std::same_as<Plain>; }) mask |= kUpdateHook;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Plain>; }) mask |= kLateUpdateHook;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Plain>; }) mask |= kFixedUpdateHook;
    return mask;
  }
};

class Component : public Object {
 public:
  ~Component() override = default;

  // The object this component is attached to; valid while the component lives.
  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  // Shorthands for the same calls on the owning object (bodies in
  // game_object.h, which component code includes).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;

  // Whether the component itself is switched on. Plain components always are.
  virtual bool IsEnabledSelf() const { return true; }
  // True while the object is active in the hierarchy and the component enabled
  // (OnEnable ran and OnDisable has not).
  bool IsActiveAndEnabled() const { return enabledCalled_; }

  // A copy for Instantiate, with the same dynamic type, or null when the type
  // cannot be copied (Instantiate then fails). Derive through Cloneable<> to get
  // it from the copy constructor. Handles held in fields are copied as they are:
  // a clone's reference to another component of the template still points at
  // the template's component (find siblings in Awake instead).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  Component() = default;
  // Copies carry no owner and no life-cycle state; a copy has the same
  // dynamic type, so the same frame hooks.
  Component(const Component& other) : Object(other), frameHooks_(other.frameHooks_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Behaviour;
  friend struct FrameHooksOf;
  GameObject* owner_ = nullptr;
  // Frame hooks the dynamic type may override; all of them unless the type
  // was known where the component was made (AddComponent, Create).
  std::uint8_t frameHooks_ = kAllFrameHooks;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;  // waiting in the manager's start queue
  std::uint64_t order_ = 0;   // creation order within its manager
};

// A component that can be switched off on its own (`enabled`). A disabled
// behaviour still wakes with its object but gets no OnEnable/Start/Update.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable at once when the object is active.
  void SetEnabled(bool enabled);
  bool IsEnabledSelf() const override { return enabled_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) = default;

 private:
  bool enabled_ = true;
};

// Gives Derived a Clone made by its copy constructor:
//   class Spinner : public Cloneable<Spinner> { ... };          // a Behaviour
//   class Fancy : public Cloneable<Fancy, Spinner> { ... };     // from Spinner
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  Cloneable() = default;
  Cloneable(const Cloneable&) = default;
};

}  // namespace platform
