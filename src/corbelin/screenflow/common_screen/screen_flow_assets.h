#pragma once
// The screen flow's own view templates: the notice popup "UIPopupNotice".

namespace platform {
class AssetSystem;
}

namespace corbelin {

void RegisterScreenFlowAssets(platform::AssetSystem& assets);

}  // namespace corbelin
