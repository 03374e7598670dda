#pragma once
// The stand-in templates of the quest popup ("HalvaneQuestPopupView", with
// the tabs "Daily" and "Weekly", a list row and a chest item) and of the
// quest banner ("HalvaneQuestNotificationView").

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace halvane {

platform::GameObject& BuildQuestPopup();
platform::GameObject& BuildQuestNotificationBanner();

// Registers both under their keys (keys already known are left alone).
void RegisterQuestUIAssets(platform::AssetSystem& assets);

}  // namespace halvane
