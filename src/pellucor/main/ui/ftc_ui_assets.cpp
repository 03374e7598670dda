/*
 * Builds the view templates of the cat feeding screens, the shop, the fridge and the question and
 * rating popups, and registers a builder for each by key. A builder creates a root, adds the view
 * component and then stores each child it makes in a field of that view; texts left blank are for
 * later code to fill. List screens also make a row or cell template and give it to an adapter.
 * Besides views, a confetti effect and one sprite model per shipped food are registered, the
 * latter from ids read out of a data table.
 */
#include "pellucor/main/ui/ftc_ui_assets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/gameplay/ftc/cat/food_skin_manager.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/popups/questions/question_get_coin_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_popup_view.h"
#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/yes_or_no_question_popup_presenter.h"
#include "pellucor/main/ui/popups/rating/store_rating_popup_presenter.h"
#include "pellucor/main/ui/progress/check_point_item.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/screens/food_inventory/ftc_inventory_screen_presenter.h"
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"
#include "pellucor/blueprints/stackable_item_data_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/assets/asset_system.h"
#include "platform/particles/particle_system.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace pellucor {

namespace vt = corbelin::view_template;

namespace {

// Registered beside the models of the shipped foods, though it does not come from their table.
constexpr std::string_view kFoodPackModel = "model_food_pack";
// Tied to the layout in the rating popup: the fifth star ends at 0.93 of the panel's width, a
// sixth would end at 1.11, outside it.
constexpr int kFtcStars = 5;
constexpr double kConfettiSeconds = 1.0;
// Height of the answer template and also the adapter's default item size; the list's own height is
// a multiple of it.
constexpr float kAnswerHeight = 140.0F;
// The list is 4 x 140 = 560 high. A fifth answer would lie outside this and be reached by
// scrolling.
constexpr float kShownAnswers = 4.0F;
// Sets the row template, the adapter's default item size and, times the rows shown, the height of
// the list: 8 x 160 = 1280.
constexpr float kShopRowHeight = 160.0F;
// Every food of the shipped tables is in view at once.
constexpr float kShownShopRows = 8.0F;

// Declared ahead of its definition because the shop row template further up uses it too.
halvane::HalvaneAdsButton& FtcAdsButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                       glm::vec2 max, const std::string& label);

void RegisterFtcUiOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  // Keeps the first builder of a key. Besides repeated calls this covers a food id that would lead
  // to a key already taken.
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

platform::GameObject& Panel(platform::GameObject& root, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& panel = vt::Area(root, "Panel", min, max);
  // An image without a sprite of its own choosing serves as the backdrop of the popup's contents.
  panel.AddComponent<platform::Image>();
  return panel;
}

UISliderItem& StatBar(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  auto& bar = object.AddComponent<UISliderItem>();
  bar.bgImg = &vt::PictureIn(object, "Background", {0, 0}, {1, 1}, "bar_frame", false);
  // Both states get the same frame picture, so the frame looks alike whichever of the two the bar
  // picks.
  bar.bgHigherSprite = vt::PlainSprite("bar_frame");
  bar.bgLowerSprite = vt::PlainSprite("bar_frame");
  platform::GameObject& sliderObject = vt::Area(object, "Slider", {0, 0}, {1, 1});
  vt::PictureIn(sliderObject, "Fill", {0, 0}, {1, 1}, "bar_fill_progress", false);
  auto& slider = sliderObject.AddComponent<platform::Slider>();
  // The slider counts in fractions: a value of 25 out of 100 has to be passed as 0.25.
  slider.SetRange(0.0F, 1.0F);
  bar.slider = &slider;
  return bar;
}

// The food card and the "No food left" text take the same place between the two arrow buttons, so
// only one of them should be shown at a time.
UIFoodPanelView& FoodPanel(platform::GameObject& parent) {
  platform::GameObject& object = vt::Area(parent, "FoodPanel", {0.0F, 0.0F}, {1.0F, 0.22F});
  auto& panel = object.AddComponent<UIFoodPanelView>();
  panel.prevButton = &vt::ButtonIn(object, "PrevButton", {0.02F, 0.35F}, {0.14F, 0.75F}, "<");
  panel.nextButton = &vt::ButtonIn(object, "NextButton", {0.46F, 0.35F}, {0.58F, 0.75F}, ">");
  panel.inventoryButton = &vt::ButtonIn(object, "InventoryButton", {0.62F, 0.55F}, {0.98F, 0.9F}, "Fridge");
  panel.shopButton = &vt::ButtonIn(object, "ShopButton", {0.62F, 0.1F}, {0.98F, 0.45F}, "Food shop");
  panel.buyFoodPackButton = &vt::ButtonIn(object, "FoodPackButton", {0.16F, 0.02F}, {0.44F, 0.2F}, "Free food");
  panel.emptyItemObj = &vt::TextIn(object, "NoFood", {0.16F, 0.25F}, {0.44F, 0.9F}, "No food left").GetGameObject();
  platform::GameObject& cardObject = vt::Area(object, "FoodCard", {0.16F, 0.25F}, {0.44F, 0.9F});
  auto& card = cardObject.AddComponent<UIFoodItem>();
  card.itemImg = &vt::ImageIn(cardObject, "Picture", {0.1F, 0.25F}, {0.9F, 0.95F});
  card.itemAmount = &vt::TextIn(cardObject, "Amount", {0.6F, 0.0F}, {1.0F, 0.25F});
  // Sits on the picture, so a drag begins on the food itself and not on the rest of the card. The
  // picture has to exist first, as its object is reached through the field.
  card.eventTrigger = &card.itemImg->GetGameObject().AddComponent<platform::EventTrigger>();
  card.dragItemImg = &vt::ImageIn(cardObject, "DragPicture", {0.1F, 0.25F}, {0.9F, 0.95F});
  // Lies exactly over the picture above. If it took raycasts, it would catch the touch meant for
  // the event trigger there and hide whatever is under the finger during a drag.
  card.dragItemImg->SetRaycastTarget(false);
  card.tutorialObj = &vt::Area(cardObject, "Hand", {0.4F, 0.4F}, {0.6F, 0.6F}).GetTransform();
  panel.uiFoodItemView = &card;
  return panel;
}

platform::GameObject& BuildFeedTheCatScreen() {
  platform::GameObject& root = vt::ViewRoot("FeedTheCatScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<FeedTheCatScreenView>();
  AddLifeStatHeader(root, view);
  // The two bars share a line, each 0.43 of the screen's width with a gap of 0.04 between them.
  view.starveSlider = &StatBar(root, "HungerBar", {0.05F, 0.72F}, {0.48F, 0.76F});
  view.dirtySlider = &StatBar(root, "CleanBar", {0.52F, 0.72F}, {0.95F, 0.76F});
  view.uiFoodPanelView = &FoodPanel(root);
  return root;
}

// Common frame of the shop and the fridge: title, back button and coin counter. TView must have
// the fields backButton and currencyView. The key also names the root, and viewOut receives the
// new view so that the caller can wire its own list.
template <class TView>
platform::GameObject& BuildFoodScreenBase(const std::string& key, const std::string& title, TView*& viewOut) {
  platform::GameObject& root = vt::ViewRoot(key, kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<TView>();
  vt::TextIn(root, "Title", {0.1F, 0.85F}, {0.9F, 0.95F}, title);
  view.backButton = &vt::ButtonIn(root, "BackButton", {0.05F, 0.05F}, {0.35F, 0.12F}, "Back");
  platform::GameObject& coins = vt::Area(root, "Coins", {0.65F, 0.95F}, {0.98F, 1.0F});
  view.currencyView = &AddCurrencyView(coins);
  // Set on the only path through the function, so callers may use the pointer without a check once
  // the call has returned.
  viewOut = &view;
  return root;
}

// A food of the shop: picture, name, value, and the locked or buyable
// layout. A template of its own, so that every row copies it afresh.
platform::GameObject& ShopItemTemplate() {
  platform::GameObject& item = platform::GameObject::CreateTemplate<platform::RectTransform>("ShopItem");
  vt::RectOf(item).SetSizeDelta({960.0F, kShopRowHeight});
  auto& view = item.AddComponent<ShopItemView>();
  view.itemImg = &vt::ImageIn(item, "Picture", {0.02F, 0.1F}, {0.2F, 0.9F});
  view.itemNameText = &vt::TextIn(item, "Name", {0.22F, 0.5F}, {0.6F, 0.95F});
  view.itemValueText = &vt::TextIn(item, "Value", {0.22F, 0.05F}, {0.6F, 0.5F});
  // The locked and the buyable layout cover the same right part of the row; the view switches
  // whole objects and leaves the single buttons alone.
  platform::GameObject& locked = vt::Area(item, "Locked", {0.62F, 0.05F}, {0.98F, 0.95F});
  view.unlockObj = &locked;
  view.adsUnlockButton = &FtcAdsButtonIn(locked, "UnlockButton", {0, 0}, {1, 1}, "");
  // Covers the top 0.3 of the locked area, which begins at 0.05 + 0.7 x 0.9 = 0.68 of the row. The
  // button text ends at 0.6, so the two do not run into each other.
  view.progressionLock = &vt::TextIn(locked, "AgeLock", {0, 0.7F}, {1, 1}, "Locked").GetGameObject();
  platform::GameObject& buyable = vt::Area(item, "Buyable", {0.62F, 0.05F}, {0.98F, 0.95F});
  view.buyObj = &buyable;
  view.buyButton = &vt::ButtonIn(buyable, "BuyButton", {0, 0}, {1, 1});
  // Fills the same area as the buy button and lies over it, so the two are alternatives for one
  // food.
  view.adsButton = &FtcAdsButtonIn(buyable, "AdsButton", {0, 0}, {1, 1}, "AD");
  view.textOnButton = &vt::TextIn(item, "ButtonText", {0.62F, 0.05F}, {0.98F, 0.6F});
  // Belongs to the row, not to a layout, and is created last, so it lies over whichever button is
  // shown. Without this line it would take the touch from that button.
  view.textOnButton->SetRaycastTarget(false);
  return item;
}

platform::GameObject& BuildFtcShopScreen() {
  FtcShopScreenView* view = nullptr;
  platform::GameObject& root = BuildFoodScreenBase<FtcShopScreenView>("FtcShopScreenView", "Food shop", view);
  platform::GameObject& list = vt::Area(root, "Foods", {0.5F, 0.15F}, {0.5F, 0.15F});
  vt::RectOf(list).SetPivot({0.5F, 0.0F});
  // The width equals that of a row. With the pivot at the bottom centre, the list stands on its
  // anchor at 0.15 of the screen and reaches up from there.
  vt::RectOf(list).SetSizeDelta({960.0F, kShopRowHeight * kShownShopRows});
  platform::GameObject& content = vt::Area(list, "Content", {0.0F, 1.0F}, {1.0F, 1.0F});
  // Pivoted at the top left and tied to the top edge, so the content grows downwards as rows are
  // added.
  vt::RectOf(content).SetPivot({0.0F, 1.0F});
  list.AddComponent<platform::ScrollRect>().SetContent(&vt::RectOf(content));
  auto& adapter = list.AddComponent<ShopItemAdapter>();
  // The template is not a child of the list and is left active, unlike the answer template of the
  // question popup.
  adapter.Parameters().SetItemPrefab(&ShopItemTemplate());
  adapter.Parameters().SetDefaultItemSize(kShopRowHeight);
  view->shopItemAdapter = &adapter;
  return root;
}

// A cell of the fridge: a food with its amount, or the way to the shop.
platform::GameObject& InventoryCellTemplate() {
  platform::GameObject& cell = platform::GameObject::CreateTemplate<platform::RectTransform>("InventoryItemView");
  vt::RectOf(cell).SetSizeDelta({300, 300});
  auto& view = cell.AddComponent<InventoryItemView>();
  // One button covers the whole cell for both of its uses. The food and the way to the shop are
  // children of it, and what a press means depends on which of them the cell stands for.
  view.selectButton = &vt::ButtonIn(cell, "SelectButton", {0, 0}, {1, 1});
  platform::GameObject& food = vt::Area(view.selectButton->GetGameObject(), "Food", {0, 0}, {1, 1});
  view.itemObj = &food;
  view.itemImg = &vt::ImageIn(food, "Picture", {0.15F, 0.3F}, {0.85F, 0.95F});
  // The picture and all texts of the cell let raycasts through, so that a press anywhere in it
  // reaches the button.
  view.itemImg->SetRaycastTarget(false);
  view.itemNameText = &vt::TextIn(food, "Name", {0.0F, 0.0F}, {0.7F, 0.28F});
  view.itemNameText->SetRaycastTarget(false);
  view.itemAmountText = &vt::TextIn(food, "Amount", {0.7F, 0.0F}, {1.0F, 0.28F});
  view.itemAmountText->SetRaycastTarget(false);
  platform::Text& shop = vt::TextIn(view.selectButton->GetGameObject(), "ToShop", {0, 0}, {1, 1}, "+ Food shop");
  shop.SetRaycastTarget(false);
  // Takes the same space as the food, so a cell should show one of the two and never both.
  view.emptyItemObj = &shop.GetGameObject();
  return cell;
}

platform::GameObject& BuildFtcInventoryScreen() {
  FtcInventoryScreenView* view = nullptr;
  platform::GameObject& root = BuildFoodScreenBase<FtcInventoryScreenView>("FtcInventoryScreenView", "Fridge", view);
  platform::GameObject& list = vt::Area(root, "Grid", {0.05F, 0.15F}, {0.95F, 0.83F});
  platform::GameObject& content = vt::Area(list, "Content", {0, 1}, {1, 1});
  auto& contentRect = vt::RectOf(content);
  contentRect.SetPivot({0, 1});
  // No extra size on top of the anchors: the content starts as wide as the list and without any
  // height.
  contentRect.SetSizeDelta({0, 0});
  list.AddComponent<platform::ScrollRect>().SetContent(&contentRect);
  auto& grid = list.AddComponent<InventoryAdapter>();
  grid.Parameters().SetCellPrefab(&InventoryCellTemplate());
  // Seven cells, for example, take three lines of 3, 3 and 1.
  grid.Parameters().SetCellsPerLine(3);
  view->inventoryAdapter = &grid;
  return root;
}

// The answer template, kept inactive below the list.
platform::GameObject& AnswerItem(platform::GameObject& list) {
  platform::GameObject& item = platform::GameObject::CreateTemplate<platform::RectTransform>("Answer");
  vt::RectOf(item).SetParent(&list.GetTransform(), false);
  // The first number is left at zero; only the height is fixed here, to the value the adapter
  // reckons with.
  vt::RectOf(item).SetSizeDelta({0, kAnswerHeight});
  auto& view = item.AddComponent<QuestionItemView>();
  // The margins of 0.05 leave a button of 126 in a row of 140, so neighbouring answers stand 14
  // apart even if the adapter adds no spacing.
  platform::Button& button = vt::ButtonIn(item, "AnswerButton", {0.0F, 0.05F}, {1.0F, 0.95F});
  // The answer finds the button on its own object.
  auto& answer = button.GetGameObject().AddComponent<AnswerButton>();
  view.answerButton = &answer;
  view.text = &vt::TextIn(button.GetGameObject(), "Text", {0.05F, 0.0F}, {0.95F, 1.0F});
  view.text->SetRaycastTarget(false);
  // Keeps the pattern out of sight, as it stays a child of the list beside its copies.
  item.SetActive(false);
  return item;
}

platform::GameObject& BuildQuestionPopup() {
  // The popups here pass true as the last argument, the screens false. A new view should follow
  // its own kind.
  platform::GameObject& root = vt::ViewRoot("QuestionPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<QuestionPopupView>();
  platform::GameObject& panel = Panel(root, {0.08F, 0.2F}, {0.92F, 0.8F});
  auto& progress = vt::Area(panel, "Progress", {0.35F, 0.88F}, {0.65F, 0.97F}).AddComponent<TextProgressUIItemView>();
  // The text sits on a child, so the progress component and the area around it can be moved as
  // one.
  progress.text = &vt::TextIn(progress.GetGameObject(), "Text", {0, 0}, {1, 1});
  view.textProgressUIItemView = &progress;
  view.title = &vt::TextIn(panel, "Question", {0.05F, 0.65F}, {0.95F, 0.86F});
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.86F, 0.88F}, {0.98F, 0.98F}, "X");
  platform::GameObject& list = vt::Area(panel, "Answers", {0.5F, 0.05F}, {0.5F, 0.05F});
  // A fixed size, so that every answer of a question is in view.
  vt::RectOf(list).SetPivot({0.5F, 0.0F});
  vt::RectOf(list).SetSizeDelta({900.0F, kAnswerHeight * kShownAnswers});
  platform::GameObject& content = vt::Area(list, "Content", {0.0F, 1.0F}, {1.0F, 1.0F});
  vt::RectOf(content).SetPivot({0.0F, 1.0F});
  list.AddComponent<platform::ScrollRect>().SetContent(&vt::RectOf(content));
  auto& adapter = list.AddComponent<QuestionListAdapter>();
  // The template is made only now because it needs the list as its parent.
  adapter.Parameters().SetItemPrefab(&AnswerItem(list));
  adapter.Parameters().SetDefaultItemSize(kAnswerHeight);
  view.questionListAdapter = &adapter;
  return root;
}

platform::GameObject& BuildYesOrNoQuestionPopup() {
  platform::GameObject& root = vt::ViewRoot("YesOrNoQuestionPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<YesOrNoQuestionPopupView>();
  platform::GameObject& panel = Panel(root, {0.08F, 0.25F}, {0.92F, 0.75F});
  auto& progress =
      vt::Area(panel, "Progress", {0.3F, 0.86F}, {0.7F, 0.96F}).AddComponent<CheckPointProgressUIItemView>();
  platform::GameObject& mark = vt::Area(progress.GetGameObject(), "Mark", {0.45F, 0.0F}, {0.55F, 1.0F});
  auto& item = mark.AddComponent<CheckPointItem>();
  item.activeObj = &vt::TextIn(mark, "Lit", {0, 0}, {1, 1}, "*").GetGameObject();
  item.deActiveObj = &vt::TextIn(mark, "Dark", {0, 0}, {1, 1}, "o").GetGameObject();
  // The mark is a pattern to be copied, so it must not be seen itself.
  mark.SetActive(false);
  progress.checkPointItemTemplate = &item;
  progress.itemSpace = glm::vec2(60.0F, 0.0F);
  view.checkPointProgressUIItemView = &progress;
  view.title = &vt::TextIn(panel, "Question", {0.05F, 0.5F}, {0.95F, 0.84F});
  view.yesButton = &vt::ButtonIn(panel, "YesButton", {0.1F, 0.08F}, {0.45F, 0.3F}, "Yes");
  view.noButton = &vt::ButtonIn(panel, "NoButton", {0.55F, 0.08F}, {0.9F, 0.3F}, "No");
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.86F, 0.88F}, {0.98F, 0.98F}, "X");
  // Both verdicts take the same place under the question, so at most one of them should be active.
  view.correctObj = &vt::TextIn(panel, "Correct", {0.3F, 0.32F}, {0.7F, 0.48F}, "Right!").GetGameObject();
  view.incorrectObj = &vt::TextIn(panel, "Incorrect", {0.3F, 0.32F}, {0.7F, 0.48F}, "Not quite").GetGameObject();
  return root;
}

halvane::HalvaneAdsButton& FtcAdsButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                       glm::vec2 max, const std::string& label) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  // Gives the button's own object a graphic over its whole area, since the label beneath takes no
  // raycasts.
  object.AddComponent<platform::Image>();
  vt::TextIn(object, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
  return object.AddComponent<halvane::HalvaneAdsButton>();
}

platform::GameObject& BuildQuestionGetCoinPopup() {
  platform::GameObject& root = vt::ViewRoot("QuestionGetCoinPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<QuestionGetCoinPopupView>();
  platform::GameObject& panel = Panel(root, {0.1F, 0.3F}, {0.9F, 0.7F});
  // Title, result and coins are created blank, as they depend on how the questions went; only the
  // button labels are fixed.
  view.titleText = &vt::TextIn(panel, "Title", {0.05F, 0.7F}, {0.95F, 0.95F});
  view.resultText = &vt::TextIn(panel, "Result", {0.3F, 0.5F}, {0.7F, 0.68F});
  view.coinText = &vt::TextIn(panel, "Coins", {0.3F, 0.32F}, {0.7F, 0.48F});
  view.tryAgainAdsButton = &FtcAdsButtonIn(panel, "TryAgainButton", {0.05F, 0.05F}, {0.45F, 0.25F}, "Try again");
  view.getCoinButton = &vt::ButtonIn(panel, "GetCoinButton", {0.55F, 0.05F}, {0.95F, 0.25F}, "Take coins");
  return root;
}

platform::GameObject& BuildQuestionResultBlurPopup() {
  platform::GameObject& root = vt::ViewRoot("QuestionResultBlurPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<QuestionResultBlurPopupView>();
  platform::GameObject& panel = Panel(root, {0.1F, 0.3F}, {0.9F, 0.7F});
  view.titleText = &vt::TextIn(panel, "Title", {0.05F, 0.75F}, {0.95F, 0.95F});
  view.contentText = &vt::TextIn(panel, "Content", {0.05F, 0.3F}, {0.95F, 0.72F});
  // Has the same corners as the content and is created after it, so it covers the answer exactly.
  // Moving one means moving the other. Hiding this object reveals the text, which is there all
  // along.
  platform::Image& blur = vt::PictureIn(panel, "Blur", {0.05F, 0.3F}, {0.95F, 0.72F}, "question_blur", false);
  view.blurObj = &blur.GetGameObject();
  view.adsButton = &FtcAdsButtonIn(panel, "RemoveBlurButton", {0.05F, 0.05F}, {0.45F, 0.25F}, "Reveal");
  view.okButton = &vt::ButtonIn(panel, "OkButton", {0.3F, 0.05F}, {0.7F, 0.25F}, "OK");
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.86F, 0.86F}, {0.98F, 0.98F}, "X");
  return root;
}

platform::GameObject& BuildStoreRatingPopup() {
  platform::GameObject& root = vt::ViewRoot("StoreRatingPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<StoreRatingPopupView>();
  platform::GameObject& panel = Panel(root, {0.1F, 0.3F}, {0.9F, 0.7F});
  vt::TextIn(panel, "Title", {0.05F, 0.75F}, {0.95F, 0.95F}, "Do you like the game?");
  for (int i = 0; i < kFtcStars; ++i) {
    // Stars are 0.16 wide with a gap of 0.02. The first covers 0.05 to 0.21, the third 0.41 to
    // 0.57.
    const float left = 0.05F + 0.18F * static_cast<float>(i);
    // An unlit star, lit over it when chosen.
    platform::Button& button = vt::ButtonIn(panel, "Star" + std::to_string(i + 1), {left, 0.4F}, {left + 0.16F, 0.65F});
    // Relies on ButtonIn placing an image on the button's own object; the pointer is used without
    // a check. That image becomes the unlit star, so no extra picture is needed.
    auto& unlit = *button.GetGameObject().GetComponent<platform::Image>();
    unlit.SetSprite(vt::PlainSprite("star_off"));
    unlit.SetPreserveAspect(true);
    auto& star = button.GetGameObject().AddComponent<RatingStarButton>();
    star.button = &button;
    star.activeStar = &vt::PictureIn(button.GetGameObject(), "Lit", {0, 0}, {1, 1}, "star_on").GetGameObject();
    // Added from left to right, so index 0 is one star and index 4 is five.
    view.ratingStarButtons.emplace_back(&star);
  }
  view.rateButton = &vt::ButtonIn(panel, "RateButton", {0.3F, 0.05F}, {0.7F, 0.25F}, "Rate");
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.86F, 0.86F}, {0.98F, 0.98F}, "X");
  return root;
}

// A food in the bowl: its picture, dressed in the level's food texture.
platform::GameObject& FoodModel(const std::string& key) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(key);
  auto& renderer = root.AddComponent<platform::SpriteRenderer>();
  // Each build gets a new material named after the key, so changing the texture of one food's
  // material leaves the other foods alone.
  renderer.SetSharedMaterial(std::make_shared<platform::Material>(key));
  // The skin manager is given the renderer directly and has to be on the model for the food to be
  // dressed.
  root.AddComponent<FoodSkinManager>().renderer = &renderer;
  return root;
}

// The confetti over the screen when the cat has eaten from a full bowl.
platform::GameObject& Confetti() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(std::string(VfxId::Confetti));
  // Set on the template, so each copy of the effect starts with this duration.
  root.AddComponent<platform::UIParticle>().Main().duration = kConfettiSeconds;
  return root;
}

// The food ids of the shipped stackable-item table.
std::vector<std::string> ShippedFoodIds() {
  std::vector<std::string> ids;
  // The path is put together from the blueprint's own data path, so a renamed table is followed
  // here without a change.
  const std::optional<std::string> text = platform::Resources::ReadText(
      "BlueprintData/" + std::string(StackableItemDataBlueprint::kBlueprintReader.DataPath) + ".csv");
  // A missing table leads to no food models, but the food pack model and the views are still
  // registered.
  if (!text) return ids;
  try {
    StackableItemDataBlueprint table;
    table.DeserializeFromCsv(*text);
    // Ids are collected only after the whole table has been read, so an error while reading leaves
    // the list empty instead of half filled.
    for (const auto& entry : table) ids.push_back(entry.first);
  } catch (...) {
    // A table that does not read registers no models; the bowl then shows none.
  }
  return ids;
}

}  // namespace

void RegisterFtcUIAssets(platform::AssetSystem& assets) {
  RegisterFtcUiOnce(assets, "FeedTheCatScreenView", &BuildFeedTheCatScreen);
  RegisterFtcUiOnce(assets, "FtcShopScreenView", &BuildFtcShopScreen);
  RegisterFtcUiOnce(assets, "FtcInventoryScreenView", &BuildFtcInventoryScreen);
  RegisterFtcUiOnce(assets, "QuestionPopupView", &BuildQuestionPopup);
  RegisterFtcUiOnce(assets, "YesOrNoQuestionPopupView", &BuildYesOrNoQuestionPopup);
  RegisterFtcUiOnce(assets, "QuestionGetCoinPopupView", &BuildQuestionGetCoinPopup);
  RegisterFtcUiOnce(assets, "QuestionResultBlurPopupView", &BuildQuestionResultBlurPopup);
  RegisterFtcUiOnce(assets, "StoreRatingPopupView", &BuildStoreRatingPopup);
  RegisterFtcUiOnce(assets, std::string(VfxId::Confetti), &Confetti);
  // The food table is read during this call, so its resource has to be available by then. Each id
  // gets the prefix that UIFoodItem defines, and the result is the key under which its model can
  // be loaded.
  std::vector<std::string> models{std::string(kFoodPackModel)};
  for (const std::string& id : ShippedFoodIds()) models.push_back(std::string(UIFoodItem::PrefixId) + id);
  for (const std::string& key : models) {
    // The key is captured by value because the builder is kept and can run after this loop, and
    // the list it walks, have gone.
    RegisterFtcUiOnce(assets, key, [key]() -> platform::GameObject& { return FoodModel(key); });
  }
}

}  // namespace pellucor
