/*
 * Keeps one process-wide registry of class records, guarded by a mutex. ClassInfo::Of files each
 * record once, and lookups hand out pointers into the registry. Records are never removed, so
 * those pointers stay valid after the lock is released.
 */
#include "corbelin/utilities/container/class_info.h"

#include <deque>

namespace corbelin {

namespace {
struct Filed {
  std::mutex mutex;
  std::deque<ClassInfo> records;  // stable addresses
  std::unordered_map<std::type_index, const ClassInfo*> byType;
};
Filed& ClassInfoRegistry() {
  static Filed filed;
  return filed;
}
}  // namespace

const ClassInfo& ClassInfo::File(const std::type_info& type, ClassInfo info) {
  Filed& filed = ClassInfoRegistry();
  std::lock_guard lock(filed.mutex);
  // The first record filed for a type wins; a later one is dropped and the caller gets the
  // existing record.
  if (auto it = filed.byType.find(std::type_index(type)); it != filed.byType.end()) return *it->second;
  filed.records.push_back(std::move(info));
  const ClassInfo* record = &filed.records.back();
  filed.byType.emplace(std::type_index(type), record);
  return *record;
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
  Filed& filed = ClassInfoRegistry();
  std::lock_guard lock(filed.mutex);
  const auto it = filed.byType.find(std::type_index(type));
  return it == filed.byType.end() ? nullptr : it->second;
}

// A base declared by a class comes before it, since Of files the base first.
std::vector<const ClassInfo*> ClassInfo::All() {
  Filed& filed = ClassInfoRegistry();
  std::lock_guard lock(filed.mutex);
  std::vector<const ClassInfo*> all;
  for (const ClassInfo& record : filed.records) all.push_back(&record);
  return all;
}

}  // namespace corbelin
