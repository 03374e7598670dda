/*
 * Keeps the references to the popup's labels, buttons and groups, and re-aims them when a copy
 * wakes. Copying the view copies the references unchanged, so without this step they would still
 * point into the template.
 */
#include "corbelin/screenflow/common_screen/notification_popup_ui_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace corbelin {

void NotificationPopupUIView::SetParts(const Parts& parts) {
  txtTitle_ = parts.txtTitle;
  txtContent_ = parts.txtContent;
  btnOk_ = parts.btnOk;
  btnOkNotice_ = parts.btnOkNotice;
  btnCancel_ = parts.btnCancel;
  noticeObj_ = parts.noticeObj;
  closeObj_ = parts.closeObj;
}

void NotificationPopupUIView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  txtTitle_ = ReaimAtCopy(txtTitle_, self);
  txtContent_ = ReaimAtCopy(txtContent_, self);
  btnOk_ = ReaimAtCopy(btnOk_, self);
  btnOkNotice_ = ReaimAtCopy(btnOkNotice_, self);
  btnCancel_ = ReaimAtCopy(btnCancel_, self);
  // The groups are game objects, not components, so they use the object form of the helper.
  noticeObj_ = ReaimObjectAtCopy(noticeObj_, self);
  closeObj_ = ReaimObjectAtCopy(closeObj_, self);
}

}  // namespace corbelin
