#pragma once
// Identity of scene objects and components, and the generation-checked
// handles that test as absent once their object is destroyed.
//
// Every Object takes a slot in one process-wide table when it is made. The
// slot's generation moves on when the object is destroyed, so a handle taken
// earlier no longer resolves: a destroyed object counts as absent wherever a
// handle is tested. Main thread only.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "platform/scene/fwd.h"

namespace platform {

// 0 is never a live id. Low 32 bits: slot; high 32 bits: generation.

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Stable identity while the object lives; never reused for another object.
  ObjectId InstanceId() const { return id_; }
  // True until the object has been destroyed (its handles then test absent).
  bool IsAlive() const;

  // True when `id` names a live object.
  static bool IsAlive(ObjectId id);
  static Object* Resolve(ObjectId id);

 protected:
  Object();
  // A copy is a new object with an identity of its own.
  Object(const Object&);

 private:
  friend class SceneManager;
  // Makes every handle to this object absent; the memory stays until freed.
  void ReleaseIdentity();
  ObjectId id_ = 0;
};

// A handle to an Object (or to an interface of one) that tests as absent once
// the object is destroyed. Copyable, comparable by identity, hashable.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}  // NOLINT: null handle
  ObjectRef(T* object) : ptr_(object), id_(IdOf(object)) {}  // NOLINT: implicit
  ObjectRef(T& object) : ObjectRef(&object) {}               // NOLINT: implicit
  template <class U>
    requires std::convertible_to<U*, T*> && (!std::same_as<U, T>)
  ObjectRef(const ObjectRef<U>& other)  // NOLINT: implicit upcast
      : ptr_(other.Get()), id_(other.id_) {}

  // The object, or null once it has been destroyed.
  T* Get() const { return Object::IsAlive(id_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Throws std::logic_error when the object is absent (never a wild pointer).
  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }
  T& Require() const {
    T* p = Get();
    if (!p) throw std::logic_error("the object behind this handle was destroyed or never set");
    return *p;
  }

  // The identity the handle was taken from; kept after destruction so a
  // handle still works as a map key.
  ObjectId Id() const { return id_; }

  // A handle to the same object seen as U, or a null handle when it is not one.
  template <class U>
  ObjectRef<U> As() const {
    return ObjectRef<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }
  // A destroyed object compares equal to null, as engines have it.
  friend bool operator==(const ObjectRef& a, std::nullptr_t) { return !a; }

 private:
  template <class>
  friend class ObjectRef;
  static ObjectId IdOf(T* object) {
    if (!object) return 0;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(object)->InstanceId();
    } else {
      static_assert(std::is_polymorphic_v<T>, "handles to interfaces need a polymorphic type");
      const auto* base = dynamic_cast<const Object*>(object);
      return base ? base->InstanceId() : 0;
    }
  }
  T* ptr_ = nullptr;
  ObjectId id_ = 0;
};

template <class T>
using Handle = ObjectRef<T>;

}  // namespace platform

template <class T>
struct std::hash<platform::ObjectRef<T>> {
  std::size_t operator()(const platform::ObjectRef<T>& ref) const noexcept {
    return std::hash<platform::ObjectId>{}(ref.Id());
  }
};
