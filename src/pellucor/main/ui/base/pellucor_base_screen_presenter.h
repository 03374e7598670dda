#pragma once
// The base presenter of the main-scene screens with the shared header
// (TView derives PellucorBaseScreenView): the template's click feedback on
// every button, the settings button opening the game's settings popup over
// the screen, and the coin counter made live by the scene container.
//
// Subclasses list these four first in their Inject: the signal bus, the
// inventory controller, the screen provider and the container.

#include <memory>
#include <type_traits>
#include <utility>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"

namespace pellucor {

namespace detail {
platform::Task<> OpenSettingPopup(std::shared_ptr<ScreenProvider> screenProvider);
}  // namespace detail

template <class TView>
class PellucorBaseScreenPresenter : public halvane::HalvaneBaseScreenPresenter<TView> {
  static_assert(std::is_base_of_v<PellucorBaseScreenView, TView>, "the view derives PellucorBaseScreenView");

 public:
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer>;

  PellucorBaseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                              std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container)
      : halvane::HalvaneBaseScreenPresenter<TView>(std::move(signalBus)),
        inventoryDataController_(std::move(inventoryDataController)),
        screenProvider_(std::move(screenProvider)),
        container_(container.weak_from_this()) {}

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  // Opens the settings popup over the screen (not awaited).
  void OnClickSetting() { detail::OpenSettingPopup(screenProvider_).Forget(); }

  const std::shared_ptr<halvane::HalvaneInventoryDataController>& InventoryDataController() const {
    return inventoryDataController_;
  }
  const std::shared_ptr<ScreenProvider>& Provider() const { return screenProvider_; }
  // The container the presenter was made by (the scene's), while it lives.
  std::shared_ptr<platform::DiContainer> SceneContainer() const { return container_.lock(); }

 protected:
  void OnViewReady() override {
    halvane::HalvaneBaseScreenPresenter<TView>::OnViewReady();
    TView* view = this->View();
    if (!view) return;
    if (platform::Button* setting = view->SettingButton()) {
      settingClicked_ = setting->OnClick().Subscribe([this] { OnClickSetting(); });
    }
    if (halvane::HalvaneCurrencyView* currency = view->CurrencyView()) {
      if (std::shared_ptr<platform::DiContainer> container = SceneContainer()) container->Inject(*currency);
    }
  }

 private:
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::weak_ptr<platform::DiContainer> container_;
  platform::Subscription settingClicked_;
};

}  // namespace pellucor
