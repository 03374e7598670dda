/*
 * Builds the object trees of the overlay canvas, the two transition curtains and two popups in
 * code, and registers a builder for each under its key. The Build functions share a few helpers:
 * ViewRoot makes a full-screen root with its transition, and the child helpers add stretched
 * children, narrow them by anchors and put a component on them. Each builder then stores the
 * addresses of those components in the view's public fields, so a view finds its parts without
 * searching by name. RegisterGameUIAssets is the entry point and also runs the registrations of
 * the other UI modules.
 */
#include "pellucor/main/ui/game_ui_assets.h"

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "halvane/ui/template_ui_assets.h"
#include "pellucor/main/systems/fly_reward/fly_reward_system.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/popups/unlock_item_popup_presenter.h"
#include "pellucor/main/ui/screen/story_ui_assets.h"
#include "pellucor/main/ui/shared_ui_assets.h"
#include "pellucor/main/ui/shop_ui_assets.h"
#include "pellucor/main/ui/transition/text_transition_view.h"
#include "pellucor/main/ui/transition/title_transition_view.h"
#include "platform/timeline/playable_director.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

namespace {

// The overlay sorts above every scene's canvas.
constexpr int kOverlaySortingOrder = 100;

// The cast is unchecked, so the object must own a RectTransform. That holds for the objects here
// because they come from CreateTemplate<RectTransform>; an object made with a plain transform
// would give undefined behaviour.
platform::RectTransform& RectOf(platform::GameObject& object) {
  return static_cast<platform::RectTransform&>(object.GetTransform());
}

// The child is parented first and stretched afterwards, so callers receive one that covers its
// parent and may then narrow it through the anchors.
platform::GameObject& StretchedUiChild(platform::GameObject& parent, const std::string& name) {
  platform::GameObject& child = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
  platform::RectTransform& rect = RectOf(child);
  rect.SetParent(&parent.GetTransform(), false);
  rect.StretchToParent();
  return child;
}

// An intro and an outro of `seconds` each, on the object's own players.
void AddScreenTransition(platform::GameObject& object, const std::string& name, double seconds) {
  // Both players are components of the same type on one object, so a lookup by type could not tell
  // intro from outro. The transition is therefore given each one explicitly below. For
  // "TextTransitionView" the timelines are named "TextTransitionViewIntro" and
  // "TextTransitionViewOutro".
  auto& intro = object.AddComponent<platform::PlayableDirector>(
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{name + "Intro", seconds}));
  auto& outro = object.AddComponent<platform::PlayableDirector>(
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{name + "Outro", seconds}));
  auto& transition = object.AddComponent<corbelin::UIScreenTransition>();
  transition.SetIntroAnimation(&intro);
  transition.SetOutroAnimation(&outro);
}

// A full-screen root with a canvas group and its transition. A popup gets a
// backdrop that takes the touches around it; a curtain has none, since
// nothing headless fades it out after its outro.
platform::GameObject& ViewRoot(const std::string& key, double seconds, bool backdrop) {
  // The key serves twice: as the root's name and as the prefix of its two timeline names.
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  RectOf(root).StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  if (backdrop) root.AddComponent<platform::Image>();
  AddScreenTransition(root, key, seconds);
  return root;
}

template <class TWidget>
TWidget& WidgetChild(platform::GameObject& parent, const std::string& name) {
  return StretchedUiChild(parent, name).AddComponent<TWidget>();
}

// A widget over the part [anchorMin, anchorMax] of its parent.
template <class TWidget>
TWidget& WidgetChildIn(platform::GameObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  platform::GameObject& object = StretchedUiChild(parent, name);
  // Anchors are fractions of the parent, with y growing upwards. For example, {0.1, 0.52} to {0.9,
  // 0.62} spans the middle 80% of the width and a band of 10% of the height. They must follow the
  // stretch, which would otherwise cover the whole parent again.
  RectOf(object).SetAnchorMin(anchorMin);
  RectOf(object).SetAnchorMax(anchorMax);
  return object.AddComponent<TWidget>();
}

// A button over the part [anchorMin, anchorMax] of its parent (all of it by
// default).
platform::Button& ButtonChild(platform::GameObject& parent, const std::string& name,
                              glm::vec2 anchorMin = {0.0F, 0.0F}, glm::vec2 anchorMax = {1.0F, 1.0F}) {
  platform::GameObject& object = StretchedUiChild(parent, name);
  RectOf(object).SetAnchorMin(anchorMin);
  RectOf(object).SetAnchorMax(anchorMax);
  // The image gives the button a surface that touches can land on.
  object.AddComponent<platform::Image>();
  return object.AddComponent<platform::Button>();
}

platform::GameObject& BuildOverlay() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(std::string(kRootOverlayUIEffectKey));
  root.AddComponent<platform::Canvas>().SetSortingOrder(kOverlaySortingOrder);
  auto& overlay = root.AddComponent<RootUIOverlayEffect>();
  // The effect keeps plain pointers to three full-size layers. They are children of the root, so
  // they belong to the same tree as the component that points to them.
  overlay.showDialog = &RectOf(StretchedUiChild(root, "ShowDialog"));
  overlay.showVfx = &RectOf(StretchedUiChild(root, "ShowVfx"));
  overlay.transitionRect = &RectOf(StretchedUiChild(root, "TransitionRect"));
  return root;
}

platform::GameObject& BuildTitleTransition() {
  platform::GameObject& root = ViewRoot("TitleTransitionView", kTransitionAnimationSeconds, false);
  root.AddComponent<TitleTransitionView>();
  return root;
}

platform::GameObject& BuildTextTransition() {
  platform::GameObject& root = ViewRoot("TextTransitionView", kTransitionAnimationSeconds, false);
  auto& view = root.AddComponent<TextTransitionView>();
  // The title's band starts at 0.52 and the content's ends at 0.5, which leaves a gap of 2% of the
  // height between them.
  view.title = &WidgetChildIn<platform::Text>(root, "Title", {0.1F, 0.52F}, {0.9F, 0.62F});
  view.content = &WidgetChildIn<platform::Text>(root, "Content", {0.1F, 0.38F}, {0.9F, 0.5F});
  // The texts are only shown, so they are kept from taking touches.
  view.title->SetRaycastTarget(false);
  view.content->SetRaycastTarget(false);
  return root;
}

platform::GameObject& BuildNotificationPopup() {
  platform::GameObject& root = ViewRoot("NotificationPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<NotificationPopupView>();
  // The title above the message, on a panel that holds both answers.
  WidgetChildIn<platform::Image>(root, "Panel", {0.05F, 0.06F}, {0.95F, 0.66F}).SetRaycastTarget(false);
  // Everything stays within the panel, which spans 0.06 to 0.66 of the height: the title ends at
  // 0.64, the message fills 0.24 to 0.52 and the buttons sit at 0.1 to 0.2. Moving one band means
  // checking its neighbours and the panel.
  view.txtTitle = &WidgetChildIn<platform::Text>(root, "Title", {0.1F, 0.54F}, {0.9F, 0.64F});
  view.txtContent = &WidgetChildIn<platform::Text>(root, "Content", {0.1F, 0.24F}, {0.9F, 0.52F});
  // Side by side: a notice's two answers must both be reachable.
  view.btnCancel = &ButtonChild(root, "CancelButton", {0.1F, 0.1F}, {0.45F, 0.2F});
  // Cancel ends at 0.45 of the width and this one starts at 0.55, so a tenth of the width
  // separates them.
  view.btnOk = &ButtonChild(root, "OkButton", {0.55F, 0.1F}, {0.9F, 0.2F});
  return root;
}

platform::GameObject& BuildUnlockItemPopup() {
  platform::GameObject& root = ViewRoot("UnlockItemPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<UnlockItemPopupView>();
  // The panel takes no touches itself; the root's backdrop image, which covers the whole screen,
  // takes them instead.
  WidgetChildIn<platform::Image>(root, "Panel", {0.05F, 0.15F}, {0.95F, 0.85F}).SetRaycastTarget(false);
  view.txtTitle = &WidgetChildIn<platform::Text>(root, "Title", {0.1F, 0.74F}, {0.9F, 0.83F});
  view.imgItem = &WidgetChildIn<platform::Image>(root, "ItemImage", {0.25F, 0.4F}, {0.75F, 0.72F});
  // The box is half the width and 32% of the height of the root, whatever the shape of the item's
  // picture. Without this the sprite would be distorted to fill it.
  view.imgItem->SetPreserveAspect(true);
  view.txtItemName = &WidgetChildIn<platform::Text>(root, "ItemName", {0.1F, 0.3F}, {0.9F, 0.38F});
  view.btnOk = &ButtonChild(root, "OkButton", {0.3F, 0.18F}, {0.7F, 0.27F});
  return root;
}

}  // namespace

// Hands over functions rather than finished objects. A key here must match the one its opener asks
// for; the four view builders also repeat theirs as the root's name, so rename both together.
void RegisterGameUIAssets(platform::AssetSystem& assets) {
  assets.RegisterObjectBuilder(std::string(kRootOverlayUIEffectKey), &BuildOverlay);
  assets.RegisterObjectBuilder("TitleTransitionView", &BuildTitleTransition);
  assets.RegisterObjectBuilder("TextTransitionView", &BuildTextTransition);
  assets.RegisterObjectBuilder("NotificationPopupView", &BuildNotificationPopup);
  assets.RegisterObjectBuilder("UnlockItemPopupView", &BuildUnlockItemPopup);
  RegisterShopUIAssets(assets);
  halvane::RegisterTemplateUIAssets(assets);
  RegisterSharedUIAssets(assets);
  RegisterStoryUIAssets(assets);
  RegisterFlyRewardAssets(assets);
}

}  // namespace pellucor
