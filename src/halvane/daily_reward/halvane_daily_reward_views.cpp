/*
 * Keeps each copied view working on its own child objects instead of those of the template it was
 * cloned from. The item and pack copy constructors take over the template's references and
 * remember its object; on waking, each reference is re-aimed from that source to the copy. The
 * popup re-aims without a remembered source, so its default copy constructor is enough. Lists get
 * their scroll content back after that, and the pack's button is subscribed last.
 */
#include "halvane/daily_reward/halvane_daily_reward_views.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/daily_reward/halvane_daily_reward_adapters.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {

namespace detail {

// Does nothing for a null list, an object without a scroll view, or one whose content is already
// set, so repeated calls are harmless. The search covers direct children and stops at the first
// one with the exact name; a grandchild is not found.
void ReconnectListContent(platform::Component* list) {
  if (!list) return;
  platform::GameObject& object = list->GetGameObject();
  auto* scroll = object.GetComponent<platform::ScrollRect>();
  if (!scroll || scroll->Content()) return;
  platform::Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    platform::Transform& child = transform.GetChild(i);
    if (child.GetGameObject().Name() != "Content") continue;
    scroll->SetContent(dynamic_cast<platform::RectTransform*>(&child));
    return;
  }
}

}  // namespace detail

// [SECTION] reward item

HalvaneDailyRewardItemView::HalvaneDailyRewardItemView(const HalvaneDailyRewardItemView& other)
    : Cloneable(other),
      objReward(other.objReward),
      imgReward(other.imgReward),
      txtValue(other.txtValue),
      objLock(other.objLock),
      copiedFrom_(&other.GetGameObject()) {}

// Until this has run, the fields of a copy still hold the template's references, so binding data
// earlier would change the template.
void HalvaneDailyRewardItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  platform::GameObject& self = GetGameObject();
  objReward = corbelin::ReaimObjectFromSource(objReward, source, self);
  imgReward = corbelin::ReaimFromSource(imgReward, source, self);
  txtValue = corbelin::ReaimFromSource(txtValue, source, self);
  objLock = corbelin::ReaimObjectFromSource(objLock, source, self);
}

// An absent value leaves that property untouched: a record with a size and no position resizes the
// reward where it stands. Nothing happens when the reward object is missing or its transform is
// not a rectangle.
void HalvaneDailyRewardItemView::UpdateIconRectTransform(const std::optional<glm::vec2>& position,
                                                         const std::optional<glm::vec2>& size) {
  platform::GameObject* reward = objReward.Get();
  if (!reward) return;
  auto* rect = dynamic_cast<platform::RectTransform*>(&reward->GetTransform());
  if (!rect) return;
  if (position) rect->SetAnchoredPosition(*position);
  if (size) rect->SetSizeDelta(*size);
}

// [SECTION] day pack

HalvaneDailyRewardPackView::HalvaneDailyRewardPackView(const HalvaneDailyRewardPackView& other)
    : Cloneable(other),
      dailyRewardItemAdapter(other.dailyRewardItemAdapter),
      btnClaim(other.btnClaim),
      txtDayLabel(other.txtDayLabel),
      objClaimed(other.objClaimed),
      objClaimedCheckIcon(other.objClaimedCheckIcon),
      objClaimByAds(other.objClaimByAds),
      imgBackground(other.imgBackground),
      sprBgNormal(other.sprBgNormal),
      sprBgCurrentDay(other.sprBgCurrentDay),
      packImg(other.packImg),
      copiedFrom_(&other.GetGameObject()) {}

// The two background sprites are shared assets rather than child objects, so they need no
// re-aiming.
void HalvaneDailyRewardPackView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  platform::GameObject& self = GetGameObject();
  dailyRewardItemAdapter = corbelin::ReaimFromSource(dailyRewardItemAdapter, source, self);
  btnClaim = corbelin::ReaimFromSource(btnClaim, source, self);
  txtDayLabel = corbelin::ReaimFromSource(txtDayLabel, source, self);
  objClaimed = corbelin::ReaimObjectFromSource(objClaimed, source, self);
  objClaimedCheckIcon = corbelin::ReaimObjectFromSource(objClaimedCheckIcon, source, self);
  objClaimByAds = corbelin::ReaimObjectFromSource(objClaimByAds, source, self);
  imgBackground = corbelin::ReaimFromSource(imgBackground, source, self);
  packImg = corbelin::ReaimFromSource(packImg, source, self);
  // Must follow the re-aiming above; before it the adapter reference still leads to the template's
  // list.
  detail::ReconnectListContent(dailyRewardItemAdapter.Get());
  if (platform::Button* claim = btnClaim.Get()) {
    // The copy constructor leaves the subscription out, so each copy listens to its own button.
    // The callback is looked up on every click, which lets a bind install or replace it at any
    // time after waking.
    claimClicked_ = claim->OnClick().Subscribe([this] {
      // A claim binds the pack again, which replaces this callback.
      const std::function<void()> click = OnClickClaimButton;
      if (click) click();
    });
  }
}

// [SECTION] popup

void HalvaneDailyRewardPopupView::AwakeEngineEvent() {
  BaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  // These references have to point at the copy before the list content below is reconnected.
  dailyRewardPackAdapter = corbelin::ReaimAtCopy(dailyRewardPackAdapter, self);
  btnClaim = corbelin::ReaimAtCopy(btnClaim, self);
  btnClose = corbelin::ReaimAtCopy(btnClose, self);
  detail::ReconnectListContent(dailyRewardPackAdapter.Get());
}

}  // namespace halvane
