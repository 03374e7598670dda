#pragma once
// The DIY screen shown when the dish is ready: one button lets the cat eat.
// From that tap the back button takes no taps until the screen is bound
// again (no quitting while the cat eats).

#include "pellucor/main/ui/screens/diy/diy_back_to_home_screen_presenter.h"

namespace pellucor {

class DIYCatEatScreenView : public platform::Cloneable<DIYCatEatScreenView, DIYBackToHomeScreenView> {
 public:
  DIYCatEatScreenView() = default;
  DIYCatEatScreenView(const DIYCatEatScreenView&) = default;

  platform::ObjectRef<platform::Button> catEatBtn;
  platform::Button* CatEatBtn() const { return catEatBtn.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class DIYCatEatScreenPresenter : public DIYBackToHomeScreenPresenter<DIYCatEatScreenView> {
  using Base = DIYBackToHomeScreenPresenter<DIYCatEatScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<DIYCatEatScreenPresenter> kScreenInfo{"DIYCatEatScreenView"};
  using Base::Base;

  platform::Task<> BindData() override;
  void OnClickEatBtn();

 protected:
  void OnViewReady() override;

 private:
  void SetBackTakesTaps(bool takesTaps);

  platform::Subscription eatClicked_;
};

}  // namespace pellucor
