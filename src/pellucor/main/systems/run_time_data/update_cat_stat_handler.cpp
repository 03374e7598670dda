/*
 * Decides which flying icons to play from two flags and the last ending, and leaves the flight
 * itself to the animation controller. A call with nothing to show returns a completed task, so
 * callers can await each method without asking first.
 */
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"

#include <string>
#include <utility>

#include "pellucor/main/ui/fly_target/life_stat_fly_targets.h"

namespace pellucor {

namespace {

// Every flight of the header: 1 s, punched out by 0.3 first.
constexpr float kFlightSeconds = 1.0F;
constexpr float kPunchFactor = 0.3F;

}  // namespace

UpdateCatStatHandler::UpdateCatStatHandler(
    std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController)
    : flyingAnimationController_(std::move(flyingAnimationController)) {}

platform::Task<> UpdateCatStatHandler::ShowHeavenLifeStatFlyingAnimation(
    platform::ObjectRef<platform::RectTransform> startPoint) {
  // Only Bad is shut out here and only Good in the hell variant, so a Hybrid ending passes both
  // tests and shows both kinds. The flag is left set, which lets the second call still see it.
  if (!canUpdateTovrelleStat || lastCutSceneOption == CutSceneOption::Bad) return platform::Task<>::Completed();
  return flyingAnimationController_->PlayAnimation<HeavenLifeStatFlyingAnimationView>(
      startPoint, 6, 10, kFlightSeconds, {}, std::string(HeavenLifeStatItem), kPunchFactor);
}

platform::Task<> UpdateCatStatHandler::ShowHellLifeStatFlyingAnimation(
    platform::ObjectRef<platform::RectTransform> startPoint) {
  if (!canUpdateTovrelleStat || lastCutSceneOption == CutSceneOption::Good) return platform::Task<>::Completed();
  return flyingAnimationController_->PlayAnimation<HellLifeStatFlyingAnimationView>(
      startPoint, 6, 10, kFlightSeconds, {}, std::string(HellLifeStatItem), kPunchFactor);
}

platform::Task<> UpdateCatStatHandler::ShowAgeFlyingAnimation(platform::ObjectRef<platform::RectTransform> startPoint) {
  if (!canUpdateCatAge) return platform::Task<>::Completed();
  // Cleared before the flight starts, so a second call during that second finds nothing to show.
  canUpdateCatAge = false;
  return flyingAnimationController_->PlayAnimation<AgeTextFlyingAnimationView>(
      startPoint, 1, 1, kFlightSeconds, {}, std::string(AgeTextItem), kPunchFactor);
}

}  // namespace pellucor
