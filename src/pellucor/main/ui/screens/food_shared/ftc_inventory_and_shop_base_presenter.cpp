/*
 * Aims a woken view's counter and back button at its own copy and opens the feed screen. Keeping
 * that call out of the template header spares the header the include of the feed screen's
 * presenter.
 */
#include "pellucor/main/ui/screens/food_shared/ftc_inventory_and_shop_base_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"

namespace pellucor {

void FtcInventoryAndShopBaseView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  currencyView = corbelin::ReaimAtCopy(currencyView, GetGameObject());
  backButton = corbelin::ReaimAtCopy(backButton, GetGameObject());
}

namespace detail {
void ShowFeedTheCatScreen(const std::shared_ptr<ScreenProvider>& screenProvider) {
  screenProvider->ShowScreen<FeedTheCatScreenPresenter>().Forget();
}
}  // namespace detail

}  // namespace pellucor
