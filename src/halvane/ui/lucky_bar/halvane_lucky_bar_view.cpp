/*
 * Runs the lucky bar's sweep as an endless yoyo tween over the slider range. Each step passes
 * through OnValue, which moves the pointer, recomputes Coin and refreshes the label, so the three
 * agree. Pausing the tween therefore freezes Coin at the value last shown.
 */
#include "halvane/ui/lucky_bar/halvane_lucky_bar_view.h"

#include <cmath>

#include "corbelin/utilities/utils/composite_format.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace halvane {

// With range 0 to 1, coins 10 to 50 and interval 5, value 0.2 lies 0.3 from the middle: 50 - 40 *
// 0.3 / 0.5 = 26, which rounds to 25. A range of no width gives maxCoin, and a zero interval skips
// the rounding; both avoid a division by zero.
float HalvaneLuckyBarView::CoinAt(float value, glm::vec2 range, float minCoin, float maxCoin,
                                  float coinUpdateInterval) {
  const float span = range.y - range.x;
  const float mid = (range.x + range.y) / 2.0F;
  const float half = span / 2.0F;
  const float raw = half != 0.0F ? maxCoin - (maxCoin - minCoin) * std::fabs(value - mid) / half : maxCoin;
  if (coinUpdateInterval == 0.0F) return raw;
  // Ties go to the even step (banker's rounding), as the display expects.
  return coinUpdateInterval * std::nearbyint(raw / coinUpdateInterval);
}

void HalvaneLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval, platform::Ease ease) {
  Dispose();
  const platform::ObjectRef<HalvaneLuckyBarView> self(this);
  sliderTweener = platform::TweenValue(sliderRange.x, sliderRange.y, duration,
                                       [self, minCoin, maxCoin, coinUpdateInterval](float value) {
                                         // The callback goes through a reference and checks it at
                                         // each step, rather than holding a bare pointer to the
                                         // bar.
                                         if (HalvaneLuckyBarView* bar = self.Get())
                                           bar->OnValue(value, minCoin, maxCoin, coinUpdateInterval);
                                       })
                      .SetEase(ease)
                      .SetLoops(-1, platform::LoopType::Yoyo)
                      .SetTarget(*this);
}

void HalvaneLuckyBarView::OnValue(float value, float minCoin, float maxCoin, float coinUpdateInterval) {
  if (platform::Slider* slider = pointer.Get()) slider->SetValue(value);
  Coin = CoinAt(value, sliderRange, minCoin, maxCoin, coinUpdateInterval);
  if (platform::Text* label = txtCoin.Get()) label->SetText(corbelin::FormatComposite("+{0:N0}", Coin));
}

void HalvaneLuckyBarView::Pause() { sliderTweener.Pause(); }

void HalvaneLuckyBarView::Resume() { sliderTweener.Play(); }

void HalvaneLuckyBarView::Dispose() {
  sliderTweener.Kill();
  sliderTweener = {};
}

}  // namespace halvane
