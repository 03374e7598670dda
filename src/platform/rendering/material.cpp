/*
 * Numbers shader property names and looks up a material's values by those numbers.
 */
#include "platform/rendering/material.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

int Shader::PropertyToID(std::string_view name) {
  static std::mutex mutex;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard lock(mutex);
  // The size is read before the insertion, so the first name gets 1; a known name keeps its id.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

int Material::GetInt(int id) const {
  auto it = ints_.find(id);
  return it == ints_.end() ? 0 : it->second;
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0F : it->second;
}

}  // namespace platform
