#pragma once
// The view of the framework's notice popup: two labels, three buttons and the
// two groups of the two modes (noticeObj for Option, closeObj for Close).
// The references are set on the view's template and re-aimed at the copy
// when it wakes.

#include "corbelin/screenflow/mvp/base_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace corbelin {

class NotificationPopupUIView : public platform::Cloneable<NotificationPopupUIView, BaseView> {
 public:
  NotificationPopupUIView() = default;
  NotificationPopupUIView(const NotificationPopupUIView&) = default;

  platform::Text* TxtTitle() const { return txtTitle_.Get(); }
  platform::Text* TxtContent() const { return txtContent_.Get(); }
  platform::Button* BtnOk() const { return btnOk_.Get(); }
  platform::Button* BtnOkNotice() const { return btnOkNotice_.Get(); }
  platform::Button* BtnCancel() const { return btnCancel_.Get(); }
  platform::GameObject* NoticeObj() const { return noticeObj_.Get(); }
  platform::GameObject* CloseObj() const { return closeObj_.Get(); }

  // The template's wiring.
  struct Parts {
    platform::Text* txtTitle = nullptr;
    platform::Text* txtContent = nullptr;
    platform::Button* btnOk = nullptr;
    platform::Button* btnOkNotice = nullptr;
    platform::Button* btnCancel = nullptr;
    platform::GameObject* noticeObj = nullptr;
    platform::GameObject* closeObj = nullptr;
  };
  void SetParts(const Parts& parts);

 protected:
  void AwakeEngineEvent() override;

 private:
  platform::ObjectRef<platform::Text> txtTitle_;
  platform::ObjectRef<platform::Text> txtContent_;
  platform::ObjectRef<platform::Button> btnOk_;
  platform::ObjectRef<platform::Button> btnOkNotice_;
  platform::ObjectRef<platform::Button> btnCancel_;
  platform::ObjectRef<platform::GameObject> noticeObj_;
  platform::ObjectRef<platform::GameObject> closeObj_;
};

}  // namespace corbelin
