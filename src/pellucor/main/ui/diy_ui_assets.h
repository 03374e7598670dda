#pragma once
// The view templates of the DIY cooking screens, registered under their
// asset keys: "DIYOrderAndTotalScreenView", "DIYScreenView" and
// "DIYCatEatScreenView".

namespace platform {
class AssetSystem;
}  // namespace platform

namespace pellucor {

void RegisterDIYUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor
