/*
 * Fills a day pack or a reward item from its model, and is run again whenever the model's state
 * has to be shown anew. Each bind rewrites texts, marks and active flags from the record and the
 * reward status. The pack bind also installs the click callback, which leads back through the pack
 * presenter to its model's OnClick. It then either sets the picture at once, for a day marked
 * claimed, or leaves that to a task that outlives the call.
 */
#include "halvane/daily_reward/halvane_daily_reward_view_helpers.h"

#include <string>

#include <fmt/format.h>

#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_adapters.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

namespace {

// The library keeps its sprites while their keys are loaded.
// A day without a pack image lists its rewards instead: there is no picture
// to load, and the view's own stays (shown only once it has a picture).
void SetPackPicture(HalvaneDailyRewardPackView& view, corbelin::IGameAssets& assets, const std::string& packImage) {
  // Returning before the image is activated keeps a pack without a picture as its view template
  // had it.
  if (packImage.empty()) return;
  if (platform::Image* picture = view.packImg.Get()) {
    picture->SetSprite(platform::BorrowSprite(assets.ForceLoadAsset<platform::Sprite>(packImage)));
    picture->GetGameObject().SetActive(true);
  }
}

// The pack picture of a day not claimed comes a second after its bind, once
// the check icon's bounce has played.
platform::Task<> SetPackPictureLater(platform::ObjectRef<HalvaneDailyRewardPackView> view,
                                     std::shared_ptr<corbelin::IGameAssets> assets, std::string packImage) {
  // The parameters are held by value because the caller's model and view may be gone when the wait
  // ends; the view is looked up again through its reference, and a destroyed one ends the task
  // quietly.
  co_await platform::Delay(1.0);
  if (HalvaneDailyRewardPackView* shown = view.Get()) SetPackPicture(*shown, *assets, packImage);
}

}  // namespace

void HalvaneDailyRewardItemViewHelper::BindDataItem(const HalvaneDailyRewardItemModel& model,
                                                    HalvaneDailyRewardItemView& view,
                                                    HalvaneDailyRewardItemPresenter&) {
  // Without a record the view keeps whatever it showed before.
  if (!model.RewardRecord) return;
  const HalvaneRewardRecord& reward = *model.RewardRecord;
  if (platform::Image* icon = view.imgReward.Get()) {
    // An empty image name hides the icon and skips the load, so no asset is asked for under an
    // empty key.
    icon->GetGameObject().SetActive(!reward.RewardImage.empty());
    if (!reward.RewardImage.empty())
      icon->SetSprite(platform::BorrowSprite(gameAssets->ForceLoadAsset<platform::Sprite>(reward.RewardImage)));
  }
  if (platform::Text* value = view.txtValue.Get()) {
    value->SetText(fmt::format("{0}", reward.RewardValue));
    value->GetGameObject().SetActive(reward.ShowValue);
  }
  view.UpdateIconRectTransform(reward.Position, reward.Size);
  // A locked reward stays behind its lock unless the record spoils it; for any other status the
  // lock is off. Exactly one of the two objects is switched on when both are present.
  const bool showReward = model.RewardStatus != RewardStatus::Locked || reward.SpoilReward;
  if (platform::GameObject* object = view.objReward.Get()) object->SetActive(showReward);
  if (platform::GameObject* lock = view.objLock.Get()) lock->SetActive(!showReward);
}

void HalvaneDailyRewardPackViewHelper::BindDataItem(const HalvaneDailyRewardPackModel& model,
                                                    HalvaneDailyRewardPackView& view,
                                                    HalvaneDailyRewardPackPresenter& presenter) {
  if (!model.DailyRewardRecord) return;
  const HalvaneDailyRewardRecord& day = *model.DailyRewardRecord;
  // The controller's index counts from 0 and the table's days from 1: at index 2 the pack of day 3
  // reads "TODAY" and the next one "DAY 4".
  const bool isCurrentDay = day.Day == dailyRewardController->GetCurrentDayIndex() + 1;
  if (platform::Text* label = view.txtDayLabel.Get()) {
    label->SetText(isCurrentDay ? std::string(TodayLabel) : fmt::format("{0}{1}", PrefixLabel, day.Day));
  }
  if (platform::Image* background = view.imgBackground.Get()) {
    background->SetSprite(isCurrentDay ? view.sprBgCurrentDay : view.sprBgNormal);
  }
  const bool claimed = model.RewardStatus == RewardStatus::Claimed;
  if (platform::GameObject* check = view.objClaimedCheckIcon.Get()) check->SetActive(claimed);
  if (platform::GameObject* mark = view.objClaimed.Get()) mark->SetActive(claimed);
  HalvaneDailyRewardPackPresenter* clicked = &presenter;
  // The model is fetched at click time, not captured, so a click acts on the model the presenter
  // holds by then. The presenter is captured as a plain pointer and must live as long as this
  // callback can run.
  view.OnClickClaimButton = [clicked] {
    const HalvaneDailyRewardPackModelPtr& shown = clicked->Model();
    if (shown && shown->OnClick) shown->OnClick(*clicked);
  };
  if (platform::GameObject* byAds = view.objClaimByAds.Get()) {
    byAds->SetActive(model.RewardStatus == RewardStatus::Locked && model.IsGetWithAds);
  }
  const platform::GameObject* claimedMark = view.objClaimed.Get();
  // This reads the flag set above from the mark itself, so a pack view without the mark goes on to
  // the delayed path even when its day is claimed.
  if (claimedMark && claimedMark->ActiveSelf()) {
    if (view.packImg.Get()) SetPackPicture(view, *gameAssets, day.PackImage);
    return;
  }
  if (platform::GameObject* check = view.objClaimedCheckIcon.Get()) {
    check->GetTransform().SetLocalScale({0, 0, 0});
    platform::TweenScale(check->GetTransform(), 1.0F, 1.0).SetEase(platform::Ease::OutBounce);
  }
  if (view.packImg.Get()) SetPackPictureLater(&view, gameAssets, day.PackImage).Forget();
}

}  // namespace halvane
