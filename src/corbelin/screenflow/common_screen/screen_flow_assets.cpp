/*
 * Builds the notice popup's template in code and registers its builder under "UIPopupNotice", the
 * key that NotificationPopupPresenter's popup info names. The root carries the view and its
 * transition, a box below it holds the labels and the two button groups, and SetParts hands these
 * to the view.
 */
#include "corbelin/screenflow/common_screen/screen_flow_assets.h"

#include <string>

#include "corbelin/screenflow/common_screen/notification_popup_ui_view.h"
#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "platform/assets/asset_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace corbelin {

namespace {

// Makes a template object with a fixed size and offset. Both are set after the parenting, so they
// apply relative to the new parent; the anchors keep their defaults.
platform::GameObject& Child(const std::string& name, platform::GameObject& parent, glm::vec2 position,
                            glm::vec2 size) {
  platform::GameObject& object = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

platform::Button& MakeButton(const std::string& name, platform::GameObject& parent, glm::vec2 position) {
  platform::GameObject& object = Child(name, parent, position, {240.0F, 100.0F});
  object.AddComponent<platform::Image>();
  return object.AddComponent<platform::Button>();
}

// A centred box with the title and the text, the Option group (OK-notice and
// cancel) and the Close group (OK).
platform::GameObject& BuildNotificationPopup() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("UIPopupNotice");
  auto& rootRect = static_cast<platform::RectTransform&>(root.GetTransform());
  rootRect.StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<UIScreenTransition>();
  auto& view = root.AddComponent<NotificationPopupUIView>();

  platform::GameObject& box = Child("Box", root, {0.0F, 0.0F}, {800.0F, 600.0F});
  box.AddComponent<platform::Image>();
  NotificationPopupUIView::Parts parts;
  // Offsets count from the box's centre, whose height runs from -300 to 300. The title covers 180
  // to 260, the text -80 to 160 and the button groups -280 to -160, so nothing overlaps.
  parts.txtTitle = &Child("TxtTitle", box, {0.0F, 220.0F}, {700.0F, 80.0F}).AddComponent<platform::Text>();
  parts.txtContent = &Child("TxtContent", box, {0.0F, 40.0F}, {700.0F, 240.0F}).AddComponent<platform::Text>();
  platform::GameObject& notice = Child("NoticeObj", box, {0.0F, -220.0F}, {700.0F, 120.0F});
  // With a width of 240, the buttons at -150 and 150 leave a gap of 60 between them.
  parts.btnOkNotice = &MakeButton("BtnOkNotice", notice, {-150.0F, 0.0F});
  parts.btnCancel = &MakeButton("BtnCancel", notice, {150.0F, 0.0F});
  // Takes the same place as the notice group; the presenter's SwitchMode shows one of them at a
  // time.
  platform::GameObject& close = Child("CloseObj", box, {0.0F, -220.0F}, {700.0F, 120.0F});
  parts.btnOk = &MakeButton("BtnOk", close, {0.0F, 0.0F});
  parts.noticeObj = &notice;
  parts.closeObj = &close;
  view.SetParts(parts);
  return root;
}

}  // namespace

void RegisterScreenFlowAssets(platform::AssetSystem& assets) {
  // The return type is spelled out because a lambda's deduced type would drop the reference and
  // ask for a copy of the object.
  assets.RegisterObjectBuilder("UIPopupNotice", []() -> platform::GameObject& { return BuildNotificationPopup(); });
}

}  // namespace corbelin
