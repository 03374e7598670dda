#pragma once
// The project's sorting layers: named draw groups of renderers, with ids.
// "Default" (id 0) always exists; other names are added by the layers that
// use them, before their content loads.

#include <string>
#include <string_view>

namespace platform {

class SortingLayer {
 public:
  static constexpr int kDefaultId = 0;

  // Adds a layer (drawn above those added before) and returns its id; a
  // name added before keeps its id.
  static int Add(std::string_view name);
  // The id of the layer `name`; 0 (Default) for a name that is no layer.
  static int NameToID(std::string_view name);
  // The name of layer `id`; empty for an id that is no layer.
  static std::string IDToName(int id);
};

}  // namespace platform
