#pragma once
// What the framework's notice popup shows and does: a title, a text, a mode
// and optional actions for its buttons.

#include <functional>
#include <string>

namespace corbelin {

enum class NotificationType { Close = 0, Option = 1 };

struct NotificationPopupModel {
  std::string Title;
  std::string Content;
  NotificationType Type = NotificationType::Close;
  std::function<void()> OkAction;
  std::function<void()> OkNoticeAction;
  std::function<void()> CancelAction;
  std::function<void()> CloseAction;
};

}  // namespace corbelin
