#pragma once
// The view templates of the shops, the suggestions and the daily reward.

#include <string>
#include <vector>

namespace platform {
class AssetSystem;
}

namespace pellucor {

// The shop screens, the upgrade effect and one object per decoration item
// of the shipped tables (keyed by item id); the suggestion screens, the
// preview cat, the new-item popup and the daily-reward popup with the
// game's pack and item views.
void RegisterShopUIAssets(platform::AssetSystem& assets);

// The categories of the shipped "UpgradeDecorationCategory" table, in order;
// empty when it does not read.
std::vector<std::string> ShippedDecorationCategories();

}  // namespace pellucor
