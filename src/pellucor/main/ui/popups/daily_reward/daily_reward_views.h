#pragma once
// The game's look of the daily-reward popup's day packs and reward items:
// a pack is coloured from the day's style row, and an item reward can show
// the preview cat wearing it.

#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "platform/ui/image.h"

namespace pellucor {

class DailyRewardPackView : public platform::Cloneable<DailyRewardPackView, halvane::HalvaneDailyRewardPackView> {
 public:
  DailyRewardPackView() = default;
  DailyRewardPackView(const DailyRewardPackView& other)
      : Cloneable(other),
        bgShadowImg(other.bgShadowImg),
        bgImg(other.bgImg),
        maskImg(other.maskImg),
        borderImg(other.borderImg),
        claimImg(other.claimImg),
        copiedFrom_(&other.GetGameObject()) {}

  // Set on the pack's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Image> bgShadowImg;
  platform::ObjectRef<platform::Image> bgImg;
  platform::ObjectRef<platform::Image> maskImg;
  platform::ObjectRef<platform::Image> borderImg;
  platform::ObjectRef<platform::Image> claimImg;

  platform::Image* BgShadowImg() const { return bgShadowImg.Get(); }
  platform::Image* BgImg() const { return bgImg.Get(); }
  platform::Image* MaskImg() const { return maskImg.Get(); }
  platform::Image* BorderImg() const { return borderImg.Get(); }
  platform::Image* ClaimImg() const { return claimImg.Get(); }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class DailyRewardItemView : public platform::Cloneable<DailyRewardItemView, halvane::HalvaneDailyRewardItemView> {
 public:
  DailyRewardItemView() = default;
  DailyRewardItemView(const DailyRewardItemView& other)
      : Cloneable(other), previewRawImg(other.previewRawImg), copiedFrom_(&other.GetGameObject()) {}

  // The preview cat's picture, for a skin reward.
  platform::ObjectRef<platform::RawImage> previewRawImg;

  platform::RawImage* PreviewRawImg() const { return previewRawImg.Get(); }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
