/*
 * Gives each Object an id and tells whether that id still names a live one. Construction takes a
 * table slot; ReleaseIdentity or the destructor hands it back with a new generation, so ids taken
 * earlier stop resolving even though the slot itself is used again.
 */
#include "platform/scene/object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Leaked on purpose: objects released during static destruction still find it.
struct ObjectTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;

  ObjectId Acquire(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = object;
    // Slot 3 at generation 2 gives 0x0000000200000003. Generations start at 1, so even slot 0 does
    // not yield the null id.
    return (static_cast<ObjectId>(slots[index].generation) << 32) | index;
  }

  Slot* Find(ObjectId id) {
    if (id == 0) return nullptr;
    const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (index >= slots.size()) return nullptr;
    Slot& slot = slots[index];
    if (slot.generation != generation || slot.object == nullptr) return nullptr;
    return &slot;
  }

  void Release(ObjectId id) {
    Slot* slot = Find(id);
    // A second release finds a stale generation and stops here, so ReleaseIdentity followed by the
    // destructor puts the slot on the free list once, not twice.
    if (!slot) return;
    slot->object = nullptr;
    // Generation 0 is skipped so that id 0 stays the null id.
    if (++slot->generation == 0) slot->generation = 1;
    free.push_back(static_cast<std::uint32_t>(id & 0xffffffffu));
  }
};

ObjectTable& Table() {
  static auto* table = new ObjectTable();
  return *table;
}

}  // namespace

Object::Object() : id_(Table().Acquire(this)) {}
Object::Object(const Object&) : id_(Table().Acquire(this)) {}
Object::~Object() { ReleaseIdentity(); }

void Object::ReleaseIdentity() {
  Table().Release(id_);
}

bool Object::IsAlive() const { return IsAlive(id_); }
bool Object::IsAlive(ObjectId id) { return Table().Find(id) != nullptr; }
Object* Object::Resolve(ObjectId id) {
  Slot* slot = Table().Find(id);
  return slot ? slot->object : nullptr;
}

}  // namespace platform
