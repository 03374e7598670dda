/*
 * Indexes the configured item templates by object name, for the list adapter's holder creation and
 * entry sizing.
 */
#include "corbelin/screenflow/adapter/multiple_prefabs_params.h"

#include "platform/ui/rect_transform.h"

namespace corbelin {

void MultiplePrefabsParams::InitIfNeeded(platform::IScrollListAdapter& adapter) {
  BaseParams::InitIfNeeded(adapter);
  for (const auto& ref : itemPrefabs) {
    const platform::GameObject* itemTemplate = ref.Get();
    if (!itemTemplate) continue;
    AssertValidWidthHeight(*itemTemplate);
    // Of two templates sharing a name, the later one replaces the earlier in both maps.
    ItemPrefabs[itemTemplate->Name()] = ref;
    const auto& rect = static_cast<const platform::RectTransform&>(itemTemplate->GetTransform());
    // With the flag set, a template 80 high gives size 80.
    ItemSizes[itemTemplate->Name()] = prefabControlsDefaultItemSize ? rect.GetRect().height : DefaultItemSize();
  }
}

}  // namespace corbelin
