/*
 * Builds the view templates of the game's screens and popups in code and registers one builder for
 * each under a string key. A builder creates a root, adds the view component, then creates the
 * children and points the view's fields at them. Screens with a list build their cell template
 * first and give it to the list as a prefab. Small helpers make the parts that several screens
 * share: ad buttons, coin labels, scrolling lists and two-look tabs. Positions are pairs of
 * corners given as fractions of the parent, with y growing upwards.
 */
#include "halvane/ui/template_screen_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/scenes/collection/halvane_collection_screen_presenter.h"
#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"
#include "halvane/scenes/game_flow/halvane_level_select_screen_presenter.h"
#include "halvane/scenes/popups/halvane_template_popups.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/texture.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

constexpr double kScreenAnimationSeconds = 0.3;
// Used both for the size of the cell templates and for the item size told to their grids, so the
// two cannot drift apart.
constexpr float kCellSize = 150.0F;
constexpr float kTabHeight = 80.0F;

// Makes a captioned button whose component may be of another type than platform::Button. The plain
// type goes straight to ButtonIn; for another type the same parts are put together by hand: an
// area, an image, the button component and a label. The choice is made at compile time, so a call
// such as ButtonOf<HalvaneAdsButton> contains only the second path.
template <class TButton = platform::Button>
TButton& ButtonOf(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                  const std::string& label) {
  if constexpr (std::is_same_v<TButton, platform::Button>) {
    return vt::ButtonIn(parent, name, min, max, label);
  } else {
    platform::GameObject& area = vt::Area(parent, name, min, max);
    area.AddComponent<platform::Image>();
    auto& button = area.AddComponent<TButton>();
    // The label covers the whole button, so it is kept from catching taps itself.
    vt::TextIn(area, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
    return button;
  }
}

// Builds the coin display used across the screens: the icon takes the left 30 percent of the area
// and the amount the rest. The returned view refers to the icon by its object, not its image, so
// the whole icon can be switched. The amount is left without text here.
HalvaneCurrencyView& CoinLabel(platform::GameObject& parent, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& area = vt::Area(parent, "Coin", min, max);
  platform::Image& icon = vt::PictureIn(area, "Icon", {0.0F, 0.0F}, {0.3F, 1.0F}, "icon_coin");
  auto& label = area.AddComponent<HalvaneCurrencyView>();
  label.CurrencyIcon = &icon.GetGameObject();
  label.currencyValueText = &vt::TextIn(area, "Value", {0.3F, 0.0F}, {1.0F, 1.0F});
  return label;
}

// A scroll view filling `area`, its content below it, and the list T on it.
template <class T>
T& ScreenListIn(platform::GameObject& area) {
  // Both corners lie on the top edge and the pivot is at the top left, so the content starts with
  // no height and extends downwards as it gets taller.
  platform::GameObject& content = vt::Area(area, "Content", {0, 1}, {1, 1});
  platform::RectTransform& rect = vt::RectOf(content);
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({0, 0});
  auto& scroll = area.AddComponent<platform::ScrollRect>();
  scroll.SetContent(&rect);
  // The list goes on last, when the scroll view on the same object already has its content. The
  // caller still has to set the prefab and the item size through Parameters().
  return area.AddComponent<T>();
}

// [SECTION] Game-flow screens

platform::GameObject& BuildGameplay() {
  platform::GameObject& root = vt::ViewRoot("HalvaneGameplayScreen", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneGameplayScreen>();
  // The controls of the top strip share one height and are kept apart by their x ranges: Home ends
  // at 0.2, Replay runs from 0.22 to 0.4, the coin label from 0.45 to 0.75, and Skip starts at
  // 0.8.
  view.btnHome = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.9F}, {0.2F, 0.98F}, "Home");
  view.btnReplay = &vt::ButtonIn(root, "ReplayButton", {0.22F, 0.9F}, {0.4F, 0.98F}, "Replay");
  view.btnSkip = &ButtonOf<HalvaneAdsButton>(root, "SkipButton", {0.8F, 0.9F}, {0.98F, 0.98F}, "Skip");
  view.currencyView = &CoinLabel(root, {0.45F, 0.9F}, {0.75F, 0.98F});
  view.levelText = &vt::TextIn(root, "LevelText", {0.3F, 0.8F}, {0.7F, 0.88F});
  return root;
}

platform::GameObject& BuildLose() {
  platform::GameObject& root = vt::ViewRoot("HalvaneLoseScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneLoseScreenView>();
  vt::TextIn(root, "Title", {0.1F, 0.7F}, {0.9F, 0.8F}, "You lose");
  view.HomeButton = &vt::ButtonIn(root, "HomeButton", {0.1F, 0.2F}, {0.45F, 0.3F}, "Home");
  view.ReplayButton = &vt::ButtonIn(root, "ReplayButton", {0.55F, 0.2F}, {0.9F, 0.3F}, "Replay");
  // Skip is the one ad button here; Home and Replay are plain buttons, so the view's fields differ
  // in type and cannot be swapped freely.
  view.SkipButton = &ButtonOf<HalvaneAdsButton>(root, "SkipButton", {0.3F, 0.05F}, {0.7F, 0.15F}, "Skip");
  view.CurrencyView = &CoinLabel(root, {0.6F, 0.9F}, {0.98F, 0.98F});
  return root;
}

platform::GameObject& BuildWin() {
  platform::GameObject& root = vt::ViewRoot("HalvaneWinScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneWinScreenView>();
  vt::TextIn(root, "Title", {0.1F, 0.8F}, {0.9F, 0.88F}, "You win");
  // The bottom three buttons are each 0.25 wide with gaps of 0.075: 0.05 to 0.3, 0.375 to 0.625
  // and 0.7 to 0.95. A fourth would need all of them resized.
  view.btnHome = &vt::ButtonIn(root, "HomeButton", {0.05F, 0.05F}, {0.3F, 0.15F}, "Home");
  view.btnReplay = &vt::ButtonIn(root, "ReplayButton", {0.375F, 0.05F}, {0.625F, 0.15F}, "Replay");
  view.btnNext = &vt::ButtonIn(root, "NextButton", {0.7F, 0.05F}, {0.95F, 0.15F}, "Next");
  view.btnAds = &ButtonOf<HalvaneAdsButton>(root, "AdsButton", {0.3F, 0.18F}, {0.7F, 0.28F}, "x2");
  view.currencyView = &CoinLabel(root, {0.6F, 0.9F}, {0.98F, 0.98F});
  // The flag and the text below belong together: the flag says that progress is shown as text, and
  // the next line supplies the text to write to.
  view.useItemUnlockProgressText = true;
  view.txtItemUnlockProgress = &vt::TextIn(root, "ItemUnlockProgress", {0.3F, 0.35F}, {0.7F, 0.42F});
  return root;
}

// This home screen has no coin label, unlike the tap-to-play one, so its view gets three buttons
// and nothing else.
platform::GameObject& BuildHomeSimple() {
  platform::GameObject& root = vt::ViewRoot("HalvaneHomeSimpleScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneHomeSimpleScreenView>();
  view.PlayButton = &vt::ButtonIn(root, "PlayButton", {0.25F, 0.3F}, {0.75F, 0.4F}, "Play");
  view.LevelButton = &vt::ButtonIn(root, "LevelButton", {0.05F, 0.1F}, {0.45F, 0.2F}, "Levels");
  view.ShopButton = &vt::ButtonIn(root, "ShopButton", {0.55F, 0.1F}, {0.95F, 0.2F}, "Shop");
  return root;
}

platform::GameObject& BuildHomeTapToPlay() {
  platform::GameObject& root = vt::ViewRoot("HalvaneHomeTapToPlayScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneHomeTapToPlayScreenView>();
  // The play area spans the full width but only heights 0.2 to 0.8. Shop ends at 0.15 and the coin
  // label starts at 0.9, so a tap on Shop does not land on the play area.
  view.TaptoplayButton = &vt::ButtonIn(root, "TapToPlayButton", {0.0F, 0.2F}, {1.0F, 0.8F}, "Tap to play");
  view.ShopButton = &vt::ButtonIn(root, "ShopButton", {0.55F, 0.05F}, {0.95F, 0.15F}, "Shop");
  view.CoinText = &CoinLabel(root, {0.6F, 0.9F}, {0.98F, 0.98F});
  return root;
}

// Builds the template for one level of the level grid. It is a bare template with a fixed size
// rather than a view root, since the grid makes its cells from it.
platform::GameObject& BuildLevelCell() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneLevelItemView");
  vt::RectOf(root).SetSizeDelta({kCellSize, kCellSize});
  auto& view = root.AddComponent<HalvaneLevelItemWithStarView>();
  view.LevelButton = &vt::ButtonIn(root, "LevelButton", {0, 0}, {1, 1});
  // The background is the image on the button's own object, not a separate child, so this relies
  // on ButtonIn putting an Image there. The four sprites below are the looks for the level's
  // states.
  view.BackgroundImage = view.LevelButton->GetGameObject().GetComponent<platform::Image>();
  view.LockedSprite = vt::PlainSprite("level_locked");
  view.NowSprite = vt::PlainSprite("level_now");
  view.PassedSprite = vt::PlainSprite("level_passed");
  view.SkippedSprite = vt::PlainSprite("level_skipped");
  view.LevelText = &vt::TextIn(root, "LevelText", {0.0F, 0.3F}, {1.0F, 1.0F});
  // The text lies over the button as a sibling, not as its child, so it must let taps through to
  // reach the button. The same holds for the stars.
  view.LevelText->SetRaycastTarget(false);
  for (int i = 0; i < 3; ++i) {
    // Each star is 0.25 wide and starts 0.27 after the one before, leaving a gap of 0.02. The
    // third one runs from 0.1 + 0.54 = 0.64 to 0.89. StarList is filled from left to right, so
    // index 0 is the leftmost star.
    const float left = 0.1F + 0.27F * static_cast<float>(i);
    platform::Image& star = vt::ImageIn(root, "Star" + std::to_string(i + 1), {left, 0.05F}, {left + 0.25F, 0.3F});
    star.SetRaycastTarget(false);
    view.StarList.emplace_back(&star.GetGameObject());
  }
  return root;
}

platform::GameObject& BuildLevelSelect() {
  // The cell is a template of its own, not a child of the screen; the grid only receives its
  // address, so it has to outlive this call.
  const platform::GameObject& cell = BuildLevelCell();
  platform::GameObject& root = vt::ViewRoot("HalvaneLevelSelectScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneLevelSelectScreenView>();
  view.HomeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.9F}, {0.25F, 0.98F}, "Home");
  view.CoinText = &CoinLabel(root, {0.6F, 0.9F}, {0.98F, 0.98F});
  platform::GameObject& area = vt::Area(root, "Levels", {0.05F, 0.05F}, {0.95F, 0.88F});
  auto& grid = ScreenListIn<HalvaneLevelGridAdapter>(area);
  grid.Parameters().SetCellPrefab(&cell);
  grid.Parameters().SetCellsPerLine(4);
  grid.Parameters().SetDefaultItemSize(kCellSize);
  view.LevelGridAdapter = &grid;
  return root;
}

platform::GameObject& BuildLoseOp2() {
  platform::GameObject& root = vt::ViewRoot("HalvaneLoseOP2Screen", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneLoseOP2Screen>();
  // Both buttons share the bottom strip, Continue on the left and Next on the right. This screen
  // has no coin label, so the view has just these two references to fill.
  view.btnNext = &vt::ButtonIn(root, "NextButton", {0.55F, 0.05F}, {0.95F, 0.15F}, "Next");
  view.btnContinue = &vt::ButtonIn(root, "ContinueButton", {0.05F, 0.05F}, {0.45F, 0.15F}, "Continue");
  return root;
}

platform::GameObject& BuildWinOp2() {
  platform::GameObject& root = vt::ViewRoot("HalvaneWinOP2Screen", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneWinOP2Screen>();
  view.btnNext = &vt::ButtonIn(root, "NextButton", {0.55F, 0.05F}, {0.95F, 0.15F}, "Next");
  // The reward button is a plain button here, not an ad button as on the other win screen, because
  // it is made with ButtonIn.
  view.btnX2Reward = &vt::ButtonIn(root, "X2RewardButton", {0.05F, 0.05F}, {0.45F, 0.15F}, "x2");
  view.currencyView = &CoinLabel(root, {0.6F, 0.9F}, {0.98F, 0.98F});
  return root;
}

// [SECTION] Item collection

platform::GameObject& BuildItemCell() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("ItemCollectionItemView");
  vt::RectOf(root).SetSizeDelta({kCellSize, kCellSize});
  auto& view = root.AddComponent<ItemCollectionItemView>();
  // The three state objects cover the whole cell and are all left active here, so the code that
  // binds a cell has to choose which of them to show. Only the used one carries a caption.
  view.objNormal = &vt::Area(root, "Normal", {0, 0}, {1, 1});
  view.objChoose = &vt::Area(root, "Choose", {0, 0}, {1, 1});
  view.objUsed = &vt::Area(root, "Used", {0, 0}, {1, 1});
  vt::TextIn(*view.objUsed, "Label", {0.0F, 0.85F}, {1.0F, 1.0F}, "In use").SetRaycastTarget(false);
  view.btnSelect = &vt::ButtonIn(root, "SelectButton", {0.0F, 0.3F}, {1.0F, 1.0F});
  // The icon is created after the select button and lies over it, so it must not catch taps or the
  // middle of the cell would stop responding.
  view.imgIcon = &vt::ImageIn(root, "Icon", {0.15F, 0.4F}, {0.85F, 0.95F});
  view.imgIcon->SetRaycastTarget(false);
  // The five action buttons from here on, for coins, ads, daily reward, lucky spin and use, all
  // occupy the bottom 28 percent of the cell. Only one can usefully be active at a time; with
  // several active, the one created last would cover the others.
  view.btnBuyCoin = &vt::ButtonIn(root, "BuyCoinButton", {0.0F, 0.0F}, {1.0F, 0.28F});
  // The price is a child of the buy button, so it disappears with it. The lock image below is a
  // child of the cell instead and has to be switched separately.
  view.txtPrice = &vt::TextIn(view.btnBuyCoin->GetGameObject(), "Price", {0, 0}, {1, 1});
  view.txtPrice->SetRaycastTarget(false);
  view.imgLockBuyCoin = &vt::ImageIn(root, "LockBuyCoin", {0.8F, 0.0F}, {1.0F, 0.28F});
  view.imgLockBuyCoin->SetRaycastTarget(false);
  view.btnBuyAds = &vt::ButtonIn(root, "BuyAdsButton", {0.0F, 0.0F}, {1.0F, 0.28F}, "Watch ad");
  view.btnDailyReward = &vt::ButtonIn(root, "DailyRewardButton", {0.0F, 0.0F}, {1.0F, 0.28F}, "Daily reward");
  view.btnLuckySpin = &vt::ButtonIn(root, "LuckySpinButton", {0.0F, 0.0F}, {1.0F, 0.28F}, "Lucky spin");
  view.btnUse = &vt::ButtonIn(root, "UseButton", {0.0F, 0.0F}, {1.0F, 0.28F}, "Use");
  return root;
}

platform::GameObject& BuildTab() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("TopButtonBarItemView");
  vt::RectOf(root).SetSizeDelta({kCellSize, kTabHeight});
  auto& view = root.AddComponent<TopButtonBarItemView>();
  // The normal and chosen buttons fill the same area, so binding a tab means showing one and
  // hiding the other. Icon and title belong to the tab itself and stay in place whichever is
  // shown, which is why they let taps through.
  view.btnNormal = &vt::ButtonIn(root, "NormalButton", {0, 0}, {1, 1});
  view.btnChoose = &vt::ButtonIn(root, "ChooseButton", {0, 0}, {1, 1});
  view.imgIcon = &vt::ImageIn(root, "Icon", {0.05F, 0.1F}, {0.35F, 0.9F});
  view.imgIcon->SetRaycastTarget(false);
  view.txtTittle = &vt::TextIn(root, "Title", {0.35F, 0.0F}, {1.0F, 1.0F});
  view.txtTittle->SetRaycastTarget(false);
  return root;
}

platform::GameObject& BuildNewCollection() {
  // Two templates are needed, one for the category bar and one for the item grid. Each must go to
  // its own list below, since the lists' views differ in type.
  const platform::GameObject& cell = BuildItemCell();
  const platform::GameObject& tab = BuildTab();
  platform::GameObject& root = vt::ViewRoot("HalvaneNewCollectionScreen", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneNewCollectionScreen>();
  view.btnHome = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.25F, 0.99F}, "Home");
  view.coinText = &CoinLabel(root, {0.6F, 0.92F}, {0.98F, 0.99F});
  // The screen is stacked without overlap: bottom buttons up to 0.12, the grid from 0.15 to 0.8,
  // the categories from 0.82 to 0.9 and the top strip from 0.92.
  platform::GameObject& tabArea = vt::Area(root, "Categories", {0.02F, 0.82F}, {0.98F, 0.9F});
  auto& tabs = ScreenListIn<TopButtonBarAdapter>(tabArea);
  tabs.Parameters().SetItemPrefab(&tab);
  tabs.Parameters().SetDefaultItemSize(kTabHeight);
  view.topButtonBarAdapter = &tabs;
  platform::GameObject& gridArea = vt::Area(root, "Items", {0.02F, 0.15F}, {0.98F, 0.8F});
  auto& grid = ScreenListIn<ItemCollectionGridAdapter>(gridArea);
  grid.Parameters().SetCellPrefab(&cell);
  grid.Parameters().SetCellsPerLine(3);
  grid.Parameters().SetDefaultItemSize(kCellSize);
  view.itemCollectionGridAdapter = &grid;
  view.btnAddMoreCoin = &vt::ButtonIn(root, "AddMoreCoinButton", {0.05F, 0.02F}, {0.45F, 0.12F}, "+500");
  view.btnUnlockRandom = &vt::ButtonIn(root, "UnlockRandomButton", {0.55F, 0.02F}, {0.95F, 0.12F}, "Random");
  return root;
}

platform::GameObject& BuildClassicItemCell() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>("ClassicItemCollectionItemView");
  vt::RectOf(root).SetSizeDelta({kCellSize, kCellSize});
  // This is the view in the Elements namespace, a different type from the ItemCollectionItemView
  // used by BuildItemCell. Dropping the qualifier would pick the other one, which lacks these
  // fields.
  auto& view = root.AddComponent<Elements::ItemCollectionItemView>();
  view.LockedObj = &vt::Area(root, "Locked", {0, 0}, {1, 1});
  vt::TextIn(*view.LockedObj, "Label", {0.0F, 0.85F}, {1.0F, 1.0F}, "Locked").SetRaycastTarget(false);
  view.UnlockedObj = &vt::Area(root, "Unlocked", {0, 0}, {1, 1});
  view.OwnedObj = &vt::Area(root, "Owned", {0, 0}, {1, 1});
  vt::TextIn(*view.OwnedObj, "Label", {0.0F, 0.85F}, {1.0F, 1.0F}, "Owned").SetRaycastTarget(false);
  view.ChoosedObj = &vt::Area(root, "Choosed", {0, 0}, {1, 1});
  // The chosen mark starts hidden, so a cell does not look chosen before it is bound. The locked,
  // unlocked and owned objects start active and depend on binding to pick among them.
  view.ChoosedObj->SetActive(false);
  view.SelectButton = &vt::ButtonIn(root, "SelectButton", {0.0F, 0.3F}, {1.0F, 1.0F});
  view.ItemImage = &vt::ImageIn(root, "ItemImage", {0.15F, 0.4F}, {0.85F, 0.95F});
  view.ItemImage->SetRaycastTarget(false);
  view.BuyItemButton = &vt::ButtonIn(root, "BuyItemButton", {0.0F, 0.0F}, {1.0F, 0.28F});
  // As a child of the buy button the price is shown and hidden along with it.
  view.PriceText = &vt::TextIn(view.BuyItemButton->GetGameObject(), "Price", {0, 0}, {1, 1});
  view.PriceText->SetRaycastTarget(false);
  return root;
}

// A tab of two looks, "on" and "off" children over one button, showing `on`.
HalvaneOnOffButton& OnOffTab(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                             const std::string& label, bool on) {
  // The button and the on/off component sit on one object, so either can be reached from the
  // other, and a tap works the same in both looks.
  platform::Button& button = vt::ButtonIn(parent, name, min, max);
  platform::GameObject& area = button.GetGameObject();
  auto& tab = area.AddComponent<HalvaneOnOffButton>();
  tab.onObjects = &vt::Area(area, "On", {0, 0}, {1, 1});
  // The asterisk is what tells the two looks apart: "Item *" when on, "Item" when off.
  vt::TextIn(*tab.onObjects, "Label", {0, 0}, {1, 1}, label + " *").SetRaycastTarget(false);
  tab.offObjects = &vt::Area(area, "Off", {0, 0}, {1, 1});
  vt::TextIn(*tab.offObjects, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
  // This has to follow the two assignments above, because it switches the objects they set.
  tab.SetOnOff(on);
  return tab;
}

platform::GameObject& BuildClassicCollection() {
  const platform::GameObject& cell = BuildClassicItemCell();
  platform::GameObject& root = vt::ViewRoot("HalvaneCollectionScreenView", kScreenAnimationSeconds, false);
  auto& view = root.AddComponent<HalvaneCollectionScreenView>();
  view.HomeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.25F, 0.99F}, "Home");
  view.CoinText = &CoinLabel(root, {0.6F, 0.92F}, {0.98F, 0.99F});
  // Exactly one of the two tabs starts on, so the screen opens with the characters tab marked.
  view.CharactersButton = &OnOffTab(root, "CharactersButton", {0.02F, 0.82F}, {0.49F, 0.9F}, "Character", true);
  view.ItemsButton = &OnOffTab(root, "ItemsButton", {0.51F, 0.82F}, {0.98F, 0.9F}, "Item", false);
  platform::GameObject& gridArea = vt::Area(root, "Items", {0.02F, 0.15F}, {0.98F, 0.8F});
  auto& grid = ScreenListIn<ItemCollectionAdapter>(gridArea);
  // The grid is set up as in the new collection screen, three cells to a line, but with the
  // classic cell; its adapter and cell view have to match.
  grid.Parameters().SetCellPrefab(&cell);
  grid.Parameters().SetCellsPerLine(3);
  grid.Parameters().SetDefaultItemSize(kCellSize);
  view.ItemCollectionAdapter = &grid;
  view.WatchAdsButton = &vt::ButtonIn(root, "WatchAdsButton", {0.3F, 0.02F}, {0.7F, 0.12F}, "Watch ad");
  return root;
}

// [SECTION] Popups

platform::GameObject& BuildItemUnlock() {
  // The popups pass true as the last argument of ViewRoot, where the full screens pass false.
  // Their controls hang under a panel smaller than the root, so the fractions below are relative
  // to that panel.
  platform::GameObject& root = vt::ViewRoot("HalvaneItemUnlockPopupView", kScreenAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneItemUnlockPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.25F}, {0.9F, 0.75F});
  panel.AddComponent<platform::Image>();
  view.CurrencyView = &CoinLabel(panel, {0.6F, 0.88F}, {0.98F, 0.98F});
  view.ImgItem = &vt::ImageIn(panel, "ItemImage", {0.25F, 0.4F}, {0.75F, 0.85F});
  view.BtnHome = &vt::ButtonIn(panel, "HomeButton", {0.02F, 0.88F}, {0.3F, 0.98F}, "Home");
  // Get is an ad button while Skip is a plain one, matching the types of the view's fields.
  view.BtnGet = &ButtonOf<HalvaneAdsButton>(panel, "GetButton", {0.1F, 0.05F}, {0.45F, 0.2F}, "Get");
  view.BtnSkip = &vt::ButtonIn(panel, "SkipButton", {0.55F, 0.05F}, {0.9F, 0.2F}, "Skip");
  return root;
}

platform::GameObject& BuildRateGame() {
  platform::GameObject& root = vt::ViewRoot("HalvaneRateGameScreenView", kScreenAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneRateGameScreenView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  // This view also keeps a reference to its panel, which the other two popups here do not.
  view.Panel = &panel;
  view.TileText = &vt::TextIn(panel, "Title", {0.05F, 0.75F}, {0.95F, 0.95F}, "Do you like the game?");
  for (int i = 0; i < 5; ++i) {
    // Stars are 0.17 wide and start 0.18 apart, so the fifth runs from 0.05 + 0.72 = 0.77 to 0.94
    // and still fits the panel.
    const float left = 0.05F + 0.18F * static_cast<float>(i);
    platform::Button& star = vt::ButtonIn(panel, "Star" + std::to_string(i + 1), {left, 0.4F}, {left + 0.17F, 0.7F});
    // StarButtons and StarImages grow together in this loop, so an index means the same star in
    // both. Adding to one without the other would light the wrong stars.
    view.StarButtons.emplace_back(&star);
    // The lit image covers its button as a child, so it can be toggled to show the rating without
    // removing the button below.
    platform::Image& lit = vt::ImageIn(star.GetGameObject(), "Lit", {0, 0}, {1, 1});
    lit.SetRaycastTarget(false);
    view.StarImages.emplace_back(&lit);
  }
  view.YesButton = &vt::ButtonIn(panel, "YesButton", {0.55F, 0.05F}, {0.95F, 0.3F}, "Rate");
  view.LaterButton = &vt::ButtonIn(panel, "LaterButton", {0.05F, 0.05F}, {0.45F, 0.3F}, "Later");
  return root;
}

platform::GameObject& BuildSuggest() {
  platform::GameObject& root = vt::ViewRoot("HalvaneSuggestPopupView", kScreenAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneSuggestPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  // Name and icon are created without content, so they have to be filled before the popup says
  // anything about an item; only the two buttons have fixed captions.
  view.ItemNameLabel = &vt::TextIn(panel, "ItemName", {0.05F, 0.8F}, {0.95F, 0.95F});
  view.ItemIconImage = &vt::ImageIn(panel, "ItemIcon", {0.3F, 0.35F}, {0.7F, 0.78F});
  view.ButtonClaim = &vt::ButtonIn(panel, "ClaimButton", {0.55F, 0.05F}, {0.95F, 0.3F}, "Claim");
  view.ButtonClose = &vt::ButtonIn(panel, "CloseButton", {0.05F, 0.05F}, {0.45F, 0.3F}, "Close");
  return root;
}

// Leaves a known key alone, so an asset registered earlier under the same key takes precedence and
// registering again has no effect. The builder is moved only when it is really stored.
void RegisterScreenOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

}  // namespace

// Only the addresses of the builders are passed here, so no screen is built by this call. Each key
// repeats the name its builder gives to ViewRoot; when one is renamed, the other has to follow to
// keep them equal. The cell and tab templates get no key, because the screens that use them build
// them directly.
void RegisterTemplateScreenAssets(platform::AssetSystem& assets) {
  RegisterScreenOnce(assets, "HalvaneGameplayScreen", &BuildGameplay);
  RegisterScreenOnce(assets, "HalvaneWinScreenView", &BuildWin);
  RegisterScreenOnce(assets, "HalvaneLoseScreenView", &BuildLose);
  RegisterScreenOnce(assets, "HalvaneHomeSimpleScreenView", &BuildHomeSimple);
  RegisterScreenOnce(assets, "HalvaneHomeTapToPlayScreenView", &BuildHomeTapToPlay);
  RegisterScreenOnce(assets, "HalvaneLevelSelectScreenView", &BuildLevelSelect);
  RegisterScreenOnce(assets, "HalvaneLoseOP2Screen", &BuildLoseOp2);
  RegisterScreenOnce(assets, "HalvaneWinOP2Screen", &BuildWinOp2);
  RegisterScreenOnce(assets, "HalvaneNewCollectionScreen", &BuildNewCollection);
  RegisterScreenOnce(assets, "HalvaneCollectionScreenView", &BuildClassicCollection);
  RegisterScreenOnce(assets, "HalvaneItemUnlockPopupView", &BuildItemUnlock);
  RegisterScreenOnce(assets, "HalvaneRateGameScreenView", &BuildRateGame);
  RegisterScreenOnce(assets, "HalvaneSuggestPopupView", &BuildSuggest);
}

}  // namespace halvane
