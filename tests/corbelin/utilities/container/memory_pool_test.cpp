/*
 * Follows pooled objects through spawn, despawn and the end of their pool, using an entry that
 * logs its hooks. The pool calls its factory only when no despawned object is waiting, and refuses
 * objects that are not currently out.
 */
#include "corbelin/utilities/container/memory_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbelin {
namespace {

// The pool pointer is set from OnSpawned until OnDespawned, so null means the entry is not out.
// The log is held by pointer and must outlive the entry.
struct PooledEntry {
  explicit PooledEntry(std::vector<std::string>& entries) : log(&entries) {}
  void OnSpawned(IMemoryPool<PooledEntry>& from) {
    pool = &from;
    log->push_back("spawned");
  }
  void OnDespawned() {
    pool = nullptr;
    log->push_back("despawned");
  }
  std::vector<std::string>* log;
  IMemoryPool<PooledEntry>* pool = nullptr;
};

TEST(MemoryPoolTest, ReusesDespawnedObjectsAndCallsTheHooks) {
  std::vector<std::string> log;
  int made = 0;
  MemoryPool<PooledEntry> pool([&] {
    ++made;
    return std::make_shared<PooledEntry>(log);
  });
  EXPECT_EQ(pool.NumTotal(), 0);
  std::shared_ptr<PooledEntry> a = pool.Spawn();
  std::shared_ptr<PooledEntry> b = pool.Spawn();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->pool, &pool);
  pool.Despawn(*a);
  EXPECT_EQ(a->pool, nullptr);
  EXPECT_EQ(pool.NumActive(), 1);
  EXPECT_EQ(pool.NumInactive(), 1);
  EXPECT_EQ(pool.Spawn(), a);
  // Three spawns needed two objects, because the third took back the one despawned before it.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"spawned", "spawned", "despawned", "spawned"}));
}

TEST(MemoryPoolTest, RefusesObjectsThatAreNotOut) {
  std::vector<std::string> log;
  MemoryPool<PooledEntry> pool([&] { return std::make_shared<PooledEntry>(log); });
  std::shared_ptr<PooledEntry> a = pool.Spawn();
  pool.Despawn(*a);
  EXPECT_THROW(pool.Despawn(*a), std::logic_error);
  PooledEntry stranger(log);
  EXPECT_THROW(pool.Despawn(stranger), std::logic_error);
  // Neither refused call changed the pool: the object returned twice is stored once, and the
  // stranger was not taken in.
  EXPECT_EQ(pool.NumInactive(), 1);
}

TEST(MemoryPoolTest, ObjectsStillOutAreReleasedFromADestroyedPool) {
  std::vector<std::string> log;
  std::shared_ptr<PooledEntry> kept;
  {
    MemoryPool<PooledEntry> pool([&] { return std::make_shared<PooledEntry>(log); });
    kept = pool.Spawn();
  }
  // The caller's shared pointer keeps the entry alive past its pool. The pool runs the despawn
  // hook as it goes, so the entry is not left with a dangling pool pointer.
  EXPECT_EQ(kept->pool, nullptr);
  EXPECT_EQ(log.back(), "despawned");
}

}  // namespace
}  // namespace corbelin
