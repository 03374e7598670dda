/*
 * Builds the object tree of the leaderboard popup in code and registers its builder under a string
 * key. BuildLeaderboardPopup makes the row template first, then the popup root, and hands the row
 * to the list as its item prefab. Each reference field of the two views is pointed at the child
 * built for it. Those references name the template's own children, so the views re-aim them when a
 * copy wakes.
 */
#include "halvane/ui/leaderboard/halvane_leaderboard_assets.h"

#include <memory>
#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/ui/country_flags/country_flags_assets.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_adapter.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/texture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

constexpr double kLeaderboardPopupSeconds = 0.3;
constexpr float kRowHeight = 60.0F;

platform::GameObject& BuildRow() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneLeaderboardItem");
  vt::RectOf(root).SetSizeDelta({0.0F, kRowHeight});
  // The row presenter looks this group up to hide the player's own row through its alpha; without
  // it that row would stay visible.
  root.AddComponent<platform::CanvasGroup>();
  auto& view = root.AddComponent<HalvaneLeaderboardItemView>();
  view.BackGround = &vt::ImageIn(root, "Background", {0, 0}, {1, 1});
  view.BackGround->SetRaycastTarget(false);
  view.OtherSpriteBg = vt::PlainSprite("leaderboard_row_bg");
  view.YourSpriteBg = vt::PlainSprite("leaderboard_row_bg_you");
  view.RankText = &vt::TextIn(root, "Rank", {0.02F, 0.0F}, {0.22F, 1.0F});
  view.FlagImage = &vt::ImageIn(root, "Flag", {0.24F, 0.2F}, {0.32F, 0.8F});
  view.NameText = &vt::TextIn(root, "Name", {0.34F, 0.0F}, {0.8F, 1.0F});
  // Arrow and value sit under one badge object, so the presenter can switch and scale them
  // together.
  platform::GameObject& badge = vt::Area(root, "RankUp", {0.8F, 0.1F}, {0.98F, 0.9F});
  vt::ImageIn(badge, "Arrow", {0.0F, 0.0F}, {0.3F, 1.0F}).SetRaycastTarget(false);
  view.RankUpText = &vt::TextIn(badge, "Value", {0.3F, 0.0F}, {1.0F, 1.0F});
  view.RankUpObject = &badge;
  return root;
}

}  // namespace

platform::GameObject& BuildLeaderboardPopup() {
  const platform::GameObject& row = BuildRow();
  platform::GameObject& root = vt::ViewRoot("HalvaneLeaderboardPopupView", kLeaderboardPopupSeconds, true);
  auto& view = root.AddComponent<HalvaneLeaderboardPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.05F, 0.1F}, {0.95F, 0.9F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.92F}, {0.95F, 0.99F}, "Leaderboard");
  view.BetterThanText = &vt::TextIn(panel, "BetterThan", {0.05F, 0.84F}, {0.95F, 0.91F});

  platform::GameObject& listArea = vt::Area(panel, "Rows", {0.05F, 0.14F}, {0.95F, 0.82F});
  // The content starts as a strip of no height along the top edge, with its pivot at the top, so
  // it extends downwards as it gets taller.
  platform::GameObject& content = vt::Area(listArea, "Content", {0, 1}, {1, 1});
  platform::RectTransform& contentRect = vt::RectOf(content);
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({0, 0});
  auto& scroll = listArea.AddComponent<platform::ScrollRect>();
  scroll.SetContent(&contentRect);
  auto& list = listArea.AddComponent<HalvaneLeaderboardAdapter>();
  list.Parameters().SetItemPrefab(&row);
  // This must equal the height given to the row template, hence the shared constant.
  list.Parameters().SetDefaultItemSize(kRowHeight);
  view.Adapter = &list;
  // Over the list, so the floating row is drawn above the rows.
  view.YourRankerParentTransform = &vt::Area(panel, "YourRanker", {0.05F, 0.14F}, {0.95F, 0.82F}).GetTransform();

  // Both corners coincide, so the catalogue's holder takes up no room in the popup.
  platform::GameObject& flags = vt::Area(root, "CountryFlags", {0, 0}, {0, 0});
  view.CountryFlags = &AddPlaceholderFlags(flags);
  view.CloseButton = &vt::ButtonIn(panel, "CloseButton", {0.3F, 0.02F}, {0.7F, 0.12F}, "Close");
  return root;
}

void RegisterLeaderboardUIAssets(platform::AssetSystem& assets) {
  const std::string key = "HalvaneLeaderboardPopupView";
  // A key that is already known keeps its builder, so a second call changes nothing.
  if (!assets.IsKnownKey(key)) {
    assets.RegisterObjectBuilder(key, []() -> platform::GameObject& { return BuildLeaderboardPopup(); });
  }
}

}  // namespace halvane
