#pragma once
// The views of the daily-reward popup: the popup (a grid of day packs and
// the claim and close buttons), a day pack (its label, marks, background,
// picture and list of rewards) and one reward of a pack. Reference fields
// are set on the view templates and re-aimed at the copy when it wakes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/daily_reward/halvane_daily_reward_models.h"
#include "platform/assets/sprite.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

// The two lists (halvane_daily_reward_adapters.h).
class HalvaneDailyRewardItemAdapter;
class HalvaneDailyRewardPackAdapter;

// [SECTION] reward item

class HalvaneDailyRewardItemView : public platform::Cloneable<HalvaneDailyRewardItemView, corbelin::TViewMono> {
 public:
  HalvaneDailyRewardItemView() = default;
  HalvaneDailyRewardItemView(const HalvaneDailyRewardItemView& other);

  platform::ObjectRef<platform::GameObject> objReward;
  platform::ObjectRef<platform::Image> imgReward;
  platform::ObjectRef<platform::Text> txtValue;
  platform::ObjectRef<platform::GameObject> objLock;

  // On the rectangle of objReward: the anchored position and the size, each
  // only when given.
  void UpdateIconRectTransform(const std::optional<glm::vec2>& position, const std::optional<glm::vec2>& size);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

// [SECTION] day pack

class HalvaneDailyRewardPackView : public platform::Cloneable<HalvaneDailyRewardPackView, corbelin::TViewMono> {
 public:
  HalvaneDailyRewardPackView() = default;
  HalvaneDailyRewardPackView(const HalvaneDailyRewardPackView& other);

  platform::ObjectRef<HalvaneDailyRewardItemAdapter> dailyRewardItemAdapter;
  platform::ObjectRef<platform::Button> btnClaim;
  platform::ObjectRef<platform::Text> txtDayLabel;
  platform::ObjectRef<platform::GameObject> objClaimed;
  platform::ObjectRef<platform::GameObject> objClaimedCheckIcon;
  platform::ObjectRef<platform::GameObject> objClaimByAds;  // may be absent
  platform::ObjectRef<platform::Image> imgBackground;       // may be absent
  std::shared_ptr<const platform::Sprite> sprBgNormal;
  std::shared_ptr<const platform::Sprite> sprBgCurrentDay;
  platform::ObjectRef<platform::Image> packImg;  // may be absent
  // Run by btnClaim, when set.
  std::function<void()> OnClickClaimButton;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::Subscription claimClicked_;
};

// [SECTION] popup

class HalvaneDailyRewardPopupView : public platform::Cloneable<HalvaneDailyRewardPopupView, corbelin::BaseView> {
 public:
  HalvaneDailyRewardPopupView() = default;
  HalvaneDailyRewardPopupView(const HalvaneDailyRewardPopupView&) = default;

  platform::ObjectRef<HalvaneDailyRewardPackAdapter> dailyRewardPackAdapter;
  platform::ObjectRef<platform::Button> btnClaim;
  platform::ObjectRef<platform::Button> btnClose;
  std::string claimSoundKey;  // sound played as the claimed currency lands

 protected:
  void AwakeEngineEvent() override;
};

namespace detail {
// A copied scroll view forgets its content: points it (and the list on it)
// at the child "Content" of the list's own object again.
void ReconnectListContent(platform::Component* list);
}  // namespace detail

}  // namespace halvane
