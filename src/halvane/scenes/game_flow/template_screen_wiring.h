#pragma once
// Small wiring steps the template's screens share: a click listener on an
// optional button, the injection of a coin label so that it shows the live
// balance (a label is injected once), and the banner and store-page calls,
// which go to the ad wrapper and the device's store where those offer them
// and are logged otherwise.

#include <functional>
#include <string>
#include <vector>

#if __has_include("halvane/services/ads/halvane_ad_service_wrapper.h")
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#else
#include "halvane/ads/halvane_ad_service_wrapper.h"
#endif
#if __has_include("platform/sdk/store_page.h")
#include "platform/sdk/store_page.h"
#define HALVANE_HAS_STORE_PAGE 1
#endif

#include "halvane/ui/halvane_currency_view.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace halvane {

template <class TButton>
void WireButton(std::vector<platform::Subscription>& clicks, const platform::ObjectRef<TButton>& button,
                std::function<void()> onClick) {
  if (TButton* b = button.Get()) clicks.push_back(b->OnClick().Subscribe(std::move(onClick)));
}

inline void InjectCurrencyView(platform::DiContainer& container, const platform::ObjectRef<HalvaneCurrencyView>& label) {
  if (HalvaneCurrencyView* view = label.Get(); view && !view->IsInjected()) container.Inject(*view);
}

template <class Wrapper = HalvaneAdServiceWrapper>
void HideBanner(Wrapper& wrapper) {
  if constexpr (requires { wrapper.HideBannerAd(); }) {
    wrapper.HideBannerAd();
  } else {
    platform::LogConsole::Instance().Info("Banner: hide");
  }
}

template <class Wrapper = HalvaneAdServiceWrapper>
void ShowBanner(Wrapper& wrapper, int width, int height) {
  if constexpr (requires { wrapper.ShowBannerAd(width, height); }) {
    wrapper.ShowBannerAd(width, height);
  } else {
    platform::LogConsole::Instance().Info("Banner: show " + std::to_string(width) + " x " + std::to_string(height));
  }
}

// Opens the store page at `url`, the page of the app `appId`.
inline void OpenStorePage(const std::string& appId, const std::string& url) {
#ifdef HALVANE_HAS_STORE_PAGE
  (void)url;
  platform::sdk::StorePage::Instance().Open(appId);
#else
  (void)appId;
  platform::LogConsole::Instance().Info("Store page: " + url);
#endif
}

}  // namespace halvane
