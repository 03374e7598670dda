#pragma once
// The view templates of the skin shop.

namespace platform {
class AssetSystem;
}

namespace pellucor {

void RegisterShopUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor
