#pragma once
// The base presenter of the home and feed-the-cat screens (TView derives
// TovrelleStatScreenView): the shared header plus the cat's life-stat
// header, refreshed on every open:
//
// - the age: after a level that aged the cat (the stat handler's age flag)
//   it first shows the age before this level's months, flies one age icon
//   from the effect anchor to the age text, then shows the current age;
//   otherwise the current age at once. A language change while the screen
//   is open rewrites it at once;
// - the heaven and hell bars: each moves to the cat's points over
//   MaxTovrelleStat once its own icons (after a story ending) have landed,
//   at once when none fly; the icons fly once per level, since the header
//   clears the handler's life-stat flag right after starting both;
// - the portrait of the skin the cat wears.
//
// Subclasses list in their Inject the four of PellucorBaseScreenPresenter,
// then the cat controller, the tuning table and the stat handler.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/main/ui/base/pellucor_base_screen_presenter.h"
#include "pellucor/main/ui/base/tovrelle_stat_screen_view.h"
#include "pellucor/main/ui/items/cat_portrait_presenter.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/localization/localization.h"

namespace pellucor {

namespace detail {
// A bar's share of the top: points / max, 0 when the table gives no top.
float LifePointRatio(float points, float maxPoints);
}  // namespace detail

template <class TView>
class TovrelleStatScreenPresenter : public PellucorBaseScreenPresenter<TView> {
  static_assert(std::is_base_of_v<TovrelleStatScreenView, TView>, "the view derives TovrelleStatScreenView");
  using Base = PellucorBaseScreenPresenter<TView>;

 public:
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, UserLocalDataController, GameplayMiscParamBlueprint,
                                  UpdateCatStatHandler>;

  TovrelleStatScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                              std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                              std::shared_ptr<UserLocalDataController> userLocalDataController,
                              std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                              std::shared_ptr<UpdateCatStatHandler> catStatHandler)
      : Base(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider), container),
        updateCatStatHandler(std::move(catStatHandler)),
        userLocalDataController_(std::move(userLocalDataController)),
        gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)) {}

  platform::Task<> BindData() override {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    localeChanged_ = platform::Localization::SelectedLocaleChanged().Subscribe(
        [this](const platform::Locale& locale) { ForceShowAgeCat(locale); });
    EvaluateShowCatStat();
    ShowPortraitCat();
    if (const std::shared_ptr<CatPortraitPresenter> portrait = catPortraitPresenter) co_await portrait->BindData();
    co_await Base::BindData();
  }

  void Dispose() override {
    Base::Dispose();
    localeChanged_.Dispose();
  }

  void ForceShowAgeCat(const platform::Locale& /*locale*/) { ShowAgeCat(true); }
  void EvaluateShowCatStat() {
    ShowAgeCat(false);
    ShowTovrelleStat();
  }
  // Fire and forget; see the header comment.
  void ShowAgeCat(bool force) { PlayAge(force).Forget(); }
  void ShowTovrelleStat() {
    const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
    if (cat) {
      ShowHeavenLifeStat(*cat);
      ShowHellLifeStat(*cat);
    }
    updateCatStatHandler->SetCanUpdateTovrelleStat(false);
  }
  void ShowHeavenLifeStat(const CatData& cat) { PlayLifeStat(true, cat.CatStat.HeavenPoint).Forget(); }
  void ShowHellLifeStat(const CatData& cat) { PlayLifeStat(false, cat.CatStat.HellPoint).Forget(); }
  void ShowAgeByMonth(int month) { WriteAge(month).Forget(); }
  void ShowPortraitCat() {}
  // The claim-ending buttons give only the base's click feedback.
  void OnClaimHeavenEnding() {}
  void OnClaimHellEnding() {}

  std::shared_ptr<CatPortraitPresenter> catPortraitPresenter;
  std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler;

 protected:
  void OnViewReady() override {
    Base::OnViewReady();
    TView* view = this->View();
    if (!view) return;
    if (std::shared_ptr<platform::DiContainer> container = this->SceneContainer()) {
      catPortraitPresenter = container->template Instantiate<CatPortraitPresenter>();
      catPortraitPresenter->SetView(view->CatPortraitImage());
    }
    if (TovrellePointItemView* heaven = view->HeavenLifePointItem()) {
      if (platform::Button* claim = heaven->ClaimEndingButton()) {
        claimClicks_.push_back(claim->OnClick().Subscribe([this] { OnClaimHeavenEnding(); }));
      }
    }
    if (TovrellePointItemView* hell = view->HellLifePointItem()) {
      if (platform::Button* claim = hell->ClaimEndingButton()) {
        claimClicks_.push_back(claim->OnClick().Subscribe([this] { OnClaimHellEnding(); }));
      }
    }
  }

 private:
  int CurrentMonths() const {
    const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
    return cat ? cat->CatStat.Months : 0;
  }
  platform::ObjectRef<platform::RectTransform> SpawnVfx() const {
    TView* view = this->View();
    return view ? view->SpawnVfxTransform() : nullptr;
  }

  platform::Task<> PlayAge(bool force) {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    if (force) {
      ShowAgeByMonth(CurrentMonths());
      co_return;
    }
    if (updateCatStatHandler->CanUpdateCatAge()) {
      ShowAgeByMonth(CurrentMonths() - gameplayMiscParamBlueprint_->MonthToAdd);
    }
    co_await updateCatStatHandler->ShowAgeFlyingAnimation(SpawnVfx());
    ShowAgeByMonth(CurrentMonths());
  }

  platform::Task<> PlayLifeStat(bool heaven, float points) {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    const platform::ObjectRef<platform::RectTransform> start = SpawnVfx();
    if (heaven) {
      co_await updateCatStatHandler->ShowHeavenLifeStatFlyingAnimation(start);
    } else {
      co_await updateCatStatHandler->ShowHellLifeStatFlyingAnimation(start);
    }
    TView* view = this->View();
    if (!view) co_return;
    TovrellePointItemView* bar = heaven ? view->HeavenLifePointItem() : view->HellLifePointItem();
    if (bar) bar->ShowLifeValue(detail::LifePointRatio(points, gameplayMiscParamBlueprint_->MaxTovrelleStat));
  }

  platform::Task<> WriteAge(int month) {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    const std::string age = co_await ExtensionMethods::MonthToAge(month);
    if (TView* view = this->View()) {
      if (platform::Text* text = view->AgeText()) text->SetText(age);
    }
  }

  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  platform::Subscription localeChanged_;
  std::vector<platform::Subscription> claimClicks_;
};

}  // namespace pellucor
