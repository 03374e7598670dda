#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

void FtcShopScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  btnBack = corbelin::ReaimAtCopy(btnBack, GetGameObject());
}

void FtcShopScreenPresenter::OnViewReady() {
  BaseScreenPresenter::OnViewReady();
  FtcShopScreenView* view = View();
  if (!view) return;
  if (platform::Button* back = view->btnBack.Get()) backClicked_ = back->OnClick().Subscribe([this] { OnClickBack(); });
}

void FtcShopScreenPresenter::OnClickBack() { screenProvider_->ShowScreen<FeedTheCatScreenPresenter>().Forget(); }

}  // namespace pellucor
