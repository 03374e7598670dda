/*
 * Builds the object trees of the quest popup and the quest banner in code and registers a builder
 * for each with the asset system. Each builder creates a root, places child areas by corner pairs
 * given as fractions of the parent, with y growing upwards, and stores pointers to the children in
 * the fields of the view component. The popup builder first makes a list row and a chest item as
 * templates of their own, which the list adapter and the chest view then point to. Nothing here
 * fills in quest data; the texts set are fixed captions.
 */
#include "halvane/quest/halvane_quest_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/quest/halvane_quest_popup_presenter.h"
#include "halvane/quest/halvane_quest_views.h"
#include "platform/assets/asset_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace halvane {

namespace vt = corbelin::view_template;

namespace {

// Passed to the popup's view root only; the banner does not use it.
constexpr double kPopupAnimationSeconds = 0.3;
constexpr float kRowWidth = 800.0F;
// Serves twice, as the height of the row template and as the adapter's default item size, so both
// change together.
constexpr float kRowHeight = 120.0F;
constexpr float kChestItemSize = 80.0F;

// The label covers the whole mark. Callers pass an empty label where only the object itself is
// needed.
platform::GameObject& MarkIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                             const std::string& label) {
  platform::GameObject& mark = vt::Area(parent, name, min, max);
  vt::TextIn(mark, "Label", {0, 0}, {1, 1}, label);
  return mark;
}

platform::GameObject& BuildListRow() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneQuestListItem");
  // The fractions below are taken from this size: the reward icon spans 0.12 of 800, which is 96
  // wide, and 0.6 of 120, which is 72 high.
  vt::RectOf(root).SetSizeDelta({kRowWidth, kRowHeight});
  auto& view = root.AddComponent<HalvaneQuestListItemView>();
  view.ImgReward = &vt::ImageIn(root, "RewardIcon", {0.0F, 0.2F}, {0.12F, 0.8F});
  view.ImgReward->SetRaycastTarget(false);
  view.TxtReward = &vt::TextIn(root, "RewardValue", {0.0F, 0.0F}, {0.12F, 0.2F});
  view.TxtName = &vt::TextIn(root, "Name", {0.15F, 0.6F}, {0.7F, 1.0F});
  view.TxtDesc = &vt::TextIn(root, "Description", {0.15F, 0.3F}, {0.7F, 0.6F});
  view.SldProgress = &vt::SliderIn(root, "Progress", {0.15F, 0.05F}, {0.7F, 0.25F});
  // Takes the same rectangle as the slider, so the progress text lies over the bar; move the two
  // together.
  view.TxtProgress = &vt::TextIn(root, "ProgressText", {0.15F, 0.05F}, {0.7F, 0.25F});
  view.BtnGo = &vt::ButtonIn(root, "GoButton", {0.75F, 0.2F}, {0.98F, 0.8F}, "Go");
  view.BtnClaim = &vt::ButtonIn(root, "ClaimButton", {0.75F, 0.2F}, {0.98F, 0.8F}, "Claim");
  // The Go button, the Claim button and the "Done" mark fill one and the same rectangle. Each goes
  // into its own list so that the view can switch them separately; an object left out of these
  // lists would overlap the others whatever the state.
  view.NormalObjects = {&view.BtnGo->GetGameObject()};
  view.CompletedObjects = {&view.BtnClaim->GetGameObject()};
  view.CollectedObjects = {&MarkIn(root, "Collected", {0.75F, 0.2F}, {0.98F, 0.8F}, "Done")};
  return root;
}

platform::GameObject& BuildChestItem() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneQuestChestItem");
  vt::RectOf(root).SetSizeDelta({kChestItemSize, kChestItemSize});
  auto& view = root.AddComponent<HalvaneQuestChestItemView>();
  // The button has no caption and spans the whole item, as do the three marks below, whose
  // captions "Chest", "Open" and "Opened" tell the states apart.
  view.btnClaim = &vt::ButtonIn(root, "ClaimButton", {0, 0}, {1, 1});
  view.objNotCompleted = &MarkIn(root, "NotCompleted", {0, 0}, {1, 1}, "Chest");
  view.objNotCollected = &MarkIn(root, "NotCollected", {0, 0}, {1, 1}, "Open");
  view.objFinished = &MarkIn(root, "Finished", {0, 0}, {1, 1}, "Opened");
  return root;
}

// The one text `tab` becomes the object's name ("DailyTab"), the caption and the `Tab` value, so
// changing the caption here also changes the value the button carries.
HalvaneQuestPopupTabButton& TabIn(platform::GameObject& parent, const std::string& tab, glm::vec2 min, glm::vec2 max) {
  platform::Button& button = vt::ButtonIn(parent, tab + "Tab", min, max, tab);
  platform::GameObject& object = button.GetGameObject();
  auto& tabButton = object.AddComponent<HalvaneQuestPopupTabButton>();
  tabButton.Tab = tab;
  // Both marks are uncaptioned strips over the bottom tenth of the button, kept in opposite lists
  // for the selected and the unselected state.
  tabButton.activeObjects = {&MarkIn(object, "Selected", {0.0F, 0.0F}, {1.0F, 0.1F}, "")};
  tabButton.inactiveObjects = {&MarkIn(object, "Unselected", {0.0F, 0.0F}, {1.0F, 0.1F}, "")};
  return tabButton;
}

}  // namespace

// The panel is cut into bands from top to bottom: title from 0.92, tabs 0.84 to 0.91, chest 0.7 to
// 0.83, list 0.12 to 0.68, close button 0.01 to 0.1. They do not overlap, so enlarging one means
// shrinking a neighbour.
platform::GameObject& BuildQuestPopup() {
  // Neither template is a child of the popup. The popup keeps only pointers to them, so they have
  // to live as long as the popup uses them.
  const platform::GameObject& row = BuildListRow();
  platform::GameObject& chestItem = BuildChestItem();
  platform::GameObject& root = vt::ViewRoot("HalvaneQuestPopupView", kPopupAnimationSeconds, true);
  auto& view = root.AddComponent<HalvaneQuestPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.05F, 0.1F}, {0.95F, 0.9F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.92F}, {0.95F, 1.0F}, "Quests");
  view.TabButtons = {&TabIn(panel, "Daily", {0.05F, 0.84F}, {0.45F, 0.91F}),
                     &TabIn(panel, "Weekly", {0.55F, 0.84F}, {0.95F, 0.91F})};

  platform::GameObject& chestArea = vt::Area(panel, "Chest", {0.05F, 0.7F}, {0.95F, 0.83F});
  auto& chest = chestArea.AddComponent<HalvaneQuestChestView>();
  chest.itemViewContainer = &vt::Area(chestArea, "Items", {0.0F, 0.3F}, {1.0F, 1.0F}).GetTransform();
  chest.sld = &vt::SliderIn(chestArea, "Progress", {0.0F, 0.0F}, {1.0F, 0.25F});
  chest.itemTemplate = chestItem.GetComponent<HalvaneQuestChestItemView>();
  view.ChestView = &chest;

  platform::GameObject& listArea = vt::Area(panel, "Quests", {0.05F, 0.12F}, {0.95F, 0.68F});
  // Both corners lie on the top edge of the list area, so the content is as wide as the area and
  // starts with no height. With the pivot at the top left, added height extends downwards from
  // that edge.
  platform::GameObject& content = vt::Area(listArea, "Content", {0, 1}, {1, 1});
  platform::RectTransform& contentRect = vt::RectOf(content);
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({0, 0});
  listArea.AddComponent<platform::ScrollRect>().SetContent(&contentRect);
  auto& adapter = listArea.AddComponent<HalvaneQuestListItemAdapter>();
  adapter.Parameters().SetItemPrefab(&row);
  adapter.Parameters().SetDefaultItemSize(kRowHeight);
  auto& list = listArea.AddComponent<HalvaneQuestListView>();
  list.listItemAdapter = &adapter;
  view.ListView = &list;

  view.BtnClose = &vt::ButtonIn(panel, "CloseButton", {0.3F, 0.01F}, {0.7F, 0.1F}, "Close");
  return root;
}

// The popup part starts just above the root's top edge, at 1.0 to 1.12, and the destination lies
// inside it, at 0.86 to 0.98. On the 1000 by 1000 root both are 800 wide and 120 high, 140 units
// apart, so the two differ in height position only.
platform::GameObject& BuildQuestNotificationBanner() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>("HalvaneQuestNotificationView");
  vt::RectOf(root).SetSizeDelta({1000.0F, 1000.0F});
  // Components of the banner's parts first: it reads them when it wakes.
  platform::GameObject& popup = vt::Area(root, "Popup", {0.1F, 1.0F}, {0.9F, 1.12F});
  platform::GameObject& destination = vt::Area(root, "Destination", {0.1F, 0.86F}, {0.9F, 0.98F});
  platform::Button& button = vt::ButtonIn(popup, "Button", {0, 0}, {1, 1});
  platform::Text& name = vt::TextIn(popup, "Name", {0.2F, 0.5F}, {0.8F, 1.0F});
  platform::Slider& slider = vt::SliderIn(popup, "Progress", {0.2F, 0.1F}, {0.8F, 0.4F});
  platform::Image& icon = vt::ImageIn(popup, "RewardIcon", {0.0F, 0.0F}, {0.18F, 1.0F});
  icon.SetRaycastTarget(false);
  platform::Text& value = vt::TextIn(popup, "RewardValue", {0.82F, 0.0F}, {1.0F, 1.0F});
  platform::GameObject& normal = MarkIn(popup, "InProgress", {0.2F, 0.0F}, {0.8F, 0.1F}, "");
  platform::GameObject& completed = MarkIn(popup, "Completed", {0.2F, 0.0F}, {0.8F, 0.1F}, "Completed");
  auto& banner = root.AddComponent<HalvaneQuestNotificationView>();
  banner.btn = &button;
  banner.popup = &popup.GetTransform();
  banner.destination = &destination.GetTransform();
  banner.txtName = &name;
  banner.slider = &slider;
  banner.imgReward = &icon;
  banner.txtReward = &value;
  banner.normalObjects = {&normal};
  banner.completedObjects = {&completed};
  return root;
}

// The keys are checked one by one, so a builder already known under one key does not keep the
// other from being added. Each key equals the name its builder gives to the root object.
void RegisterQuestUIAssets(platform::AssetSystem& assets) {
  if (!assets.IsKnownKey("HalvaneQuestPopupView")) {
    assets.RegisterObjectBuilder("HalvaneQuestPopupView", []() -> platform::GameObject& { return BuildQuestPopup(); });
  }
  if (!assets.IsKnownKey("HalvaneQuestNotificationView")) {
    assets.RegisterObjectBuilder("HalvaneQuestNotificationView",
                                 []() -> platform::GameObject& { return BuildQuestNotificationBanner(); });
  }
}

}  // namespace halvane
