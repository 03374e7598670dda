/*
 * Builds the daily reward popup's object tree in code, from the inside out. The reward row is made
 * first, the pack cell's list takes it as its item prefab, and the popup's grid takes the pack
 * cell as its cell prefab. Each builder also stores the children it makes in the view's fields,
 * which is how the view reaches them. Factories can replace the row and cell views, while the
 * registered builder uses the defaults.
 */
#include "halvane/daily_reward/halvane_daily_reward_assets.h"

#include <memory>
#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/daily_reward/halvane_daily_reward_adapters.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/texture.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

constexpr double kPopupAnimationSeconds = 0.3;
constexpr int kPacksPerRow = 4;
constexpr float kPackWidth = 110.0F;
constexpr float kPackHeight = 170.0F;
constexpr float kRowSpacing = 10.0F;
constexpr float kItemHeight = 36.0F;

// A scroll view filling `area`, its content below it named "Content" (a copy
// finds it again by that name), and the list component T on it.
template <class T>
T& RewardListIn(platform::GameObject& area) {
  // Both anchors lie on the top edge, and with the top-left pivot the content hangs from there and
  // grows downwards.
  platform::GameObject& content = vt::Area(area, "Content", {0, 1}, {1, 1});
  platform::RectTransform& rect = vt::RectOf(content);
  rect.SetPivot({0, 1});
  // Zero means as wide as the area and, as the anchors share one height, no height until something
  // sets it.
  rect.SetSizeDelta({0, 0});
  auto& scroll = area.AddComponent<platform::ScrollRect>();
  scroll.SetContent(&rect);
  // Added last, so the list component joins an object whose scroll rect already has its content.
  return area.AddComponent<T>();
}

platform::GameObject& BuildItemRow(const DailyRewardViewFactories& factories) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneDailyRewardItem");
  vt::RectOf(root).SetSizeDelta({kPackWidth, kItemHeight});
  // A factory only has to add its view and return it; the fields below are assigned afterwards and
  // overwrite what it put there.
  HalvaneDailyRewardItemView& view =
      factories.addItemView ? factories.addItemView(root) : root.AddComponent<HalvaneDailyRewardItemView>();
  platform::GameObject& reward = vt::Area(root, "Reward", {0, 0}, {1, 1});
  view.objReward = &reward;
  view.imgReward = &vt::ImageIn(reward, "Icon", {0.0F, 0.0F}, {0.4F, 1.0F});
  // The row lies on the pack's claim button, so the icon must not catch the taps meant for it.
  view.imgReward->SetRaycastTarget(false);
  view.txtValue = &vt::TextIn(reward, "Value", {0.4F, 0.0F}, {1.0F, 1.0F});
  // Covers the same area as the reward but is a separate object, so either can be shown without
  // the other.
  platform::GameObject& lock = vt::Area(root, "Lock", {0, 0}, {1, 1});
  vt::TextIn(lock, "Label", {0, 0}, {1, 1}, "?");
  view.objLock = &lock;
  return root;
}

platform::GameObject& BuildPackCell(const platform::GameObject& itemRow, const DailyRewardViewFactories& factories) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneDailyRewardPack");
  vt::RectOf(root).SetSizeDelta({kPackWidth, kPackHeight});
  HalvaneDailyRewardPackView& view =
      factories.addPackView ? factories.addPackView(root) : root.AddComponent<HalvaneDailyRewardPackView>();
  // The whole pack is the claim button; what lies on it lets taps through.
  view.btnClaim = &vt::ButtonIn(root, "ClaimButton", {0, 0}, {1, 1});
  view.imgBackground = &vt::ImageIn(root, "Background", {0.03F, 0.03F}, {0.97F, 0.97F});
  view.imgBackground->SetRaycastTarget(false);
  view.sprBgNormal = vt::PlainSprite("daily_pack_bg");
  view.sprBgCurrentDay = vt::PlainSprite("daily_pack_bg_today");
  view.txtDayLabel = &vt::TextIn(root, "DayLabel", {0.0F, 0.82F}, {1.0F, 1.0F});
  view.packImg = &vt::ImageIn(root, "PackImage", {0.1F, 0.2F}, {0.9F, 0.8F});
  view.packImg->SetRaycastTarget(false);
  view.packImg->SetPreserveAspect(true);
  // Out of sight until a day's pack picture is set on it.
  view.packImg->GetGameObject().SetActive(false);
  // Spans 0.15 to 0.8 of the 170 high pack, about 110 units, which fits three rows of 36 (108) if
  // there is no spacing.
  platform::GameObject& list = vt::Area(root, "Rewards", {0.0F, 0.15F}, {1.0F, 0.8F});
  auto& items = RewardListIn<HalvaneDailyRewardItemAdapter>(list);
  // Handed over by address, so the row template must stay alive as long as rows are made from it.
  items.Parameters().SetItemPrefab(&itemRow);
  items.Parameters().SetDefaultItemSize(kItemHeight);
  view.dailyRewardItemAdapter = &items;
  platform::GameObject& claimed = vt::Area(root, "Claimed", {0, 0}, {1, 1});
  vt::TextIn(claimed, "Label", {0.0F, 0.0F}, {1.0F, 0.15F}, "Claimed");
  view.objClaimed = &claimed;
  platform::Image& check = vt::ImageIn(claimed, "CheckIcon", {0.35F, 0.35F}, {0.65F, 0.65F});
  check.SetRaycastTarget(false);
  // A child of the claimed object, so it can be switched by itself but shows only while that
  // object is active.
  view.objClaimedCheckIcon = &check.GetGameObject();
  // Uses the same bottom strip as the "Claimed" label, so the two texts would overlap if both were
  // active.
  platform::GameObject& byAds = vt::Area(root, "ClaimByAds", {0.0F, 0.0F}, {1.0F, 0.15F});
  vt::TextIn(byAds, "Label", {0, 0}, {1, 1}, "Watch ad");
  view.objClaimByAds = &byAds;
  return root;
}

}  // namespace

platform::GameObject& BuildDailyRewardPopup(const DailyRewardViewFactories& factories) {
  const platform::GameObject& itemRow = BuildItemRow(factories);
  const platform::GameObject& packCell = BuildPackCell(itemRow, factories);
  platform::GameObject& root = vt::ViewRoot("HalvaneDailyRewardPopupView", kPopupAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneDailyRewardPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.05F, 0.2F}, {0.95F, 0.8F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.88F}, {0.95F, 0.98F}, "Daily Reward");
  // Two rows of four: the whole calendar is in view, so every claimable
  // pack has its view when the claim reads it.
  platform::GameObject& grid = vt::Area(panel, "Packs", {0.5F, 0.5F}, {0.5F, 0.5F});
  // 110 * 4 = 440 wide and 170 * 2 + 10 = 350 high, which is two rows and the gap between them.
  // The size is fixed, not a share of the panel, so a change to the pack size, the row length or
  // the spacing must go through the constants.
  vt::RectOf(grid).SetSizeDelta({kPackWidth * kPacksPerRow, kPackHeight * 2 + kRowSpacing});
  vt::RectOf(grid).SetAnchoredPosition({0.0F, 10.0F});
  auto& packs = RewardListIn<HalvaneDailyRewardPackAdapter>(grid);
  packs.Parameters().SetCellPrefab(&packCell);
  packs.Parameters().SetCellsPerLine(kPacksPerRow);
  packs.Parameters().SetDefaultItemSize(kPackHeight);
  packs.Parameters().SetSpacing(kRowSpacing);
  view.dailyRewardPackAdapter = &packs;
  view.btnClaim = &vt::ButtonIn(panel, "ClaimButton", {0.3F, 0.02F}, {0.7F, 0.12F}, "Claim");
  // Has the same rectangle as the claim button, so the two overlap if both are active, and moving
  // one means moving the other.
  view.btnClose = &vt::ButtonIn(panel, "CloseButton", {0.3F, 0.02F}, {0.7F, 0.12F}, "Close");
  view.claimSoundKey = "claim_reward";
  return root;
}

void RegisterDailyRewardUIAssets(platform::AssetSystem& assets) {
  const std::string key = "HalvaneDailyRewardPopupView";
  // A builder already registered under this key wins, so a game with its own views registers its
  // popup before this call. Calling again changes nothing.
  if (!assets.IsKnownKey(key)) {
    assets.RegisterObjectBuilder(key, []() -> platform::GameObject& { return BuildDailyRewardPopup(); });
  }
}

}  // namespace halvane
