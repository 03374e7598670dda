/*
 * Builds the templates of the shop screens, the suggestion screens, the claim popup, the preview
 * cat and the daily-reward popup, and registers them by key. Each builder makes a view root, adds
 * its parts and stores pointers to them in the view component, which is how the presenters reach
 * them. Decoration items come from two shipped tables: the category table decides which rows of
 * the item table get an object. Keys the asset system already knows are skipped, so earlier
 * registrations stay in force.
 */
#include "pellucor/main/ui/shop_ui_assets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "pellucor/main/ui/popups/daily_reward/claim_new_item_popup_presenter.h"
#include "pellucor/main/ui/popups/daily_reward/daily_reward_views.h"
#include "pellucor/main/ui/screens/suggestion/decoration_suggestion_screen_presenter.h"
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"
#include "halvane/daily_reward/halvane_daily_reward_assets.h"
#include "platform/assets/texture.h"
#include "platform/rendering/material.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/assets/asset_system.h"
#include "platform/particles/particle_system.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

namespace vt = corbelin::view_template;

namespace {

constexpr double kUpgradeEffectSeconds = 1.0;

// The image on the button's own object is the surface that takes the touch; the label over it is
// taken out of raycasts so that it does not catch the touch first.
halvane::HalvaneAdsButton& AdsButton(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                     glm::vec2 max, const std::string& label) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  object.AddComponent<platform::Image>();
  vt::TextIn(object, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
  return object.AddComponent<halvane::HalvaneAdsButton>();
}

platform::GameObject& BuildSkinShopScreen() {
  platform::GameObject& root = vt::ViewRoot("SkinShopScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<SkinShopScreenView>();
  AddSharedHeader(root, view);
  view.homeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.18F, 1.0F}, "Home");
  view.prevButton = &vt::ButtonIn(root, "PrevButton", {0.02F, 0.45F}, {0.16F, 0.55F}, "<");
  view.nextButton = &vt::ButtonIn(root, "NextButton", {0.84F, 0.45F}, {0.98F, 0.55F}, ">");
  platform::GameObject& area = vt::Area(root, "BuyArea", {0.1F, 0.05F}, {0.9F, 0.3F});
  auto& buy = area.AddComponent<ShopBuyButtonView>();
  buy.itemNameText = &vt::TextIn(area, "SkinName", {0.0F, 0.7F}, {1.0F, 1.0F});
  buy.selectedObj = &vt::TextIn(area, "InUse", {0.0F, 0.5F}, {1.0F, 0.7F}, "In use").GetGameObject();
  buy.dailyRewardObj = &vt::TextIn(area, "DailyReward", {0.0F, 0.0F}, {1.0F, 0.45F}, "From the daily reward").GetGameObject();
  // The select, buy and ad buttons have the same rectangle, and the daily-reward label runs across
  // it too. The builder leaves them all active, so whoever fills the view has to show one and hide
  // the others.
  buy.selectButton = &vt::ButtonIn(area, "SelectButton", {0.25F, 0.0F}, {0.75F, 0.45F}, "Use");
  buy.buyButton = &vt::ButtonIn(area, "BuyButton", {0.25F, 0.0F}, {0.75F, 0.45F});
  // The price is a child of the buy button, so it is hidden along with it.
  buy.priceText = &vt::TextIn(buy.buyButton->GetGameObject(), "Price", {0, 0}, {1, 1});
  buy.priceText->SetRaycastTarget(false);
  buy.adsButton = &AdsButton(area, "AdsButton", {0.25F, 0.0F}, {0.75F, 0.45F}, "Watch an ad");
  view.shopBuyButtonView = &buy;
  return root;
}

// The burst around a cat that puts on a new skin or a new decoration.
platform::GameObject& UpgradeEffect() {
  // The template has the same name as the key it is registered under.
  platform::GameObject& root = platform::GameObject::CreateTemplate(std::string(VfxId::Upgrade));
  root.AddComponent<platform::ParticleSystem>().Main().duration = kUpgradeEffectSeconds;
  return root;
}

// A cell of the decoration grid: the category's icon in its border, its
// title and rung, the price, and the marker of an item the player can buy.
constexpr float kDecorationCellHeight = 300.0F;
constexpr float kDecorationCellSpacing = 20.0F;

// Areas inside the cell are fractions of its 440 by 300 size: the coin button spans 0.5 of the
// width and 0.3 of the height, which is 220 by 90. A change of the cell size scales all its parts.
platform::GameObject& UpgradeDecorationCell() {
  platform::GameObject& cell = platform::GameObject::CreateTemplate<platform::RectTransform>("UpgradeDecorationItemView");
  vt::RectOf(cell).SetSizeDelta({440, kDecorationCellHeight});
  auto& view = cell.AddComponent<UpgradeDecorationItemView>();
  // Added first because it covers the whole cell; the parts added after it lie on top.
  view.imgBorderItem = &vt::ImageIn(cell, "Border", {0.0F, 0.0F}, {1.0F, 1.0F});
  view.imgItem = &vt::ImageIn(cell, "Icon", {0.05F, 0.4F}, {0.4F, 0.95F});
  view.imgItem->SetPreserveAspect(true);
  // Ends at 0.84 to leave the top right corner, from 0.85 on, to the "CanBuy" marker.
  view.titleText = &vt::TextIn(cell, "Title", {0.42F, 0.75F}, {0.84F, 0.95F});
  view.levelText = &vt::TextIn(cell, "Level", {0.42F, 0.55F}, {1.0F, 0.75F});
  view.dailyRewardObj = &vt::TextIn(cell, "DailyReward", {0.42F, 0.4F}, {1.0F, 0.55F}, "Daily reward").GetGameObject();
  view.btnBuyCoin = &vt::ButtonIn(cell, "BuyCoinButton", {0.05F, 0.05F}, {0.55F, 0.35F});
  view.priceText = &vt::TextIn(view.btnBuyCoin->GetGameObject(), "Price", {0, 0}, {1, 1});
  view.priceText->SetRaycastTarget(false);
  view.btnBuyAds = &AdsButton(cell, "BuyAdsButton", {0.58F, 0.05F}, {0.95F, 0.35F}, "Watch an ad");
  view.notifyObj = &vt::TextIn(cell, "CanBuy", {0.85F, 0.85F}, {1.0F, 1.0F}, "!").GetGameObject();
  return cell;
}

platform::GameObject& BuildUpgradeDecorationScreen() {
  platform::GameObject& root = vt::ViewRoot("UpgradeDecorationScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<UpgradeDecorationScreenView>();
  AddSharedHeader(root, view);
  view.homeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.18F, 1.0F}, "Home");
  platform::GameObject& list = vt::Area(root, "Grid", {0.02F, 0.02F}, {0.98F, 0.45F});
  // Both anchors lie on the top edge of the list, so the content is as wide as the list and has no
  // height of its own.
  platform::GameObject& content = vt::Area(list, "Content", {0, 1}, {1, 1});
  auto& contentRect = vt::RectOf(content);
  // With the pivot at the top left, the content grows downwards as rows are added and its first
  // row stays at the top.
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({0, 0});
  list.AddComponent<platform::ScrollRect>().SetContent(&contentRect);
  auto& grid = list.AddComponent<UpgradeDecorationItemGridAdapter>();
  // The cell template is built anew each time this builder runs, and the grid keeps a pointer to
  // it.
  grid.Parameters().SetCellPrefab(&UpgradeDecorationCell());
  // Items 0 and 1 share the first row and item 2 opens the second.
  grid.Parameters().SetCellsPerLine(2);
  // Rows as tall as a cell, so that the cells keep their shape.
  grid.Parameters().SetDefaultItemSize(kDecorationCellHeight);
  // With rows of 300 and a spacing of 20, a new row starts every 320 units.
  grid.Parameters().SetSpacing(kDecorationCellSpacing);
  view.upgradeItemGridAdapter = &grid;
  return root;
}

// [SECTION] Suggestion screens, preview cat, daily reward

constexpr int kPreviewTextureSize = 256;
// Half the height the preview camera sees: a skin picture (2.56 units at
// 100 pixels a unit) with a little room around it.
constexpr float kPreviewCameraSize = 1.4F;
// The preview camera is orthographic, so this distance does not change the size of the cat; it
// only keeps the cat in front of the camera.
constexpr float kPreviewCameraDistance = 10.0F;

// The ad and no-thanks buttons of both suggestion screens.
void SuggestionButtons(platform::GameObject& root, BaseSuggestionScreenView& view) {
  // Both buttons stay below 0.22 of the screen height, clear of the pictures of the two screens,
  // which start at 0.35.
  view.adsButton = &AdsButton(root, "AdsButton", {0.2F, 0.12F}, {0.8F, 0.22F}, "Watch an ad to get it");
  view.noThankButton = &vt::ButtonIn(root, "NoThankButton", {0.3F, 0.02F}, {0.7F, 0.1F}, "No, thanks");
}

platform::GameObject& BuildDecorationSuggestionScreen() {
  platform::GameObject& root = vt::ViewRoot("DecorationSuggestionScreenView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<DecorationSuggestionScreenView>();
  vt::TextIn(root, "Title", {0.05F, 0.8F}, {0.95F, 0.9F}, "A gift for your room!");
  view.itemImg = &vt::ImageIn(root, "ItemImage", {0.2F, 0.35F}, {0.8F, 0.75F});
  SuggestionButtons(root, view);
  return root;
}

platform::GameObject& BuildSkinSuggestionScreen() {
  platform::GameObject& root = vt::ViewRoot("SkinSuggestionScreenView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<SkinSuggestionScreenView>();
  vt::TextIn(root, "Title", {0.05F, 0.8F}, {0.95F, 0.9F}, "A new look for your cat!");
  platform::GameObject& cat = vt::Area(root, "SkinPreview", {0.2F, 0.35F}, {0.8F, 0.75F});
  auto& body = cat.AddComponent<platform::SpriteRenderer>();
  // This material is made for this template alone; the preview cat below makes its own, so a
  // texture set on one does not show on the other.
  body.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  auto& mesh = cat.AddComponent<SkinMeshItem>();
  // This link holds for the template. SkinSuggestionScreenView sets it again on a copy when the
  // copy awakes, to the renderer on the copy's own mesh object.
  mesh.skinRenderer = &body;
  view.skinMeshItem = &mesh;
  SuggestionButtons(root, view);
  return root;
}

platform::GameObject& BuildClaimNewItemPopup() {
  platform::GameObject& root = vt::ViewRoot("ClaimNewItemPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<ClaimNewItemPopupView>();
  vt::TextIn(root, "Title", {0.05F, 0.8F}, {0.95F, 0.9F}, "New item!");
  platform::GameObject& picture = vt::Area(root, "ItemRawImage", {0.2F, 0.35F}, {0.8F, 0.75F});
  // A raw image shows a texture directly, with no sprite around it.
  view.itemRawImg = &picture.AddComponent<platform::RawImage>();
  view.closeBtn = &vt::ButtonIn(root, "CloseButton", {0.3F, 0.2F}, {0.7F, 0.3F}, "Close");
  return root;
}

// The off-screen cat of the previews, far from what the cameras look at.
platform::GameObject& BuildPreviewCharacter() {
  platform::GameObject& root = platform::GameObject::CreateTemplate("PreviewCharacterView");
  // The cat and its camera are children of this root, so they move with it and their distance to
  // each other stays the same.
  root.GetTransform().SetLocalPosition(glm::vec3(1000.0F, 1000.0F, 0.0F));
  platform::GameObject& body = platform::GameObject::CreateTemplate("Body");
  // False keeps the child's local placement, so the body sits on the root's origin at (1000, 1000,
  // 0) and is not held at the world origin.
  body.GetTransform().SetParent(&root.GetTransform(), false);
  auto& renderer = body.AddComponent<platform::SpriteRenderer>();
  renderer.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  auto& view = root.AddComponent<PreviewCharacterView>();
  // The view and the camera share this one texture: what the camera draws is what the view offers
  // to the previews. It is square, so the camera sees as much across as it does up and down.
  view.previewRenderTexture =
      std::make_shared<platform::Texture>("PreviewRenderTexture", kPreviewTextureSize, kPreviewTextureSize);
  view.skinRenderer = &renderer;
  // Its own camera looks at the cat and draws it into the render texture.
  platform::GameObject& eye = platform::GameObject::CreateTemplate("PreviewCamera");
  eye.GetTransform().SetParent(&root.GetTransform(), false);
  // Moved back along z only, which puts the camera at (1000, 1000, -10) in the world, straight in
  // front of the body.
  eye.GetTransform().SetLocalPosition(glm::vec3(0.0F, 0.0F, -kPreviewCameraDistance));
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  // A half height of 1.4 shows 2.8 units, so a skin picture of 2.56 units has 0.12 free above and
  // below.
  camera.SetOrthographicSize(kPreviewCameraSize);
  camera.SetTargetTexture(view.previewRenderTexture);
  return root;
}

// The daily-reward popup with the game's pack and item views: the pack's
// coloured layers under what the template lays on it, the item's preview
// picture beside its icon.
halvane::HalvaneDailyRewardPackView& GamePackView(platform::GameObject& cell) {
  auto& view = cell.AddComponent<DailyRewardPackView>();
  // The layers are added from back to front: shadow, background, border, claim strip, mask.
  // Changing this order changes what covers what.
  view.bgShadowImg = &vt::ImageIn(cell, "BgShadow", {0.0F, 0.0F}, {1.0F, 1.0F});
  view.bgImg = &vt::ImageIn(cell, "Bg", {0.02F, 0.04F}, {0.98F, 1.0F});
  view.borderImg = &vt::ImageIn(cell, "Border", {0.0F, 0.0F}, {1.0F, 1.0F});
  view.claimImg = &vt::ImageIn(cell, "ClaimImage", {0.1F, 0.0F}, {0.9F, 0.15F});
  view.maskImg = &vt::ImageIn(cell, "Mask", {0.0F, 0.0F}, {1.0F, 1.0F});
  // Most of these layers span the cell, so they are taken out of raycasts to keep them from
  // catching its touches.
  for (platform::Image* layer : {view.bgShadowImg.Get(), view.bgImg.Get(), view.borderImg.Get(), view.claimImg.Get(),
                                 view.maskImg.Get()}) {
    layer->SetRaycastTarget(false);
  }
  return view;
}

halvane::HalvaneDailyRewardItemView& GameItemView(platform::GameObject& row) {
  auto& view = row.AddComponent<DailyRewardItemView>();
  platform::GameObject& preview = vt::Area(row, "PreviewRawImage", {0.0F, 0.0F}, {0.4F, 1.0F});
  auto& picture = preview.AddComponent<platform::RawImage>();
  picture.SetRaycastTarget(false);
  // Starts hidden. The picture has an object of its own, so it can be switched on without touching
  // the rest of the row.
  preview.SetActive(false);
  view.previewRawImg = &picture;
  return view;
}

platform::GameObject& BuildGameDailyRewardPopup() {
  // The popup's layout comes from the halvane builder; the two functions passed in only choose the
  // view component put on each row and cell.
  return halvane::BuildDailyRewardPopup({&GameItemView, &GamePackView});
}

template <class TTable>
std::optional<TTable> ReadShipped() {
  // A missing file gives nullopt just as a failed parse does, and the callers treat both as a
  // table without rows.
  const std::optional<std::string> text = platform::Resources::ReadText(
      "BlueprintData/" + std::string(TTable::kBlueprintReader.DataPath) + ".csv");
  if (!text) return std::nullopt;
  try {
    TTable table;
    table.DeserializeFromCsv(*text);
    return table;
  } catch (...) {
    // A table that does not read registers nothing.
    return std::nullopt;
  }
}

// A decoration item in the room: its picture, at the room's scale.
platform::GameObject& DecorationObject(const std::string& itemId, const std::string& picture) {
  constexpr float kDecorationScale = 0.55F;
  platform::GameObject& root = platform::GameObject::CreateTemplate(itemId);
  root.AddComponent<platform::SpriteRenderer>().SetSprite(vt::PlainSprite(picture));
  // A picture 2 units wide shows 1.1 units wide; z keeps its scale of 1.
  root.GetTransform().SetLocalScale({kDecorationScale, kDecorationScale, 1.0F});
  return root;
}

}  // namespace

// Gives the category ids in the table's own order, or an empty list when the table is missing or
// does not read. RegisterShopUIAssets then finds no matching item and registers no decoration
// object.
std::vector<std::string> ShippedDecorationCategories() {
  std::vector<std::string> categories;
  if (const auto table = ReadShipped<UpgradeDecorationCategoryBlueprint>()) {
    for (const auto& entry : *table) categories.push_back(entry.first);
  }
  return categories;
}

void RegisterShopUIAssets(platform::AssetSystem& assets) {
  const std::vector<std::string> categories = ShippedDecorationCategories();
  if (const auto items = ReadShipped<halvane::HalvaneItemBlueprint>()) {
    for (const auto& [id, row] : *items) {
      // Rows of other categories are passed over; they get no room object here.
      if (std::find(categories.begin(), categories.end(), row.Category) == categories.end()) continue;
      if (!assets.IsKnownKey(id)) {
        // The init-captures copy the id and the picture address, because the table is destroyed at
        // the end of this block while the builder runs later.
        assets.RegisterObjectBuilder(id, [id = id, picture = row.ImageAddress]() -> platform::GameObject& {
          return DecorationObject(id, picture);
        });
      }
    }
  }
  if (!assets.IsKnownKey(std::string(VfxId::Upgrade))) assets.RegisterObjectBuilder(std::string(VfxId::Upgrade), &UpgradeEffect);
  if (!assets.IsKnownKey("SkinShopScreenView")) assets.RegisterObjectBuilder("SkinShopScreenView", &BuildSkinShopScreen);
  if (!assets.IsKnownKey("UpgradeDecorationScreenView")) {
    assets.RegisterObjectBuilder("UpgradeDecorationScreenView", &BuildUpgradeDecorationScreen);
  }
  // The keys have to match the names the screens are loaded by: "SkinSuggestionScreenView" is also
  // the name in SkinSuggestionScreenPresenter's kScreenInfo. Rename both together.
  const std::pair<const char*, platform::AssetSystem::ObjectBuilder> views[] = {
      {"DecorationSuggestionScreenView", &BuildDecorationSuggestionScreen},
      {"SkinSuggestionScreenView", &BuildSkinSuggestionScreen},
      {"ClaimNewItemPopupView", &BuildClaimNewItemPopup},
      {"PreviewCharacterView", &BuildPreviewCharacter},
      {"HalvaneDailyRewardPopupView", &BuildGameDailyRewardPopup},
  };
  for (const auto& [key, builder] : views) {
    // The order of registration matters for the daily-reward popup: if another builder already
    // holds its key, that one stays and the game's own pack and item views are not used.
    if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, builder);
  }
}

}  // namespace pellucor
