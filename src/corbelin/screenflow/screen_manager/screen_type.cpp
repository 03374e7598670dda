/*
 * Holds one descriptor per presenter class in a function-local map, filled by Record and read by
 * Find. Nothing erases entries, so returned references and pointers stay good for the program's
 * normal run.
 */
#include "corbelin/screenflow/screen_manager/screen_type.h"

#include <memory>
#include <unordered_map>

namespace corbelin {

namespace {
// Main thread only, like the screen flow itself.
std::unordered_map<std::type_index, std::unique_ptr<ScreenType>>& ScreenTypeRegistry() {
  static std::unordered_map<std::type_index, std::unique_ptr<ScreenType>> registry;
  return registry;
}
}  // namespace

// The first descriptor recorded for a class wins; a later one is dropped and the stored one
// returned.
const ScreenType& ScreenType::Record(ScreenType type) {
  auto& registry = ScreenTypeRegistry();
  auto found = registry.find(type.type);
  if (found != registry.end()) return *found->second;
  // Copied before `type` is moved from, so the order in which emplace's arguments are evaluated
  // does not matter.
  const std::type_index key = type.type;
  return *registry.emplace(key, std::make_unique<ScreenType>(std::move(type))).first->second;
}

const ScreenType* ScreenType::Find(std::type_index type) {
  auto& registry = ScreenTypeRegistry();
  auto found = registry.find(type);
  return found == registry.end() ? nullptr : found->second.get();
}

}  // namespace corbelin
