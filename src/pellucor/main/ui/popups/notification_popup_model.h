#pragma once
// What the game's notice popup shows: two localized texts, whether a
// medium-rectangle ad shows with it, and the actions of its two buttons
// (either may be absent).

#include <functional>
#include <string>
#include <utility>

namespace pellucor {

struct NotificationPopupModel {
  NotificationPopupModel(std::string titleText, std::string contentText, bool showMREC,
                         std::function<void()> onCancel, std::function<void()> onOk)
      : title(std::move(titleText)),
        content(std::move(contentText)),
        cancelAction(std::move(onCancel)),
        okAction(std::move(onOk)),
        ShowMREC(showMREC) {}

  std::string title;
  std::string content;
  std::function<void()> cancelAction;
  std::function<void()> okAction;
  bool ShowMREC;
};

}  // namespace pellucor
