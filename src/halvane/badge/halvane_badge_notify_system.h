#pragma once
// Badge notices: which red dots show on the screen on top.
//
// A badge view either has a condition of its own, or leads to a next screen
// and shows when any badge of that screen shows (following chains of such
// screens). Badges of things whose views do not exist yet (list items, the
// items of a screen not opened yet) are registered by id: an id registered
// for a screen type stands for that screen's badges until the screen
// registers its real views, which drops the ids. Every registration lasts as
// long as the system, except a view's: views are held by handle, a destroyed
// one (its screen's scene ended, its list item was recycled) counts as
// absent and is dropped at the next registration or refresh.
//
// Visibility changes only on a refresh: after a screen is shown or closed or
// a popup is hidden (for the badges of the new top screen, once per top
// screen unless forced), or when the owner of a badge refreshes it.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/badge/halvane_badge_notify_view.h"
#include "halvane/extension/halvane_extension.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/object.h"

namespace halvane {

class HalvaneBadgeNotifySystem : public platform::IInitializable {
 public:
  using Inject = platform::Inject<corbelin::IScreenManager, platform::SignalSink>;
  using Interfaces = platform::Contracts<platform::IInitializable>;
  using Condition = std::function<bool()>;
  // A presenter class; none stands for "no screen".
  using ScreenTypeId = std::optional<std::type_index>;
  // In registration order; may still hold views destroyed since the last
  // registration or refresh (their handles test absent).
  using BadgeViews = std::vector<platform::ObjectRef<HalvaneBadgeNotifyView>>;

  HalvaneBadgeNotifySystem(std::shared_ptr<corbelin::IScreenManager> screenManager,
                           std::shared_ptr<platform::SignalSink> signalBus);

  // Refreshes the badges of the top screen whenever the screen flow changes.
  void Initialize() override;

  // [SECTION] Registration
  // Registering one view twice as a badge with a condition or with a next
  // screen, or one id twice as a temporary condition, throws
  // std::invalid_argument (duplicate key).

  // A badge with its own condition on the screen of `parentScreenPresenter`;
  // a temporary condition under the view's badgeId is dropped. (`badgeId` is
  // not used: the view's own id is.)
  void RegisterBadge(HalvaneBadgeNotifyView& badgeView, const corbelin::IScreenPresenter& parentScreenPresenter,
                     Condition condition, const std::string& badgeId = "");
  // A temporary badge by id on the screens of `parentScreenType` (no screen
  // set when it is none), until that screen registers its views.
  void RegisterBadge(ScreenTypeId parentScreenType, Condition condition, const std::string& badgeId);
  // A badge leading to the screen of `nextScreenType`, on the parent screen
  // (given as its presenter or as its type).
  void RegisterBadgeNextScreenType(HalvaneBadgeNotifyView& badgeView,
                                   const corbelin::IScreenPresenter& parentScreenPresenter,
                                   std::type_index nextScreenType);
  void RegisterBadgeNextScreenType(HalvaneBadgeNotifyView& badgeView, ScreenTypeId parentScreenType,
                                   std::type_index nextScreenType);
  // The condition of a list-item badge by id; a second one for the same id
  // is ignored.
  void RegisterBadgeAdapter(Condition condition, const std::string& badgeId);
  // Puts the view on the parent screen and drops the ids registered for that
  // screen type; nothing when the type is none.
  void RegisParentScreen(HalvaneBadgeNotifyView& badgeView, ScreenTypeId parentScreenType);

  // [SECTION] Status

  // Its own condition; else, for a badge leading to screen T: any badge view
  // on T shows, or (with none on T) any id registered for T does.
  bool GetBadgeStatusFromBadgeView(const HalvaneBadgeNotifyView& badgeView) const;
  // The temporary condition of the id, else its list-item condition; false
  // with neither.
  bool GetBadgeStatusFromBadgeId(const std::string& badgeId) const;
  void RefreshBadgeStatus(HalvaneBadgeNotifyView& badgeView) const;
  // The same by the view's badgeId (badges on list items).
  void RefreshBadgeStatusForAdapter(HalvaneBadgeNotifyView& badgeView) const;
  // Refreshes the badges of the current active screen, unless it is the one
  // refreshed last and `force` is false.
  void CheckAllBadgeNotifyStatus(bool force);
  void CheckAllBadgeNotifyStatusWhenScreenStatusChange() { CheckAllBadgeNotifyStatus(false); }

  // [SECTION] What is registered
  const BadgeViews* BadgesOnScreen(std::type_index screenType) const;
  ScreenTypeId NextScreenTypeOf(const HalvaneBadgeNotifyView& badgeView) const;

 private:
  static std::type_index TypeOf(const corbelin::IScreenPresenter& presenter) { return typeid(presenter); }
  bool StatusOf(const HalvaneBadgeNotifyView& badgeView, std::set<const HalvaneBadgeNotifyView*>& visiting) const;
  static void Show(HalvaneBadgeNotifyView& badgeView, bool shown);
  // Forgets the registrations of views that no longer exist.
  void DropDestroyedViews();

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::unordered_map<std::type_index, BadgeViews> screenTypeToBadges_;
  // In registration order: the refresh takes the first badge leading to the
  // screen on top.
  std::vector<std::pair<platform::ObjectRef<HalvaneBadgeNotifyView>, std::type_index>> badgeToNextScreenType_;
  // By the view's identity, which no later object reuses.
  std::unordered_map<platform::ObjectId, Condition> badgeToConditionFunc_;
  std::unordered_map<std::type_index, std::set<std::string>> screenTypeToBadgeTemp_;
  std::unordered_map<std::string, Condition> badgeToConditionFuncTemp_;
  std::unordered_map<std::string, Condition> badgeToAdapterBadgeItem_;
  std::shared_ptr<corbelin::IScreenPresenter> currentPresenter_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

// [SECTION] Template definitions

template <class TNextScreen>
void HalvaneExtension::RegisterBadge(HalvaneBadgeNotifySystem& system, HalvaneBadgeNotifyView& badgeView,
                                     const corbelin::IScreenPresenter& parentScreenPresenter) {
  system.RegisterBadgeNextScreenType(badgeView, parentScreenPresenter, typeid(TNextScreen));
}

template <class TNextScreen>
void HalvaneExtension::RegisterBadge(HalvaneBadgeNotifySystem& system, HalvaneBadgeNotifyView& badgeView,
                                     std::optional<std::type_index> parentScreenType) {
  system.RegisterBadgeNextScreenType(badgeView, parentScreenType, typeid(TNextScreen));
}

}  // namespace halvane
