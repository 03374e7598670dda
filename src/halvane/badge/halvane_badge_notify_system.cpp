/*
 * Works out whether a badge shows from its conditions each time it is asked, keeping no result
 * between calls. Registrations fill tables keyed by view identity, screen type or badge id. The
 * screen signals subscribed in Initialize lead to CheckAllBadgeNotifyStatus, which finds the views
 * of the top screen and passes each through RefreshBadgeStatus to StatusOf and then Show.
 * Conditions run during these refreshes, so whatever they capture must stay valid for as long as
 * they are registered.
 */
#include "halvane/badge/halvane_badge_notify_system.h"

#include <algorithm>
#include <stdexcept>

#include "corbelin/screenflow/signals/screen_signals.h"

namespace halvane {

namespace {
// Callers test for the duplicate before they insert, so a rejected registration adds nothing to
// the tables.
[[noreturn]] void ThrowDuplicate(const std::string& what) {
  throw std::invalid_argument("An item with the same key has already been added: " + what);
}
}  // namespace

HalvaneBadgeNotifySystem::HalvaneBadgeNotifySystem(std::shared_ptr<corbelin::IScreenManager> screenManager,
                                                   std::shared_ptr<platform::SignalSink> signalBus)
    : screenManager_(std::move(screenManager)), signalBus_(std::move(signalBus)) {}

// Call once: a second call would add a second set of subscriptions. Several signals for one screen
// change cost one refresh, because the unforced check returns early while the top presenter is the
// same.
void HalvaneBadgeNotifySystem::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<corbelin::ScreenShowSignal>(
      [this] { CheckAllBadgeNotifyStatusWhenScreenStatusChange(); }));
  subscriptions_.push_back(signalBus_->Subscribe<corbelin::ScreenCloseSignal>(
      [this] { CheckAllBadgeNotifyStatusWhenScreenStatusChange(); }));
  subscriptions_.push_back(signalBus_->Subscribe<corbelin::PopupHiddenSignal>(
      [this] { CheckAllBadgeNotifyStatusWhenScreenStatusChange(); }));
}

void HalvaneBadgeNotifySystem::RegisterBadge(HalvaneBadgeNotifyView& badgeView,
                                             const corbelin::IScreenPresenter& parentScreenPresenter,
                                             Condition condition, const std::string& /*badgeId*/) {
  DropDestroyedViews();
  // The key is the view's identity, so several views sharing one badgeId can each register.
  if (badgeToConditionFunc_.contains(badgeView.InstanceId())) ThrowDuplicate("badge view " + badgeView.badgeId);
  RegisParentScreen(badgeView, TypeOf(parentScreenPresenter));
  badgeToConditionFunc_.emplace(badgeView.InstanceId(), std::move(condition));
  // Only this view's id loses its temporary condition. Conditions of other ids on the screen stay
  // and still answer GetBadgeStatusFromBadgeId.
  badgeToConditionFuncTemp_.erase(badgeView.badgeId);
}

void HalvaneBadgeNotifySystem::RegisterBadge(ScreenTypeId parentScreenType, Condition condition,
                                             const std::string& badgeId) {
  if (badgeToConditionFuncTemp_.contains(badgeId)) ThrowDuplicate("badge id " + badgeId);
  // Without a parent type the condition is still stored, but no badge leading to a screen can
  // reach it, only a lookup by id.
  if (parentScreenType) screenTypeToBadgeTemp_[*parentScreenType].insert(badgeId);
  badgeToConditionFuncTemp_.emplace(badgeId, std::move(condition));
}

void HalvaneBadgeNotifySystem::RegisterBadgeNextScreenType(HalvaneBadgeNotifyView& badgeView,
                                                           const corbelin::IScreenPresenter& parentScreenPresenter,
                                                           std::type_index nextScreenType) {
  RegisterBadgeNextScreenType(badgeView, TypeOf(parentScreenPresenter), nextScreenType);
}

void HalvaneBadgeNotifySystem::RegisterBadgeNextScreenType(HalvaneBadgeNotifyView& badgeView,
                                                           ScreenTypeId parentScreenType,
                                                           std::type_index nextScreenType) {
  DropDestroyedViews();
  // Only the next-screen table is checked: a view may also have its own condition, which StatusOf
  // then prefers.
  if (NextScreenTypeOf(badgeView)) ThrowDuplicate("badge view " + badgeView.badgeId);
  RegisParentScreen(badgeView, parentScreenType);
  badgeToNextScreenType_.emplace_back(badgeView, nextScreenType);
}

void HalvaneBadgeNotifySystem::RegisterBadgeAdapter(Condition condition, const std::string& badgeId) {
  badgeToAdapterBadgeItem_.try_emplace(badgeId, std::move(condition));
}

void HalvaneBadgeNotifySystem::RegisParentScreen(HalvaneBadgeNotifyView& badgeView, ScreenTypeId parentScreenType) {
  if (!parentScreenType) return;
  BadgeViews& views = screenTypeToBadges_[*parentScreenType];
  const platform::ObjectRef<HalvaneBadgeNotifyView> view(badgeView);
  // A view registered both with a condition and with a next screen is listed once, so it is
  // refreshed once per pass.
  if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
  screenTypeToBadgeTemp_.erase(*parentScreenType);
}

bool HalvaneBadgeNotifySystem::GetBadgeStatusFromBadgeView(const HalvaneBadgeNotifyView& badgeView) const {
  std::set<const HalvaneBadgeNotifyView*> visiting;
  return StatusOf(badgeView, visiting);
}

// `visiting` holds the badges whose status is being worked out further up:
// two screens whose badges lead to each other read as not shown instead of
// recursing without end.
bool HalvaneBadgeNotifySystem::StatusOf(const HalvaneBadgeNotifyView& badgeView,
                                        std::set<const HalvaneBadgeNotifyView*>& visiting) const {
  // An own condition decides alone: when it is false, the next screen is not consulted. An empty
  // function reads as not shown, since calling it would throw.
  if (auto own = badgeToConditionFunc_.find(badgeView.InstanceId()); own != badgeToConditionFunc_.end()) {
    return own->second && own->second();
  }
  const ScreenTypeId next = NextScreenTypeOf(badgeView);
  // Say badge a leads to screen B, whose badge b leads back to a's screen. StatusOf(a) asks b, b
  // asks a again, the insert fails and that branch is false. Another badge on B with a true
  // condition still makes a show.
  if (!next || !visiting.insert(&badgeView).second) return false;
  bool shown = false;
  if (const auto* views = BadgesOnScreen(*next); views && !views->empty()) {
    shown = std::any_of(views->begin(), views->end(), [&](const platform::ObjectRef<HalvaneBadgeNotifyView>& view) {
      const HalvaneBadgeNotifyView* live = view.Get();
      return live && StatusOf(*live, visiting);
    });
  } else if (auto ids = screenTypeToBadgeTemp_.find(*next); ids != screenTypeToBadgeTemp_.end()) {
    shown = std::any_of(ids->second.begin(), ids->second.end(),
                        [&](const std::string& id) { return GetBadgeStatusFromBadgeId(id); });
  }
  // Removing the badge keeps the set to the current path, so a badge reached again through a
  // separate branch is worked out afresh instead of being taken for a cycle.
  visiting.erase(&badgeView);
  return shown;
}

bool HalvaneBadgeNotifySystem::GetBadgeStatusFromBadgeId(const std::string& badgeId) const {
  // A temporary condition hides the list-item one even when it returns false.
  if (auto temp = badgeToConditionFuncTemp_.find(badgeId); temp != badgeToConditionFuncTemp_.end()) {
    return temp->second && temp->second();
  }
  if (auto item = badgeToAdapterBadgeItem_.find(badgeId); item != badgeToAdapterBadgeItem_.end()) {
    return item->second && item->second();
  }
  return false;
}

void HalvaneBadgeNotifySystem::Show(HalvaneBadgeNotifyView& badgeView, bool shown) {
  if (badgeView.badge) badgeView.badge->SetActive(shown);
}

void HalvaneBadgeNotifySystem::RefreshBadgeStatus(HalvaneBadgeNotifyView& badgeView) const {
  Show(badgeView, GetBadgeStatusFromBadgeView(badgeView));
}

void HalvaneBadgeNotifySystem::RefreshBadgeStatusForAdapter(HalvaneBadgeNotifyView& badgeView) const {
  Show(badgeView, GetBadgeStatusFromBadgeId(badgeView.badgeId));
}

void HalvaneBadgeNotifySystem::DropDestroyedViews() {
  const auto gone = [](const platform::ObjectRef<HalvaneBadgeNotifyView>& view) { return !view; };
  // Emptied lists keep their key, which is why StatusOf tests for an empty list before falling
  // back to ids.
  for (auto& [type, views] : screenTypeToBadges_) std::erase_if(views, gone);
  std::erase_if(badgeToNextScreenType_, [&](const auto& entry) { return gone(entry.first); });
  std::erase_if(badgeToConditionFunc_, [](const auto& entry) { return !platform::Object::IsAlive(entry.first); });
}

void HalvaneBadgeNotifySystem::CheckAllBadgeNotifyStatus(bool force) {
  DropDestroyedViews();
  std::shared_ptr<corbelin::IScreenPresenter> current = screenManager_->CurrentActiveScreen().Value();
  // Holding the last presenter keeps it alive, so a new one cannot take its address and pass for
  // it. A moment with no screen is recorded too: A, none, A refreshes A twice.
  if (!force && current == currentPresenter_) return;
  currentPresenter_ = current;
  if (!current) return;
  const std::type_index type = TypeOf(*current);
  // Refreshes the badge that leads to the screen now on top, which may sit on another screen;
  // later entries for the same type are left alone.
  for (const auto& [view, next] : badgeToNextScreenType_) {
    if (next == type) {
      if (HalvaneBadgeNotifyView* live = view.Get()) RefreshBadgeStatus(*live);
      break;
    }
  }
  if (const auto* views = BadgesOnScreen(type)) {
    // A refresh may register or drop views: walk a copy.
    const BadgeViews onScreen = *views;
    for (const platform::ObjectRef<HalvaneBadgeNotifyView>& view : onScreen) {
      // Tested again because a condition run earlier in this loop may have destroyed the view.
      if (HalvaneBadgeNotifyView* live = view.Get()) RefreshBadgeStatus(*live);
    }
  }
}

// The pointer stays valid when other screens are added, but the list behind it changes with
// registrations and drops.
const HalvaneBadgeNotifySystem::BadgeViews* HalvaneBadgeNotifySystem::BadgesOnScreen(std::type_index screenType) const {
  auto found = screenTypeToBadges_.find(screenType);
  return found == screenTypeToBadges_.end() ? nullptr : &found->second;
}

HalvaneBadgeNotifySystem::ScreenTypeId HalvaneBadgeNotifySystem::NextScreenTypeOf(
    const HalvaneBadgeNotifyView& badgeView) const {
  for (const auto& [view, next] : badgeToNextScreenType_) {
    if (view.Id() == badgeView.InstanceId()) return next;
  }
  return std::nullopt;
}

}  // namespace halvane
