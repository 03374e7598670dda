#include "halvane/ui/template_service_assets.h"

#include <string>

#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "halvane/services/ads/break_ads/break_ads_popup_view.h"
#include "halvane/services/toast/toast_controller.h"
#include "platform/assets/asset_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace halvane {
namespace {

// The toast sorts above every other canvas, the overlay's included.
constexpr int kToastSortingOrder = 200;

platform::RectTransform& ServiceRectOf(platform::GameObject& object) {
  return static_cast<platform::RectTransform&>(object.GetTransform());
}

platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
  platform::GameObject& child = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
  ServiceRectOf(child).SetParent(&parent.GetTransform(), false);
  return child;
}

// An anchor object across the width of the canvas at `heightFraction` of
// its height (0 bottom, 1 top).
platform::GameObject& Anchor(platform::GameObject& root, const std::string& name, float heightFraction) {
  platform::GameObject& anchor = Child(root, name);
  platform::RectTransform& rect = ServiceRectOf(anchor);
  rect.SetAnchorMin({0.0F, heightFraction});
  rect.SetAnchorMax({1.0F, heightFraction});
  rect.SetSizeDelta({0.0F, 0.0F});
  return anchor;
}

// A canvas of its own with the three anchors (at a fifth of the height,
// in the middle, at four fifths) and the toast, hidden, under the bottom
// one: a dark box with one line of text, letting touches through.
platform::GameObject& BuildToast() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(ToastController::kTemplateKey);
  ServiceRectOf(root).StretchToParent();
  root.AddComponent<platform::Canvas>().SetSortingOrder(kToastSortingOrder);
  platform::GameObject& bottom = Anchor(root, "Bottom", 0.2F);
  platform::GameObject& center = Anchor(root, "Center", 0.5F);
  platform::GameObject& top = Anchor(root, "Top", 0.8F);

  platform::GameObject& toast = Child(bottom, "Toast");
  ServiceRectOf(toast).SetSizeDelta({700.0F, 120.0F});
  auto& box = toast.AddComponent<platform::Image>();
  box.SetColor(platform::Color{0.0F, 0.0F, 0.0F, 0.75F});
  box.SetRaycastTarget(false);
  platform::GameObject& label = Child(toast, "TxtToast");
  ServiceRectOf(label).StretchToParent();
  auto& text = label.AddComponent<platform::Text>();
  text.SetRaycastTarget(false);
  toast.SetActive(false);

  auto& controller = root.AddComponent<ToastController>();
  controller.bottomObj = &bottom;
  controller.centerObj = &center;
  controller.topObj = &top;
  controller.toastObj = &toast;
  controller.txtToast = &text;
  return root;
}

// A full-screen dimmed notice with one line of text.
platform::GameObject& BuildBreakAdsPopup() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(BreakAdsPopupView::kAssetKey);
  ServiceRectOf(root).StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<platform::Image>().SetColor(platform::Color{0.0F, 0.0F, 0.0F, 0.6F});
  root.AddComponent<corbelin::UIScreenTransition>();
  root.AddComponent<BreakAdsPopupView>();
  platform::GameObject& label = Child(root, "TxtBreakAds");
  ServiceRectOf(label).SetSizeDelta({800.0F, 160.0F});
  auto& text = label.AddComponent<platform::Text>("Ad break");
  text.SetRaycastTarget(false);
  return root;
}

}  // namespace

void RegisterTemplateServiceAssets(platform::AssetSystem& assets) {
  assets.RegisterObjectBuilder(ToastController::kTemplateKey, []() -> platform::GameObject& { return BuildToast(); });
  assets.RegisterObjectBuilder(BreakAdsPopupView::kAssetKey,
                               []() -> platform::GameObject& { return BuildBreakAdsPopup(); });
}

}  // namespace halvane
