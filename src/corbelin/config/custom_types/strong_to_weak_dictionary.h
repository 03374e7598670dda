#pragma once
// A dictionary whose keys are held normally and whose values are held only
// weakly: storing a value does not keep it alive. An entry whose value has
// gone stays (dead: it reads as null and false, and keeps its key) until a
// sweep. Sweeps run at the first Add, Put or Remove after a collection epoch
// has passed (platform::CollectionEpoch), once per epoch, or at an explicit
// CullDeadEntries(). A stored null is an entry that is always alive and
// always reads null. Reads never sweep. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/dictionary_add.h"
#include "corbelin/utilities/extension/nullable.h"
#include "platform/core/collection_epoch.h"

namespace corbelin {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class StrongToWeakDictionary final {
 public:
  // A weak reference to a value; Create gives the shared null reference for null.
  class WeakReference {
   public:
    virtual ~WeakReference() = default;
    static std::shared_ptr<const WeakReference> Create(const std::shared_ptr<TValue>& target);
    virtual bool IsAlive() const { return !target_.expired(); }
    // The value, or null once it has gone.
    std::shared_ptr<TValue> Target() const { return target_.lock(); }

   protected:
    WeakReference() = default;
    explicit WeakReference(std::weak_ptr<TValue> target) : target_(std::move(target)) {}

   private:
    std::weak_ptr<TValue> target_;
  };
  // Refers to nothing and is always alive.
  class WeakNullReference final : public WeakReference {
   public:
    static const std::shared_ptr<const WeakNullReference>& Singleton() {
      static const std::shared_ptr<const WeakNullReference> instance(new WeakNullReference());
      return instance;
    }
    bool IsAlive() const override { return true; }

   private:
    WeakNullReference() = default;
  };

  StrongToWeakDictionary() : StrongToWeakDictionary(KeyEqual{}) {}
  explicit StrongToWeakDictionary(KeyEqual comparer, Hash hash = Hash{})
      : mGcWatch(platform::CollectionEpoch::Current()), mMap(0, std::move(hash), std::move(comparer)) {}

  // A key already there (alive or dead) fails with DuplicateKeyError; the
  // map is unchanged and no sweep runs.
  void Add(const TKey& key, const std::shared_ptr<TValue>& value) {
    CheckKey(key);
    DictionaryAdd(mMap, key, WeakReference::Create(value));
    CullIfCollected();
  }
  // Stores under `key`, replacing any entry.
  void Put(const TKey& key, const std::shared_ptr<TValue>& value) {
    CheckKey(key);
    mMap.insert_or_assign(key, WeakReference::Create(value));
    CullIfCollected();
  }
  // True when an entry was removed (a dead one swept just before does not count).
  bool Remove(const TKey& key) {
    CullIfCollected();
    return mMap.erase(key) > 0;
  }
  // The entry's value (null if gone or stored as null) and whether it is alive.
  bool TryGetValue(const TKey& key, std::shared_ptr<TValue>& value) const {
    const auto it = mMap.find(key);
    if (it == mMap.end()) {
      value = nullptr;
      return false;
    }
    value = it->second->Target();
    return it->second->IsAlive();
  }

  // Sweeps now, whatever the epoch; the watch goes on as it was.
  void CullDeadEntries() {
    std::vector<TKey> dead;
    for (const auto& [key, reference] : mMap) {
      if (!reference->IsAlive()) dead.push_back(key);
    }
    for (const TKey& key : dead) mMap.erase(key);
  }

  // The live entries, in the map's order (new lists on every call).
  std::vector<std::pair<TKey, std::shared_ptr<TValue>>> Pairs() const {
    std::vector<std::pair<TKey, std::shared_ptr<TValue>>> pairs;
    for (const auto& [key, reference] : mMap) {
      if (reference->IsAlive()) pairs.emplace_back(key, reference->Target());
    }
    return pairs;
  }
  std::vector<std::shared_ptr<TValue>> Values() const {
    std::vector<std::shared_ptr<TValue>> values;
    for (auto& pair : Pairs()) values.push_back(std::move(pair.second));
    return values;
  }

  int Count() const { return static_cast<int>(mMap.size()); }

 private:
  // A null key (for keys that can be null) is refused.
  static void CheckKey(const TKey& key) {
    if (IsEmptyValue(key)) throw ArgumentNullError("key");
  }
  void CullIfCollected() {
    if (mGcWatch == platform::CollectionEpoch::Current()) return;
    CullDeadEntries();
    mGcWatch = platform::CollectionEpoch::Current();
  }

  // The epoch the watch started in; a later epoch means values may have gone.
  std::uint64_t mGcWatch;
  std::unordered_map<TKey, std::shared_ptr<const WeakReference>, Hash, KeyEqual> mMap;
};

template <class TKey, class TValue, class Hash, class KeyEqual>
std::shared_ptr<const typename StrongToWeakDictionary<TKey, TValue, Hash, KeyEqual>::WeakReference>
StrongToWeakDictionary<TKey, TValue, Hash, KeyEqual>::WeakReference::Create(const std::shared_ptr<TValue>& target) {
  if (!target) return WeakNullReference::Singleton();
  struct Made : WeakReference {
    explicit Made(std::weak_ptr<TValue> t) : WeakReference(std::move(t)) {}
  };
  return std::make_shared<const Made>(target);
}

}  // namespace corbelin
