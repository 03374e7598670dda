#pragma once
// The stand-in view templates of the daily-reward popup: the popup
// "HalvaneDailyRewardPopupView" with its day-pack cell and reward-item row.

#include <functional>

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace halvane {

class HalvaneDailyRewardItemView;
class HalvaneDailyRewardPackView;

// The views the popup's item row and pack cell carry: a game adds its own
// subclasses (and what they show) on the given objects.
struct DailyRewardViewFactories {
  std::function<HalvaneDailyRewardItemView&(platform::GameObject& itemRow)> addItemView;
  std::function<HalvaneDailyRewardPackView&(platform::GameObject& packCell)> addPackView;
};

// The popup's template "HalvaneDailyRewardPopupView"; the template's own
// views where a factory is empty.
platform::GameObject& BuildDailyRewardPopup(const DailyRewardViewFactories& factories = {});

// Registers the popup's template, unless its key is known already.
void RegisterDailyRewardUIAssets(platform::AssetSystem& assets);

}  // namespace halvane
