/*
 * Keeps the process-wide list of sorting layers behind one mutex. A layer's id is its index, so
 * names are only appended and ids stay valid.
 */
#include "platform/rendering/sorting_layer.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Layers {
  std::mutex mutex;
  std::vector<std::string> names{"Default"};
};

// Built at the first call, so layers can be added even during static initialisation.
Layers& LayerRegistry() {
  static Layers layers;
  return layers;
}

}  // namespace

int SortingLayer::Add(std::string_view name) {
  Layers& layers = LayerRegistry();
  std::lock_guard lock(layers.mutex);
  for (std::size_t i = 0; i < layers.names.size(); ++i) {
    if (layers.names[i] == name) return static_cast<int>(i);
  }
  layers.names.emplace_back(name);
  // With only Default present, the first added name gets id 1.
  return static_cast<int>(layers.names.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
  Layers& layers = LayerRegistry();
  std::lock_guard lock(layers.mutex);
  for (std::size_t i = 0; i < layers.names.size(); ++i) {
    if (layers.names[i] == name) return static_cast<int>(i);
  }
  return kDefaultId;
}

std::string SortingLayer::IDToName(int id) {
  Layers& layers = LayerRegistry();
  std::lock_guard lock(layers.mutex);
  if (id < 0 || static_cast<std::size_t>(id) >= layers.names.size()) return {};
  // Copied out under the lock, since a later Add may move the stored strings.
  return layers.names[static_cast<std::size_t>(id)];
}

}  // namespace platform
