/*
 * Shows the settings popup; the by-value provider pointer keeps the provider alive for callers
 * that do not await.
 */
#include "pellucor/main/ui/base/pellucor_base_screen_presenter.h"

namespace pellucor::detail {

platform::Task<> OpenSettingPopup(std::shared_ptr<ScreenProvider> screenProvider) {
  co_await screenProvider->ShowPopup<SettingPopupPresenter>();
}

}  // namespace pellucor::detail
