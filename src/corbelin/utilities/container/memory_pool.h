#pragma once
// Factories and memory pools of reusable objects.
//
// IFactory<T> is the contract callers inject to get a ready object. A
// MemoryPool<T> keeps objects that were handed back (despawned) and hands
// them out again before it makes new ones; it starts empty and grows one
// object at a time, without limit.
//
// T takes part through two hooks:
//   void OnSpawned(IMemoryPool<T>& pool);   // taken out of the pool
//                                            // (plus the arguments of Spawn)
//   void OnDespawned();                     // put back (or the pool is gone)
// The pool owns its objects; a caller may keep the shared_ptr it was given,
// but after Despawn the object belongs to the pool again and may be handed to
// someone else. Main thread only.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/type_name.h"

namespace corbelin {

template <class T>
class IFactory {
 public:
  virtual ~IFactory() = default;
  // A ready object.
  virtual std::shared_ptr<T> Create() = 0;
};

template <class T>
class IMemoryPool {
 public:
  virtual ~IMemoryPool() = default;
  // Puts a spawned object back. Throws std::logic_error when `item` is not
  // out of this pool (despawned twice, or never spawned here).
  virtual void Despawn(T& item) = 0;
};

template <class T>
class MemoryPool : public IMemoryPool<T> {
 public:
  using Maker = std::function<std::shared_ptr<T>()>;

  explicit MemoryPool(Maker make) : make_(std::move(make)) {}
  // Objects still out are told OnDespawned, so none keeps a pointer here.
  ~MemoryPool() override {
    std::vector<std::shared_ptr<T>> active = std::move(active_);
    for (const auto& item : active) item->OnDespawned();
  }
  MemoryPool(const MemoryPool&) = delete;
  MemoryPool& operator=(const MemoryPool&) = delete;

  // The most recently despawned object, else a new one; OnSpawned(pool,
  // args...) has run.
  template <class... Args>
  std::shared_ptr<T> Spawn(Args&&... args) {
    std::shared_ptr<T> item;
    if (!inactive_.empty()) {
      item = std::move(inactive_.back());
      inactive_.pop_back();
    } else {
      item = make_();
      if (!item) throw std::logic_error("The pool of " + platform::TypeName<T>() + " made no object");
    }
    active_.push_back(item);
    item->OnSpawned(*this, std::forward<Args>(args)...);
    return item;
  }

  void Despawn(T& item) override {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const std::shared_ptr<T>& candidate) { return candidate.get() == &item; });
    if (it == active_.end()) {
      throw std::logic_error("Tried to return an item to the pool of " + platform::TypeName<T>() +
                             " that is not out of it");
    }
    std::shared_ptr<T> kept = std::move(*it);
    active_.erase(it);
    kept->OnDespawned();
    inactive_.push_back(std::move(kept));
  }

  int NumActive() const { return static_cast<int>(active_.size()); }
  int NumInactive() const { return static_cast<int>(inactive_.size()); }
  int NumTotal() const { return NumActive() + NumInactive(); }

 private:
  Maker make_;
  std::vector<std::shared_ptr<T>> active_;
  std::vector<std::shared_ptr<T>> inactive_;
};

}  // namespace corbelin
