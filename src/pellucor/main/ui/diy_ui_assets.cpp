/*
 * Builds the view templates of the cooking screens in code and registers a builder for each under
 * its asset key. Each screen builder makes a root, adds the view component, then creates the
 * children and stores pointers to them in the view's fields, which is how the view reaches its
 * parts. Corner pairs are fractions of the parent, from bottom left to top right, unless a size is
 * set separately. Panels that belong to one phase of a screen start hidden and are handed to the
 * view as controllers.
 */
#include "pellucor/main/ui/diy_ui_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/screens/diy/diy_cat_eat_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_order_and_total_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_screen_presenter.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/assets/asset_system.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

namespace vt = corbelin::view_template;

namespace {

// Tied to the spacing in Star: the fifth star ends at 0.88 of the panel's width, while a sixth
// would run from 0.9 to 1.04 and stick out.
constexpr int kDiyStars = 5;
// Used both for the size of the item template and for the adapter's default item size, so that the
// list reckons with the size the items really have.
constexpr float kIngredientItemWidth = 220.0F;

void RegisterDiyUiOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  // The first registration of a key wins. Calling the registration again changes nothing, and an
  // asset already known under the key is kept.
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

// A panel that starts hidden and takes no input until it is enabled.
CanvasGroupController& HiddenPanel(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  auto& group = object.AddComponent<platform::CanvasGroup>();
  // All three settings are needed: with alpha 0 alone the unseen panel would still catch touches
  // meant for what lies under it.
  group.SetAlpha(0.0F);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  auto& controller = object.AddComponent<CanvasGroupController>();
  // The controller works on this group, so the link has to be made before the panel is handed out.
  controller.canvasGroup = &group;
  return controller;
}

void AddBackButton(platform::GameObject& root, DIYBackToHomeScreenView& view) {
  // Takes the shared base of the views, so one helper fills the header and the back button for
  // each of the three screens.
  AddSharedHeader(root, view);
  view.backBtn = &vt::ButtonIn(root, "BackButton", {0.03F, 0.9F}, {0.2F, 0.96F}, "Back");
}

// [SECTION] The cooking screen

platform::GameObject& StepMark(platform::GameObject& list) {
  // Parented to the list it is copied into, but inactive, so the template itself does not show up
  // as an extra mark.
  platform::GameObject& item = platform::GameObject::CreateTemplate<platform::RectTransform>("StepMark");
  vt::RectOf(item).SetParent(&list.GetTransform(), false);
  vt::RectOf(item).SetSizeDelta({90.0F, 90.0F});
  auto& view = item.AddComponent<StepProgressItemView>();
  // Both marks fill the same square; the view holds them as a pair to switch between.
  view.enableObj = &vt::TextIn(item, "Done", {0, 0}, {1, 1}, "[x]").GetGameObject();
  view.disableObj = &vt::TextIn(item, "ToDo", {0, 0}, {1, 1}, "[ ]").GetGameObject();
  item.SetActive(false);
  return item;
}

platform::GameObject& IngredientItem(platform::GameObject& list) {
  platform::GameObject& item = platform::GameObject::CreateTemplate<platform::RectTransform>("Ingredient");
  vt::RectOf(item).SetParent(&list.GetTransform(), false);
  vt::RectOf(item).SetSizeDelta({0.0F, kIngredientItemWidth});
  auto& view = item.AddComponent<DIYItemView>();
  view.button = &vt::ButtonIn(item, "IngredientButton", {0.05F, 0.05F}, {0.95F, 0.95F});
  // Both corners are the same point, so the area has no extent of its own and the picture's size
  // must come from elsewhere. It lets touches through to the button behind it.
  platform::Image& picture = vt::ImageIn(item, "Picture", {0.5F, 0.55F}, {0.5F, 0.55F});
  picture.SetRaycastTarget(false);
  view.itemImg = &picture;
  view.adsIcon = &vt::TextIn(item, "AdBadge", {0.55F, 0.75F}, {0.95F, 0.95F}, "AD").GetGameObject();
  view.rightItem = &vt::TextIn(item, "Ordered", {0.05F, 0.05F}, {0.95F, 0.25F}, "Ordered").GetGameObject();
  item.SetActive(false);
  return item;
}

// From the bottom up, the ingredient panel takes 0 to 0.24 of the height, the pour and mix panels
// 0.25 to 0.8, the bar 0.825 to 0.85 and the step marks 0.86 to 0.91. Keep these bands apart when
// moving one of them.
platform::GameObject& BuildDIYScreen() {
  platform::GameObject& root = vt::ViewRoot("DIYScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<DIYScreenView>();
  AddBackButton(root, view);

  // Between the header and the bar.
  platform::GameObject& marks = vt::Area(root, "StepMarks", {0.3F, 0.86F}, {0.75F, 0.91F});
  auto& row = marks.AddComponent<platform::HorizontalLayoutGroup>();
  row.SetSpacing(20.0F);
  auto& adapter = marks.AddComponent<StepProgressAdapter>();
  // The row is its own viewport: layout, adapter and copied marks all sit on or under this one
  // object.
  adapter.viewport = &marks.GetTransform();
  adapter.itemTemplate = StepMark(marks).GetComponent<StepProgressItemView>();
  view.stepProgressAdapter = &adapter;

  platform::GameObject& bar = vt::Area(root, "ProgressBar", {0.1F, 0.825F}, {0.9F, 0.85F});
  vt::PictureIn(bar, "Background", {0, 0}, {1, 1}, "bar_frame", false);
  platform::Image& fill = vt::PictureIn(bar, "Fill", {0, 0}, {1, 1}, "bar_fill_progress", false);
  // The bar starts empty; the view moves it through the fill amount, not through the size of the
  // picture.
  fill.SetFillAmount(0.0F);
  view.fillSlider = &fill;

  CanvasGroupController& select = HiddenPanel(root, "SelectPanel", {0.0F, 0.0F}, {1.0F, 0.24F});
  view.selectIngredientCanvas = &select;
  // Nested in the select panel with a canvas group of its own, so the ingredients can be hidden
  // while the panel around them stays. To be seen they need both groups shown.
  CanvasGroupController& bottom = HiddenPanel(select.GetGameObject(), "Ingredients", {0.0F, 0.0F}, {1.0F, 1.0F});
  view.bottomCanvasGroup = &bottom;
  platform::GameObject& list = vt::Area(bottom.GetGameObject(), "IngredientList", {0.02F, 0.05F}, {0.98F, 0.95F});
  platform::GameObject& content = vt::Area(list, "Content", {0.0F, 1.0F}, {1.0F, 1.0F});
  // With the pivot in the top left corner, that corner stays put when the content's size changes.
  vt::RectOf(content).SetPivot({0.0F, 1.0F});
  list.AddComponent<platform::ScrollRect>().SetContent(&vt::RectOf(content));
  auto& items = list.AddComponent<DIYItemAdapter>();
  items.Parameters().SetItemPrefab(&IngredientItem(list));
  items.Parameters().SetDefaultItemSize(kIngredientItemWidth);
  view.diyItemAdapter = &items;

  // Covers exactly the same area as the mix panel below. Both start hidden, and only one at a time
  // should take input, or the later one would catch the other's drags.
  CanvasGroupController& pour = HiddenPanel(root, "PourPanel", {0.0F, 0.25F}, {1.0F, 0.8F});
  view.pourIngredientCanvas = &pour;
  // The areas only feel the finger: nothing of them is seen.
  platform::Image& pourArea = vt::ImageIn(pour.GetGameObject(), "PourArea", {0, 0}, {1, 1});
  // Made invisible by colour instead of being disabled, because the image has to stay a raycast
  // target for the event trigger on its object.
  pourArea.SetColor({1.0F, 1.0F, 1.0F, 0.0F});
  view.pourEventTrigger = &pourArea.GetGameObject().AddComponent<platform::EventTrigger>();
  view.dragTutObj = &vt::TextIn(pour.GetGameObject(), "DragHint", {0.2F, 0.4F}, {0.8F, 0.6F}, "Drag to pour").GetGameObject();

  CanvasGroupController& mix = HiddenPanel(root, "MixPanel", {0.0F, 0.25F}, {1.0F, 0.8F});
  view.mixIngredientCanvas = &mix;
  platform::Image& mixArea = vt::ImageIn(mix.GetGameObject(), "MixArea", {0, 0}, {1, 1});
  mixArea.SetColor({1.0F, 1.0F, 1.0F, 0.0F});
  view.mixEventTrigger = &mixArea.GetGameObject().AddComponent<platform::EventTrigger>();
  view.rotateTutObj = &vt::TextIn(mix.GetGameObject(), "StirHint", {0.2F, 0.4F}, {0.8F, 0.6F}, "Drag to stir").GetGameObject();
  return root;
}

// [SECTION] The order, result and eat screens

platform::GameObject& Star(platform::GameObject& parent, int index) {
  // Each star is 0.14 wide with a gap of 0.02. Index 0 covers 0.1 to 0.24, index 2 covers 0.42 to
  // 0.56.
  const float left = 0.1F + 0.16F * static_cast<float>(index);
  platform::GameObject& object = vt::Area(parent, "Star" + std::to_string(index + 1), {left, 0.0F}, {left + 0.14F, 1.0F});
  auto& item = object.AddComponent<StarItem>();
  vt::PictureIn(object, "Unlit", {0, 0}, {1, 1}, "star_off");
  // Created after the unlit picture and so drawn over it; hiding this object alone makes the star
  // look unlit.
  item.star = &vt::PictureIn(object, "Lit", {0, 0}, {1, 1}, "star_on").GetGameObject();
  return object;
}

platform::GameObject& BuildOrderAndTotalScreen() {
  platform::GameObject& root = vt::ViewRoot("DIYOrderAndTotalScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<DIYOrderAndTotalScreenView>();
  AddBackButton(root, view);

  platform::GameObject& bubble = vt::Area(root, "OrderBubble", {0.5F, 0.5F}, {0.5F, 0.5F});
  // The anchors meet in the centre of the screen, so this is the bubble's full size and does not
  // follow the screen's size.
  vt::RectOf(bubble).SetSizeDelta({360.0F, 180.0F});
  auto& bubbleGroup = bubble.AddComponent<platform::CanvasGroup>();
  vt::PictureIn(bubble, "Background", {0, 0}, {1, 1}, "diy_order_bubble", false);
  platform::GameObject& pictures = vt::Area(bubble, "Pictures", {0.05F, 0.05F}, {0.95F, 0.95F});
  pictures.AddComponent<platform::HorizontalLayoutGroup>().SetSpacing(10.0F);
  platform::Image& pictureTemplate = vt::ImageIn(pictures, "Ingredient", {0, 0}, {0, 0});
  pictureTemplate.SetRaycastTarget(false);
  // Only a pattern for the order's pictures; being inactive it takes no place in the row.
  pictureTemplate.GetGameObject().SetActive(false);
  auto& order = bubble.AddComponent<DIYOrderItem>();
  order.parentItem = &vt::RectOf(pictures);
  order.imageTemplate = &pictureTemplate;
  order.canvasGroup = &bubbleGroup;
  view.orderItem = &order;

  CanvasGroupController& start = HiddenPanel(root, "StartPanel", {0.25F, 0.08F}, {0.75F, 0.16F});
  view.startOrderCanvasGroupController = &start;
  view.startOrderBtn = &vt::ButtonIn(start.GetGameObject(), "StartButton", {0, 0}, {1, 1}, "Cook it");

  CanvasGroupController& total = HiddenPanel(root, "TotalPanel", {0.1F, 0.7F}, {0.9F, 0.8F});
  view.totalCanvasGroupController = &total;
  // Filled from left to right, so position i in the list is the star with index i.
  for (int i = 0; i < kDiyStars; ++i) view.listStar.emplace_back(Star(total.GetGameObject(), i).GetComponent<StarItem>());
  view.heartFxPosition = &vt::Area(total.GetGameObject(), "HeartFx", {0.5F, 0.5F}, {0.5F, 0.5F}).GetTransform();

  CanvasGroupController& reward = HiddenPanel(root, "RewardPanel", {0.1F, 0.56F}, {0.9F, 0.68F});
  view.rewardCanvasGroupController = &reward;
  view.rewardBonusTxt = &vt::TextIn(reward.GetGameObject(), "Coins", {0.0F, 0.0F}, {0.45F, 1.0F});
  // Put together by hand because the view needs an ads button here, not the plain button that
  // ButtonIn makes. The label takes no raycasts and leaves them to the background.
  platform::GameObject& rewardObject = vt::Area(reward.GetGameObject(), "RewardButton", {0.5F, 0.0F}, {1.0F, 1.0F});
  vt::ImageIn(rewardObject, "Background", {0, 0}, {1, 1});
  auto& rewardButton = rewardObject.AddComponent<halvane::HalvaneAdsButton>();
  vt::TextIn(rewardObject, "Label", {0, 0}, {1, 1}, "x2 for an ad").SetRaycastTarget(false);
  view.rewardBtn = &rewardButton;
  // An area without extent: it only marks the point from which the coins start to fly.
  view.currencyAddPosition = &vt::RectOf(vt::Area(reward.GetGameObject(), "CoinStart", {0.2F, 0.5F}, {0.2F, 0.5F}));

  // Where "Cook it" was: clear of the cat's bubble in the middle.
  CanvasGroupController& next = HiddenPanel(root, "ContinuePanel", {0.25F, 0.08F}, {0.75F, 0.16F});
  view.continueCanvasGroupController = &next;
  view.continueBtn = &vt::ButtonIn(next.GetGameObject(), "ContinueButton", {0, 0}, {1, 1}, "Continue");
  return root;
}

platform::GameObject& BuildCatEatScreen() {
  platform::GameObject& root = vt::ViewRoot("DIYCatEatScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<DIYCatEatScreenView>();
  AddBackButton(root, view);
  view.catEatBtn = &vt::ButtonIn(root, "EatButton", {0.25F, 0.1F}, {0.75F, 0.18F}, "Let the cat eat");
  return root;
}

// The hearts over a dish's result, an effect of the UI overlay.
platform::GameObject& Hearts() {
  // The effect's id serves both as the object's name and as the key it is registered under, so the
  // two cannot drift apart.
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(std::string(VfxId::Heart));
  root.AddComponent<platform::UIParticle>().Main().duration = 1.0;
  return root;
}

}  // namespace

// The view keys are the same strings the builders give their roots. A renamed view has to change
// in both places, and wherever the key is asked for.
void RegisterDIYUIAssets(platform::AssetSystem& assets) {
  RegisterDiyUiOnce(assets, std::string(VfxId::Heart), &Hearts);
  RegisterDiyUiOnce(assets, "DIYScreenView", &BuildDIYScreen);
  RegisterDiyUiOnce(assets, "DIYOrderAndTotalScreenView", &BuildOrderAndTotalScreen);
  RegisterDiyUiOnce(assets, "DIYCatEatScreenView", &BuildCatEatScreen);
}

}  // namespace pellucor
