#pragma once
// The screen side of the inventory's flying coins in the game: a currency
// counter of the currency shown under the current root UI canvas, and the
// template's flying reward from a start rectangle to that counter's icon.
// Without such a counter on screen nothing flies and the coins are added
// at once. App-wide; main thread.

#include <memory>
#include <string>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/models/controllers/i_currency_flying_animation.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "platform/di/inject.h"

namespace halvane {
class HalvaneCurrencyView;
}

namespace pellucor {

class CurrencyFlyingAnimation : public halvane::ICurrencyFlyingAnimation {
 public:
  using Inject = platform::Inject<corbelin::IScreenManager, halvane::HalvaneFlyingAnimationController>;

  CurrencyFlyingAnimation(std::shared_ptr<corbelin::IScreenManager> screenManager,
                          std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController);

  bool HasCurrencyView(const std::string& currencyId) override;
  platform::Task<> FlyToCurrencyView(platform::ObjectRef<platform::RectTransform> start, const std::string& currencyId,
                                     const std::string& flyingObject, int minAmount, int maxAmount, float seconds,
                                     float punchFactor) override;

 private:
  // The first active counter of `currencyId` under the root UI canvas.
  halvane::HalvaneCurrencyView* FindCurrencyView(const std::string& currencyId) const;

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController_;
};

}  // namespace pellucor
