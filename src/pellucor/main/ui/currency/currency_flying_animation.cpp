/*
 * Finds a currency counter on the current root canvas and sends a flying reward to it. Both public
 * calls use the same search and make it afresh, so no counter is remembered between them. A caller
 * may ask first whether a counter exists, yet the flight looks again, because the screen can
 * change in between.
 */
#include "pellucor/main/ui/currency/currency_flying_animation.h"

#include <utility>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/ui/halvane_currency_view.h"

namespace pellucor {

CurrencyFlyingAnimation::CurrencyFlyingAnimation(
    std::shared_ptr<corbelin::IScreenManager> screenManager,
    std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController)
    : screenManager_(std::move(screenManager)), flyingAnimationController_(std::move(flyingAnimationController)) {}

halvane::HalvaneCurrencyView* CurrencyFlyingAnimation::FindCurrencyView(const std::string& currencyId) const {
  corbelin::RootUICanvas* canvas = screenManager_->RootUICanvas().Get();
  if (!canvas) return nullptr;
  for (halvane::HalvaneCurrencyView* view :
       canvas->GetGameObject().GetComponentsInChildren<halvane::HalvaneCurrencyView>(false)) {
    // The search above leaves out inactive objects; this test also drops a counter whose own
    // component is disabled. With several matches the first one found wins.
    if (view->IsActiveAndEnabled() && view->CurrencyKey() == currencyId) return view;
  }
  return nullptr;
}

bool CurrencyFlyingAnimation::HasCurrencyView(const std::string& currencyId) {
  return FindCurrencyView(currencyId) != nullptr;
}

platform::Task<> CurrencyFlyingAnimation::FlyToCurrencyView(platform::ObjectRef<platform::RectTransform> start,
                                                            const std::string& currencyId,
                                                            const std::string& flyingObject, int minAmount,
                                                            int maxAmount, float seconds, float punchFactor) {
  halvane::HalvaneCurrencyView* view = FindCurrencyView(currencyId);
  // An already finished task, so a caller that awaits it goes straight on without a flight.
  if (!view) return platform::Task<>::Completed();
  // The counter's icon is where the coins land (its landing place when it
  // names no icon).
  platform::Transform* landing = &view->TargetFlyingAnimation();
  if (platform::GameObject* icon = view->CurrencyIcon.Get()) landing = &icon->GetTransform();
  // The cast gives null for a landing place that is not a RectTransform, and the target is then
  // empty.
  platform::ObjectRef<platform::RectTransform> target = dynamic_cast<platform::RectTransform*>(landing);
  return flyingAnimationController_->PlayAnimation<halvane::HalvaneCurrencyView>(
      std::move(start), minAmount, maxAmount, seconds, target, flyingObject, punchFactor);
}

}  // namespace pellucor
