#pragma once
// The parameters of a multi-template list: the item templates (by object
// name) and the size their entries take.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/scroll_list/scroll_list_params.h"

namespace corbelin {

class MultiplePrefabsParams : public platform::BaseParams {
 public:
  // Set in the editor.
  std::vector<platform::ObjectRef<const platform::GameObject>> itemPrefabs;
  // True: each template's own height is its entries' size; false: every
  // entry takes the default item size.
  bool prefabControlsDefaultItemSize = true;

  // Filled by InitIfNeeded: templates and sizes by template name (a later
  // template of the same name replaces an earlier one).
  std::unordered_map<std::string, platform::ObjectRef<const platform::GameObject>> ItemPrefabs;
  std::unordered_map<std::string, float> ItemSizes;

  // The base initialisation, then every template checked (usable width and
  // height) and entered by name.
  void InitIfNeeded(platform::IScrollListAdapter& adapter) override;
};

}  // namespace corbelin
