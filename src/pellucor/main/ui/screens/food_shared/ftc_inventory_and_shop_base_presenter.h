/*
 * Gives the two food screens their common references, services and way back. The view aims its
 * references at its own copy when it wakes, and OnViewReady relies on that when it connects them
 * to the presenter. Derived presenters reach the services through public members and may override
 * BindData and OnBack.
 */
#pragma once
// The base pair of the food shop and the food inventory: a coin counter made
// live by the scene container and a back button that shows the feed screen
// again. TView derives FtcInventoryAndShopBaseView.

#include <memory>
#include <type_traits>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/halvane_currency_view.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

// Holds just the references both screens share; a derived view adds its own list.
class FtcInventoryAndShopBaseView : public platform::Cloneable<FtcInventoryAndShopBaseView, UIBaseView> {
 public:
  FtcInventoryAndShopBaseView() = default;
  FtcInventoryAndShopBaseView(const FtcInventoryAndShopBaseView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<halvane::HalvaneCurrencyView> currencyView;
  platform::ObjectRef<platform::Button> backButton;

 protected:
  // Derived views call this before they aim their own references. An override that leaves the call
  // out keeps the counter and the back button aimed at the template.
  void AwakeEngineEvent() override;
};

namespace detail {
// Shows the feed screen (not awaited).
void ShowFeedTheCatScreen(const std::shared_ptr<ScreenProvider>& screenProvider);
}  // namespace detail

template <class TView>
class FtcInventoryAndShopBasePresenter : public halvane::HalvaneBaseScreenPresenter<TView> {
  // OnViewReady reads backButton and currencyView straight from TView, so a view of another family
  // is refused here with a readable message.
  static_assert(std::is_base_of_v<FtcInventoryAndShopBaseView, TView>, "the view derives FtcInventoryAndShopBaseView");

 public:
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, pellucor::ScreenProvider,
                                  pellucor::StackableItemDataController, platform::DiContainer, halvane::HalvaneAdServiceWrapper>;

  // The container comes by reference and is kept through weak_from_this, which gives an empty
  // pointer unless a shared_ptr owns the container.
  FtcInventoryAndShopBasePresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                   std::shared_ptr<pellucor::ScreenProvider> screenProvider,
                                   std::shared_ptr<pellucor::StackableItemDataController> stackableItemDataController,
                                   platform::DiContainer& diContainer,
                                   std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper)
      : halvane::HalvaneBaseScreenPresenter<TView>(std::move(signalBus)),
        InventoryDataController(std::move(inventoryDataController)),
        ScreenProvider(std::move(screenProvider)),
        StackableItemDataController(std::move(stackableItemDataController)),
        DiContainer(diContainer.weak_from_this()),
        ADServiceWrapper(std::move(adServiceWrapper)) {}

  // Returns a task that is already complete, so a derived BindData can await it and go straight on
  // to its own work.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
  // Shows the feed screen.
  virtual void OnBack() { detail::ShowFeedTheCatScreen(ScreenProvider); }

  // These members carry the names of their types. Inside the class such a name means the member,
  // which is why the types are written with their namespace.
  std::shared_ptr<halvane::HalvaneInventoryDataController> InventoryDataController;
  std::shared_ptr<pellucor::ScreenProvider> ScreenProvider;
  std::shared_ptr<pellucor::StackableItemDataController> StackableItemDataController;
  // Weak, so that the presenter does not keep the container alive. Users lock it first and skip
  // their work when that fails.
  std::weak_ptr<platform::DiContainer> DiContainer;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> ADServiceWrapper;

 protected:
  void OnViewReady() override {
    halvane::HalvaneBaseScreenPresenter<TView>::OnViewReady();
    TView* view = this->View();
    if (!view) return;
    // The handler calls the virtual OnBack, so an override in a derived presenter also changes
    // what the button does.
    if (platform::Button* back = view->backButton.Get()) backClicked_ = back->OnClick().Subscribe([this] { OnBack(); });
    if (halvane::HalvaneCurrencyView* currency = view->currencyView.Get()) {
      // Without a container the counter stays uninjected, while the back button already works.
      if (std::shared_ptr<platform::DiContainer> container = DiContainer.lock()) container->Inject(*currency);
    }
  }

 private:
  platform::Subscription backClicked_;
};

}  // namespace pellucor
