/*
 * Builds the object trees of the story's screens and popups in code and offers them to the asset
 * system under fixed keys. RegisterStoryUIAssets is the way in: for a key not yet known it passes
 * on a builder, which makes a root, adds the view component and lays out the children. Each
 * builder fills its view's fields with references into its own tree, so code that holds the view
 * reaches the parts without searching by name. The helpers before the builders make parts that
 * several of them share.
 */
#include "pellucor/main/ui/screen/story_ui_assets.h"


#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/input_character_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/select_family_screen_presenter.h"
#include "pellucor/main/ui/screen/create_character/selection_popup_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace pellucor {

namespace {

namespace vt = corbelin::view_template;

// The check comes first, so the order of registration decides: a builder meant to stand in for one
// of these must be registered before RegisterStoryUIAssets runs. The builder is only passed on
// here, not called, and for a known key it is dropped.
void RegisterStoryUiOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

// Puts a background image and an ads button on one object. An empty label adds no text child at
// all; BranchSlot relies on that because its own title lies over its buttons. A label that is
// added takes no raycasts, so it does not catch taps meant for the button beneath it.
halvane::HalvaneAdsButton& StoryAdsButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                       glm::vec2 max, const std::string& label) {
  platform::GameObject& object = vt::Area(parent, name, min, max);
  object.AddComponent<platform::Image>();
  auto& button = object.AddComponent<halvane::HalvaneAdsButton>();
  if (!label.empty()) vt::TextIn(object, "Label", {0, 0}, {1, 1}, label).SetRaycastTarget(false);
  return button;
}

// The feature component sits on the button's own object, so activating or deactivating that object
// affects both. The type tells the hub entries apart; the label is only the caption.
FeatureUnlockView& FeatureIn(platform::GameObject& parent, const std::string& name, FeatureType type, glm::vec2 min,
                             glm::vec2 max, const std::string& label) {
  platform::Button& button = vt::ButtonIn(parent, name, min, max, label);
  auto& feature = button.GetGameObject().AddComponent<FeatureUnlockView>();
  feature.featureType = type;
  feature.button = &button;
  return feature;
}

// The button is made without a caption and gets a text child of its own, whose reference stays in
// the component. The words can then be set later through textButton.text.
TextButton& TextButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::Button& button = vt::ButtonIn(parent, name, min, max);
  auto& textButton = button.GetGameObject().AddComponent<TextButton>();
  textButton.button = &button;
  textButton.text = &vt::TextIn(button.GetGameObject(), "Label", {0, 0}, {1, 1});
  textButton.text->SetRaycastTarget(false);
  return textButton;
}

// The last argument of ViewRoot splits the builders in two: the seven full screens pass false, as
// here, and the four popups pass true. A new builder has to pick the matching value.
platform::GameObject& BuildHomeScreen() {
  platform::GameObject& root = vt::ViewRoot("HomeScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<HomeScreenView>();
  AddLifeStatHeader(root, view);
  view.catNameText = &vt::TextIn(root, "CatName", {0.2F, 0.72F}, {0.8F, 0.79F});
  platform::GameObject& features = vt::Area(root, "Features", {0.02F, 0.2F}, {0.22F, 0.7F});
  // These anchors are fractions of the Features column, not of the screen. The column runs from
  // 0.2 to 0.7 of the height, so 0.8 here becomes 0.2 + 0.8 * 0.5 = 0.6 of the root. Moving the
  // column moves its entries with it.
  view.decorationFeature = &FeatureIn(features, "DecorationFeature", FeatureType::Decoration, {0, 0.8F}, {1, 1}, "Decor");
  view.skinShopFeature = &FeatureIn(features, "SkinShopFeature", FeatureType::SkinShop, {0, 0.6F}, {1, 0.78F}, "Skins");
  view.diyFeature = &FeatureIn(features, "DIYFeature", FeatureType::DIY, {0, 0.4F}, {1, 0.58F}, "Cook");
  view.piggyBankFeature =
      &FeatureIn(features, "PiggyBankFeature", FeatureType::PiggyBank, {0, 0.2F}, {1, 0.38F}, "Piggy bank");
  view.mirraVelFeature = &FeatureIn(features, "MirravelFeature", FeatureType::Mirravel, {0, 0}, {1, 0.18F}, "Coloring");
  platform::GameObject& piggy = vt::Area(root, "PiggyBankWidget", {0.78F, 0.6F}, {0.98F, 0.7F});
  auto& piggyView = piggy.AddComponent<PiggyBankView>();
  piggyView.maskFill = &vt::PictureIn(piggy, "Fill", {0, 0}, {1, 1}, "feature_piggy_bank");
  // Plays while the bank is full.
  auto& full = piggy.AddComponent<platform::Animator>();
  full.AddState("Full", 1.0F);
  // Switched off in the template so that a fresh hub does not start with the full-bank animation;
  // code that holds piggyView.animator has to enable it.
  full.SetEnabled(false);
  piggyView.animator = &full;
  view.piggyBankView = &piggyView;
  view.playButton = &vt::ButtonIn(root, "PlayButton", {0.3F, 0.05F}, {0.7F, 0.15F}, "Play");
  return root;
}

// Shared by the plain play screen and the choice screen. The choice view can be passed in because
// it derives from PlayCutSceneScreenView, so the home and skip fields filled here are the same
// inherited ones in both.
void AddPlayButtons(platform::GameObject& root, PlayCutSceneScreenView& view) {
  AddSharedHeader(root, view);
  view.homeButton = &vt::ButtonIn(root, "HomeButton", {0.02F, 0.92F}, {0.16F, 1.0F}, "Home");
  view.skipCutSceneButton = &StoryAdsButtonIn(root, "SkipCutSceneButton", {0.7F, 0.82F}, {0.98F, 0.9F}, "Skip (ad)");
}

platform::GameObject& BuildPlayCutSceneScreen() {
  platform::GameObject& root = vt::ViewRoot("PlayCutSceneScreenView", kTransitionAnimationSeconds, false);
  AddPlayButtons(root, root.AddComponent<PlayCutSceneScreenView>());
  return root;
}

// Makes one choice with three ads buttons that all cover the whole slot. None is hidden here, so
// the code using the view decides which one shows. The title and the ad badge serve all three and
// are added after them, to lie on top.
SelectCutSceneButtonView& BranchSlot(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                     glm::vec2 max) {
  platform::GameObject& slot = vt::Area(parent, name, min, max);
  auto& view = slot.AddComponent<SelectCutSceneButtonView>();
  view.goodButton = &StoryAdsButtonIn(slot, "GoodButton", {0, 0}, {1, 1}, "");
  view.badButton = &StoryAdsButtonIn(slot, "BadButton", {0, 0}, {1, 1}, "");
  view.hybridButton = &StoryAdsButtonIn(slot, "HybridButton", {0, 0}, {1, 1}, "");
  view.title = &vt::TextIn(slot, "Title", {0.05F, 0}, {0.85F, 1});
  view.title->SetRaycastTarget(false);
  view.adsIcon = &vt::ImageIn(slot, "AdsIcon", {0.87F, 0.2F}, {0.98F, 0.8F}).GetGameObject();
  vt::TextIn(*view.adsIcon, "Label", {0, 0}, {1, 1}, "AD").SetRaycastTarget(false);
  return view;
}

platform::GameObject& BuildSelectCutSceneScreen() {
  platform::GameObject& root = vt::ViewRoot("SelectCutSceneScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<SelectCutSceneScreenView>();
  AddPlayButtons(root, view);
  platform::GameObject& choices = vt::Area(root, "Choices", {0.1F, 0.1F}, {0.9F, 0.45F});
  // Three slots of 0.32 and two gaps of 0.02 fill the area exactly: 3 * 0.32 + 2 * 0.02 = 1. A
  // fourth choice needs new anchors for the others too.
  view.selectCutSceneButtonView1 = &BranchSlot(choices, "Choice1", {0, 0.68F}, {1, 1});
  view.selectCutSceneButtonView2 = &BranchSlot(choices, "Choice2", {0, 0.34F}, {1, 0.66F});
  view.selectCutSceneButtonViewHybrid = &BranchSlot(choices, "ChoiceHybrid", {0, 0}, {1, 0.32F});
  return root;
}

platform::GameObject& BuildReplayScreen() {
  platform::GameObject& root = vt::ViewRoot("ReplayScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<ReplayScreenView>();
  vt::TextIn(root, "Title", {0.1F, 0.75F}, {0.9F, 0.85F}, "Watch it again?");
  view.fillImage = &vt::ImageIn(root, "Fill", {0.35F, 0.5F}, {0.65F, 0.7F});
  // The countdown shares the rectangle of the fill image and is added after it, so the number sits
  // over the picture. The 5 is only a starting text; nothing here counts down.
  view.countdownTxt = &vt::TextIn(root, "Countdown", {0.35F, 0.5F}, {0.65F, 0.7F}, "5");
  view.replayBtn = &StoryAdsButtonIn(root, "ReplayButton", {0.2F, 0.3F}, {0.8F, 0.4F}, "Replay (ad)");
  view.nothanksBtn = &vt::ButtonIn(root, "NoThanksButton", {0.3F, 0.15F}, {0.7F, 0.25F}, "No thanks");
  return root;
}

CurrencySliderItem& CurrencySlider(platform::GameObject& parent) {
  platform::GameObject& object = vt::Area(parent, "CurrencySlider", {0.1F, 0.3F}, {0.9F, 0.45F});
  auto& item = object.AddComponent<CurrencySliderItem>();
  platform::GameObject& bar = vt::Area(object, "Bar", {0, 0.6F}, {1, 1});
  vt::ImageIn(bar, "Fill", {0, 0}, {1, 1});
  item.slider = &bar.AddComponent<platform::Slider>();
  item.multipleValueText = &vt::TextIn(object, "Multiplier", {0, 0.3F}, {0.3F, 0.6F});
  item.coinRewardText = &vt::TextIn(object, "CoinReward", {0.3F, 0.3F}, {0.6F, 0.6F});
  item.adsRewardButton = &StoryAdsButtonIn(object, "AdsRewardButton", {0.6F, 0.0F}, {1.0F, 0.55F}, "Claim (ad)");
  // Added up in list order, the zones end at 0.2, 0.4, 0.6, 0.8 and 1, which puts the multiplier 5
  // in the middle fifth, from 0.4 to 0.6. When one share changes, others must make up for it to
  // keep the sum at 1. The entries need the same pair type, float and int, or the braced list does
  // not compile.
  for (const auto& [share, multiple] : {std::pair{0.2F, 2}, std::pair{0.2F, 3}, std::pair{0.2F, 5}, std::pair{0.2F, 3},
                                        std::pair{0.2F, 2}}) {
    CurrencySliderZoneConfig zone;
    zone.percentZone = share;
    zone.multipleValue = multiple;
    item.currencySliderZoneConfigs.push_back(zone);
  }
  return item;
}

platform::GameObject& BuildEndCutSceneScreen() {
  platform::GameObject& root = vt::ViewRoot("EndCutSceneScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<EndCutSceneScreenView>();
  platform::GameObject& coins = vt::Area(root, "CoinCounter", {0.6F, 0.92F}, {0.98F, 1.0F});
  auto& currency = coins.AddComponent<halvane::HalvaneCurrencyView>();
  currency.CurrencyIcon = &vt::PictureIn(coins, "CoinIcon", {0.0F, 0.0F}, {0.3F, 1.0F}, "icon_coin").GetGameObject();
  currency.currencyValueText = &vt::TextIn(coins, "CoinValue", {0.32F, 0.0F}, {1.0F, 1.0F}, "0");
  // Has to follow the CurrencyIcon assignment, because it takes the transform of that very object
  // as the target for flying coins.
  currency.targetFlyingAnimation = &currency.CurrencyIcon->GetTransform();
  view.currencyView = &currency;
  // The three endings fill the same rectangle and none is hidden here, so the code that shows the
  // screen must leave just one active, or their texts overlap.
  view.goodEndObj = &vt::TextIn(root, "GoodEnd", {0.1F, 0.6F}, {0.9F, 0.85F}, "A good ending!").GetGameObject();
  view.badEndObj = &vt::TextIn(root, "BadEnd", {0.1F, 0.6F}, {0.9F, 0.85F}, "A naughty ending!").GetGameObject();
  view.hybridEndObj = &vt::TextIn(root, "HybridEnd", {0.1F, 0.6F}, {0.9F, 0.85F}, "A bit of both!").GetGameObject();
  view.confettiPos = &vt::Area(root, "ConfettiPos", {0.45F, 0.7F}, {0.55F, 0.8F}).GetTransform();
  view.currencySliderItem = &CurrencySlider(root);
  view.defaultCurencyRewardTxt = &vt::TextIn(root, "DefaultReward", {0.3F, 0.2F}, {0.7F, 0.28F});
  view.nextButton = &vt::ButtonIn(root, "NextButton", {0.3F, 0.08F}, {0.7F, 0.18F}, "Next");
  return root;
}

platform::GameObject& BuildConnectErrorPopup() {
  platform::GameObject& root = vt::ViewRoot("ConnectErrorPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<ConnectErrorPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  view.ConnectErrorImage = &vt::ImageIn(panel, "ConnectErrorImage", {0.35F, 0.6F}, {0.65F, 0.95F});
  view.ConnectingImage = &vt::ImageIn(panel, "ConnectingImage", {0.35F, 0.6F}, {0.65F, 0.95F});
  view.Message = &vt::TextIn(panel, "Message", {0.05F, 0.3F}, {0.95F, 0.58F});
  view.Reconnect = &vt::ButtonIn(panel, "Reconnect", {0.25F, 0.05F}, {0.75F, 0.25F});
  // Added separately instead of as a caption for ButtonIn, so the view keeps a reference and the
  // words can change. It needs Reconnect to be set already, as its parent.
  view.ButtonText = &vt::TextIn(view.Reconnect->GetGameObject(), "ButtonText", {0, 0}, {1, 1});
  view.ButtonText->SetRaycastTarget(false);
  return root;
}

platform::GameObject& BuildSelectFamilyScreen() {
  platform::GameObject& root = vt::ViewRoot("SelectFamilyScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<SelectFamilyScreenView>();
  // Low on the screen: the story's people and their words are above.
  vt::TextIn(root, "Title", {0.1F, 0.36F}, {0.9F, 0.42F}, "Choose a family");
  view.family1Button = &TextButtonIn(root, "Family1Button", {0.1F, 0.2F}, {0.45F, 0.35F});
  view.family2Button = &TextButtonIn(root, "Family2Button", {0.55F, 0.2F}, {0.9F, 0.35F});
  return root;
}

platform::GameObject& BuildAdoptScreen() {
  platform::GameObject& root = vt::ViewRoot("AdoptScreenView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<AdoptScreenView>();
  view.continueButton = &vt::ButtonIn(root, "ContinueButton", {0.3F, 0.1F}, {0.7F, 0.2F}, "Continue");
  view.handTut = &vt::ImageIn(root, "HandTut", {0.45F, 0.05F}, {0.55F, 0.12F}).GetGameObject();
  return root;
}

platform::GameObject& BuildInputCharacterPopup() {
  platform::GameObject& root = vt::ViewRoot("InputCharacterPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<InputCharacterPopupView>();
  // Minimum and maximum are the same point, so the two keyboard markers have no size and serve as
  // positions only. The panel runs from 0.35 to 0.65, with its middle at this marker's 0.5; raised
  // by 0.1 to the open marker it would span 0.45 to 0.75.
  view.keyboardClosePos = &vt::Area(root, "KeyboardClosePos", {0.5F, 0.5F}, {0.5F, 0.5F}).GetTransform();
  // Raised over the keyboard, still below the story's words at the top.
  view.keyboardOpenPos = &vt::Area(root, "KeyboardOpenPos", {0.5F, 0.6F}, {0.5F, 0.6F}).GetTransform();
  platform::GameObject& panel = vt::Area(root, "PopupHolder", {0.1F, 0.35F}, {0.9F, 0.65F});
  panel.AddComponent<platform::Image>();
  view.popupHolder = &panel.GetTransform();
  vt::TextIn(panel, "Title", {0.05F, 0.75F}, {0.95F, 0.95F}, "Name your kitten");
  platform::GameObject& fieldObject = vt::Area(panel, "CharacterInputField", {0.1F, 0.4F}, {0.9F, 0.7F});
  fieldObject.AddComponent<platform::Image>();
  auto& field = fieldObject.AddComponent<platform::InputField>();
  field.SetTextComponent(&vt::TextIn(fieldObject, "Text", {0.05F, 0}, {0.95F, 1}));
  field.SetPlaceholder(&vt::TextIn(fieldObject, "Placeholder", {0.05F, 0}, {0.95F, 1}));
  field.SetCharacterLimit(16);
  view.characterInputField = &field;
  view.confirmButton = &vt::ButtonIn(panel, "ConfirmButton", {0.3F, 0.05F}, {0.7F, 0.3F}, "OK");
  return root;
}

// Makes the cell that BuildSelectionPopup gives to its grid. The root gets a size of 300 by 120,
// and the children's anchors are fractions of it: the picture, from 0.05 to 0.35, is 0.3 * 300 =
// 90 units wide.
platform::GameObject& BuildSelectionItem() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("SelectionItemView");
  vt::RectOf(root).SetSizeDelta({300, 120});
  auto& view = root.AddComponent<SelectionItemView>();
  view.button = &vt::ButtonIn(root, "Button", {0, 0}, {1, 1});
  view.contentImg = &vt::ImageIn(view.button->GetGameObject(), "ContentImage", {0.05F, 0.1F}, {0.35F, 0.9F});
  view.contentImg->SetRaycastTarget(false);
  view.contentText = &vt::TextIn(view.button->GetGameObject(), "ContentText", {0.05F, 0}, {0.95F, 1});
  view.contentText->SetRaycastTarget(false);
  return root;
}

platform::GameObject& BuildSelectionPopup() {
  platform::GameObject& root = vt::ViewRoot("SelectionPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<SelectionPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.05F, 0.06F}, {0.95F, 0.56F});
  panel.AddComponent<platform::Image>();
  auto& option = panel.AddComponent<SelectionViewOption>();
  option.titleText = &vt::TextIn(panel, "Title", {0.05F, 0.85F}, {0.95F, 0.98F});
  platform::GameObject& list = vt::Area(panel, "Grid", {0.05F, 0.05F}, {0.95F, 0.83F});
  // Both anchors lie on the top edge of the list, so with the pivot at the top left the content is
  // as wide as the list, starts with no height and grows downwards. Two cells of 120 without
  // spacing would reach 240 below that edge; a pivot at the bottom would make it grow upwards.
  platform::GameObject& content = vt::Area(list, "Content", {0, 1}, {1, 1});
  auto& contentRect = vt::RectOf(content);
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({0, 0});
  list.AddComponent<platform::ScrollRect>().SetContent(&contentRect);
  auto& grid = list.AddComponent<SelectionGridAdapter>();
  // The cell is a separate template, not a child of the popup, and a new one is made on each call
  // of this builder. With one cell per line the grid becomes a plain vertical list.
  grid.Parameters().SetCellPrefab(&BuildSelectionItem());
  grid.Parameters().SetCellsPerLine(1);
  option.selectionGridAdapter = &grid;
  view.selectionViewOption = &option;
  return root;
}

platform::GameObject& BuildPiggyBankPopup() {
  platform::GameObject& root = vt::ViewRoot("PiggyBankPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<PiggyBankPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.75F}, {0.95F, 0.95F}, "Piggy bank");
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.85F, 0.85F}, {0.98F, 0.98F}, "X");
  // The piggy fills with colour from the left as the coins come in.
  vt::PictureIn(panel, "PiggyEmpty", {0.3F, 0.45F}, {0.7F, 0.73F}, "feature_piggy_bank").SetColor({0.5F, 0.5F, 0.5F, 0.35F});
  // Same picture and rectangle as the grey one before it, which shows wherever the fill has not
  // reached. The order matters: added first, the fill would lie under the grey copy.
  view.progressPiggyFill = &vt::PictureIn(panel, "PiggyFill", {0.3F, 0.45F}, {0.7F, 0.73F}, "feature_piggy_bank");
  vt::PictureIn(panel, "ProgressFrame", {0.1F, 0.36F}, {0.9F, 0.43F}, "bar_frame", false);
  view.progressBarFill = &vt::PictureIn(panel, "ProgressBar", {0.1F, 0.36F}, {0.9F, 0.43F}, "bar_fill_coins", false);
  view.amountText = &vt::TextIn(panel, "Amount", {0.3F, 0.36F}, {0.7F, 0.43F});
  view.currencyFlyRect = &vt::RectOf(vt::Area(panel, "CoinsFrom", {0.45F, 0.5F}, {0.55F, 0.6F}));
  // Both groups offer the claim; the full one says so.
  platform::GameObject& notDone = vt::Area(panel, "Filling", {0.05F, 0.26F}, {0.95F, 0.34F});
  vt::TextIn(notDone, "Label", {0, 0}, {1, 1}, "Still filling up");
  view.progressNotDoneObj = &notDone;
  platform::GameObject& done = vt::Area(panel, "Full", {0.05F, 0.26F}, {0.95F, 0.34F});
  vt::TextIn(done, "Label", {0, 0}, {1, 1}, "The piggy bank is full!");
  view.progressDoneObj = &done;
  view.claimButton = &vt::ButtonIn(panel, "ClaimButton", {0.05F, 0.05F}, {0.45F, 0.22F}, "Claim");
  view.adsButton = &StoryAdsButtonIn(panel, "ClaimX2Button", {0.55F, 0.05F}, {0.95F, 0.22F}, "Claim x2 (ad)");
  return root;
}

}  // namespace

// Each key repeats the root name that its builder gives to ViewRoot, so rename the two together.
// The selection item has no line here because BuildSelectionPopup builds it itself.
void RegisterStoryUIAssets(platform::AssetSystem& assets) {
  RegisterStoryUiOnce(assets, "HomeScreenView", &BuildHomeScreen);
  RegisterStoryUiOnce(assets, "PlayCutSceneScreenView", &BuildPlayCutSceneScreen);
  RegisterStoryUiOnce(assets, "SelectCutSceneScreenView", &BuildSelectCutSceneScreen);
  RegisterStoryUiOnce(assets, "ReplayScreenView", &BuildReplayScreen);
  RegisterStoryUiOnce(assets, "EndCutSceneScreenView", &BuildEndCutSceneScreen);
  RegisterStoryUiOnce(assets, "ConnectErrorPopupView", &BuildConnectErrorPopup);
  RegisterStoryUiOnce(assets, "SelectFamilyScreenView", &BuildSelectFamilyScreen);
  RegisterStoryUiOnce(assets, "AdoptScreenView", &BuildAdoptScreen);
  RegisterStoryUiOnce(assets, "InputCharacterPopupView", &BuildInputCharacterPopup);
  RegisterStoryUiOnce(assets, "SelectionPopupView", &BuildSelectionPopup);
  RegisterStoryUiOnce(assets, "PiggyBankPopupView", &BuildPiggyBankPopup);
}

}  // namespace pellucor
