#pragma once
// Asks the player to rate the game from one to five stars; it opens with
// five lit. A rating of four or five is reported, opens the store's rating
// and is remembered, so the popup is not offered again; a lower one only
// closes. A skip is reported and closes. Every close ends the feed-the-cat
// level.

#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/rating/rating_star_button.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "corbelin_services/analytics/i_analytic_services.h"

namespace pellucor {

class StoreRatingPopupView : public platform::Cloneable<StoreRatingPopupView, UIBaseView> {
 public:
  StoreRatingPopupView() = default;
  StoreRatingPopupView(const StoreRatingPopupView&) = default;

  // Set on the view's template (the stars in lighting order); re-aimed at
  // the copy when it wakes.
  std::vector<platform::ObjectRef<RatingStarButton>> ratingStarButtons;
  platform::ObjectRef<platform::Button> rateButton;
  platform::ObjectRef<platform::Button> closeButton;

  const std::vector<platform::ObjectRef<RatingStarButton>>& RatingStarButtons() const { return ratingStarButtons; }
  platform::Button* RateButton() const { return rateButton.Get(); }
  platform::Button* CloseButton() const { return closeButton.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class StoreRatingPopupPresenter : public halvane::HalvaneBasePopupPresenter<StoreRatingPopupView> {
  using Base = halvane::HalvaneBasePopupPresenter<StoreRatingPopupView>;

 public:
  static constexpr corbelin::PopupInfo<StoreRatingPopupPresenter> kPopupInfo{"StoreRatingPopupView", true, false,
                                                                             true};
  static constexpr int MinStarRating = 4;
  static constexpr int MaxStarRating = 5;
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneStoreRatingHandler, corbelin::IAnalyticServices>;

  StoreRatingPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler,
                            std::shared_ptr<corbelin::IAnalyticServices> analyticServices);

  platform::Task<> BindData() override;
  void CloseView() override;

  void SetRating(int star);
  void OnClickRate();
  void OnClickClose();
  void OnClose();

  int ratingStar = MaxStarRating;

 protected:
  void OnViewReady() override;

 private:
  bool IsClosed() const;

  std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace pellucor
