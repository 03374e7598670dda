/*
 * Lights the stars up to the one tapped and acts on that rating when the rate button is tapped.
 * OnViewReady numbers the stars and wires the taps, BindData lights the opening rating, and
 * SetRating keeps ratingStar for OnClickRate to read. Both buttons end in CloseView, which fires
 * the signal for FtcEndState.
 */
#include "pellucor/main/ui/popups/rating/store_rating_popup_presenter.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/screen_status.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

namespace {
constexpr const char* kRatingEvent = "Android_Rating_{}";
constexpr const char* kSkipRatingEvent = "Android_Skip_Rating";
}  // namespace

void StoreRatingPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  // Taken by reference, so the re-aimed star replaces the entry in the list.
  for (platform::ObjectRef<RatingStarButton>& star : ratingStarButtons) star = corbelin::ReaimAtCopy(star, self);
  rateButton = corbelin::ReaimAtCopy(rateButton, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
}

StoreRatingPopupPresenter::StoreRatingPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices)
    : Base(std::move(signalBus)),
      storeRatingHandler_(std::move(storeRatingHandler)),
      analyticServices_(std::move(analyticServices)) {}

void StoreRatingPopupPresenter::OnViewReady() {
  Base::OnViewReady();
  StoreRatingPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->CloseButton()) {
    clicks_.push_back(close->OnClick().Subscribe([this] { OnClickClose(); }));
  }
  if (platform::Button* rate = view->RateButton()) clicks_.push_back(rate->OnClick().Subscribe([this] { OnClickRate(); }));
  int score = 0;
  for (const platform::ObjectRef<RatingStarButton>& ref : view->RatingStarButtons()) {
    // Counted before the null check, so an unset star still uses up its score: with the second of
    // five unset, the others report 1, 3, 4 and 5.
    ++score;
    if (RatingStarButton* star = ref.Get()) {
      star->RatingScore = score;
      star->ClickButton.push_back([this](int stars) { SetRating(stars); });
    }
  }
}

platform::Task<> StoreRatingPopupPresenter::BindData() {
  // Goes through SetRating, though ratingStar already starts at this value, because the stars must
  // be lit to match it.
  SetRating(MaxStarRating);
  return platform::Task<>::Completed();
}

void StoreRatingPopupPresenter::SetRating(int star) {
  ratingStar = star;
  StoreRatingPopupView* view = View();
  if (!view) return;
  int index = 0;
  for (const platform::ObjectRef<RatingStarButton>& ref : view->RatingStarButtons()) {
    // After a tap on star 3 of five, indexes 0 to 2 are lit and 3 and 4 go dark, so a lower choice
    // also clears stars lit earlier.
    if (RatingStarButton* button = ref.Get()) button->SetActiveStar(index < ratingStar);
    ++index;
  }
}

bool StoreRatingPopupPresenter::IsClosed() const { return ScreenStatus() == corbelin::ScreenStatus::Closed; }

void StoreRatingPopupPresenter::OnClickRate() {
  // A tap that reaches a popup already closing does nothing.
  if (IsClosed()) return;
  // A 5 is tracked as Android_Rating_5; a 3 skips this block and goes straight to CloseView.
  if (ratingStar >= MinStarRating) {
    analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(fmt::format(kRatingEvent, ratingStar)));
    storeRatingHandler_->LaunchStoreRating();
    storeRatingHandler_->SetRating(true);
  }
  CloseView();
}

void StoreRatingPopupPresenter::OnClickClose() {
  if (IsClosed()) return;
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(std::string(kSkipRatingEvent)));
  CloseView();
}

void StoreRatingPopupPresenter::CloseView() {
  // A call on a popup already closed stops here, so OnClose does not fire the state change again
  // for it.
  if (IsClosed()) return;
  Base::CloseView();
  OnClose();
}

void StoreRatingPopupPresenter::OnClose() { SignalBus().Fire(ChangeFtcStateSignal{typeid(FtcEndState)}); }

}  // namespace pellucor
