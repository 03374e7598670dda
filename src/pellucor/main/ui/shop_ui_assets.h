#pragma once
// The view templates of the skin shop.

#include <string>
#include <vector>

namespace platform {
class AssetSystem;
}

namespace pellucor {

// The shop screens, the upgrade effect and one object per decoration item
// of the shipped tables (keyed by item id).
void RegisterShopUIAssets(platform::AssetSystem& assets);

// The categories of the shipped "UpgradeDecorationCategory" table, in order;
// empty when it does not read.
std::vector<std::string> ShippedDecorationCategories();

}  // namespace pellucor
