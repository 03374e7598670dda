/*
 * Connects the race popup's widgets to the racing controller and animates the change in scores.
 * OnViewReady wires the close button, the count-down and the rows; BindData then moves the race
 * forward and starts the tweens from old to new values. Running tweens are collected in tweens_ so
 * that Dispose can stop them together with the count-down.
 */
#include "halvane/racing_event/halvane_racing_event_screen_presenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/utilities/format_number_helper.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

HalvaneRacingEventScreenPresenter::HalvaneRacingEventScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneEventRacingDataController> racingController,
    std::shared_ptr<corbelin::IFactory<corbelin::AutoCooldownTimer>> timerFactory, platform::DiContainer& container)
    : HalvaneBasePopupPresenter(std::move(signalBus)),
      racingController_(std::move(racingController)),
      timerFactory_(std::move(timerFactory)),
      container_(&container) {}

void HalvaneRacingEventScreenPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneRacingEventScreenView* view = View();
  if (!view) return;
  if (platform::Button* close = view->closeButton.Get()) {
    closeClicked_ = close->OnClick().Subscribe([this] { OnClickClose(); });
  }
  // Without a timer factory the popup still works, but nothing here writes the count-down label.
  if (timerFactory_) {
    countDown_ = timerFactory_->Create()->CountDown(
        racingController_->RemainSecond(), [this](std::int64_t) { WriteCountDown(); }, nullptr);
  }
  for (std::size_t i = 0; i < view->playerSliders.size(); ++i) {
    HalvaneRacingRowView* row = view->playerSliders[i].Get();
    if (!row) continue;
    // Injection comes before InitView so that the row's dependencies are in place when it is set
    // up.
    container_->Inject(*row);
    const int slot = static_cast<int>(i);
    // GetPlayerData also creates missing participants. SimulatePlayerScore moves existing ones
    // only, so this loop has to run before BindData for new rivals to advance on the same opening.
    row->InitView(racingController_->GetPlayerData(slot), slot, [this] { CheckRacingEventComplete(); });
  }
}

// Ignores the timer's own value and asks the controller again, so the label follows the clock and
// not the count of ticks. The lower limit of 0 keeps a finished race from showing negative time.
void HalvaneRacingEventScreenPresenter::WriteCountDown() {
  HalvaneRacingEventScreenView* view = View();
  platform::Text* text = view ? view->countDownText.Get() : nullptr;
  if (!text) return;
  const int remain = std::max(0, racingController_->RemainSecond());
  text->SetText(corbelin::FormatNumberHelper::ToShortTimeString(std::chrono::seconds(remain)));
}

// Gives null for a slot outside the view's rows, so a stored participant or player index without a
// row is skipped by the callers.
HalvaneRacingRowView* HalvaneRacingEventScreenPresenter::Row(int slot) const {
  HalvaneRacingEventScreenView* view = View();
  if (!view || slot < 0 || static_cast<std::size_t>(slot) >= view->playerSliders.size()) return nullptr;
  return view->playerSliders[static_cast<std::size_t>(slot)].Get();
}

// Example with a finishing score of 200: a last shown score of 50 and a balance of 80 move the
// overall bar from 0.25 to 0.4 and the player's label from 50 to 80.
platform::Task<> HalvaneRacingEventScreenPresenter::BindData() {
  HalvaneEventRacingDataController& racing = *racingController_;
  HalvaneRacingEventScreenView* view = View();
  // Read before UpdateUserOldShowScore replaces it with the current balance; in the other order
  // old and new would be equal and nothing would animate.
  const int oldShowScore = racing.YourOldShowScore();
  racing.UpdateUserOldShowScore();
  const int newScore = racing.YourNewScore();
  const float oldProgress = racing.ScoreRatio(oldShowScore);
  const float newProgress = racing.ScoreRatio(newScore);
  const float cap = racing.RacingMaxProgression();
  HalvaneRacingRowView* you = Row(racing.YourIndex());
  platform::Slider* overall = view ? view->progressSlider.Get() : nullptr;
  platform::Slider* yourSlider = you ? you->progressSlider.Get() : nullptr;
  platform::Text* yourScore = you ? you->scoreText.Get() : nullptr;

  if (view) {
    if (platform::Text* amount = view->userCurrentAmountText.Get()) {
      amount->SetText(fmt::format("{0}/{1}", newScore, racing.RacingScoreMax()));
    }
  }
  if (overall) overall->SetValue(oldProgress);
  if (yourSlider) yourSlider->SetValue(std::clamp(oldProgress, 0.0F, cap));
  if (newProgress > oldProgress) {
    // The callbacks hold ObjectRefs and look the widget up at each step, so a tween does not rely
    // on a raw pointer to a widget.
    const platform::ObjectRef<platform::Slider> overallRef = overall;
    const platform::ObjectRef<platform::Slider> yourSliderRef = yourSlider;
    tweens_.push_back(platform::TweenValue(oldProgress, newProgress, TweenSeconds, [overallRef, yourSliderRef](float value) {
                        if (platform::Slider* slider = overallRef.Get()) slider->SetValue(value);
                        if (platform::Slider* slider = yourSliderRef.Get()) slider->SetValue(value);
                      }).SetUpdate(true));
    const platform::ObjectRef<platform::Text> yourScoreRef = yourScore;
    tweens_.push_back(platform::TweenValue(static_cast<float>(oldShowScore), static_cast<float>(newScore), TweenSeconds,
                                           [yourScoreRef](float value) {
                                             if (platform::Text* text = yourScoreRef.Get()) {
                                               // The tween runs in floats; the cast drops the
                                               // fraction so the label counts in whole points, 62.7
                                               // showing as 62.
                                               text->SetText(std::to_string(static_cast<int>(value)));
                                             }
                                           })
                          .SetUpdate(true));
  }

  // This call advances the rivals and stores their new scores, so it is not a plain read: the
  // tweens only show a change that has already happened.
  for (const auto& [slot, change] : racing.SimulatePlayerScore()) {
    HalvaneRacingRowView* row = Row(slot);
    if (!row) continue;
    const auto [oldScore, newRivalScore] = change;
    const float from = racing.ScoreRatio(oldScore);
    const float to = racing.ScoreRatio(newRivalScore);
    const platform::ObjectRef<platform::Slider> sliderRef = row->progressSlider;
    // Set even for a rival that gained nothing, since the tween that would otherwise place the bar
    // is skipped just below.
    if (platform::Slider* slider = sliderRef.Get()) slider->SetValue(from);
    if (to <= from) continue;
    // The bar's end point is held to the same share of the finishing score that limits the rivals'
    // target.
    tweens_.push_back(platform::TweenValue(from, std::clamp(to, 0.0F, cap), TweenSeconds, [sliderRef](float value) {
                        if (platform::Slider* slider = sliderRef.Get()) slider->SetValue(value);
                      }).SetUpdate(true));
    const platform::ObjectRef<platform::Text> scoreRef = row->scoreText;
    tweens_.push_back(platform::TweenValue(static_cast<float>(oldScore), static_cast<float>(newRivalScore),
                                           TweenSeconds,
                                           [scoreRef](float value) {
                                             if (platform::Text* text = scoreRef.Get()) {
                                               text->SetText(std::to_string(static_cast<int>(value)));
                                             }
                                           })
                          .SetUpdate(true));
  }

  if (view) {
    // Comes after the simulation, so each row checks its status against the advanced scores.
    for (const platform::ObjectRef<HalvaneRacingRowView>& row : view->playerSliders) {
      if (HalvaneRacingRowView* shown = row.Get()) shown->CheckStatus();
    }
  }
  CheckRacingEventComplete();
  return platform::Task<>::Completed();
}

void HalvaneRacingEventScreenPresenter::OnClickClose() { CloseView(); }

// Reached from BindData and from the callback given to each row, so an override has to cope with
// being called more than once per opening.
void HalvaneRacingEventScreenPresenter::CheckRacingEventComplete() {
  // The template only asks; a game's popup pays the chest.
  static_cast<void>(racingController_->RacingEventComplete());
}

void HalvaneRacingEventScreenPresenter::KillTweens() {
  for (platform::Tween& tween : tweens_) tween.Kill(false);
  tweens_.clear();
}

// The count-down callback captures this presenter, so it has to be stopped here and not left to
// run on after the popup is gone.
void HalvaneRacingEventScreenPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  KillTweens();
  countDown_.Dispose();
}

}  // namespace halvane
