/*
 * Holds the object references and display options that the game-flow presenters read, with little
 * behaviour of their own. A view is copied from a template, re-aims its references on waking and
 * is then driven by its presenter. Level cells go further and draw themselves from a level record,
 * and a derived cell adds stars to that. The alternative end screens share a base view that
 * supplies the next button their common presenter expects.
 */
#pragma once
// The views of the template's game-flow screens: heads-up, win, lose, the two
// home screens, level select (with its level cells) and the two alternative
// end screens. Reference fields are set on the view templates and re-aimed
// at the copy when it wakes; an empty optional button is skipped by its
// presenter.

#include <vector>

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/models/elements/level_data.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_currency_view.h"
#include "halvane/ui/kit/halvane_setting_button_view.h"
#include "halvane/ui/kit/halvane_star_rate_view.h"
#include "platform/assets/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace halvane {

// A forward declaration is enough, as the cells only take the controller by reference here.
class HalvaneLevelDataController;

class HalvaneGameplayScreen : public platform::Cloneable<HalvaneGameplayScreen, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> btnHome;
  platform::ObjectRef<platform::Button> btnReplay;
  platform::ObjectRef<HalvaneAdsButton> btnSkip;
  platform::ObjectRef<HalvaneCurrencyView> currencyView;
  platform::ObjectRef<platform::Text> levelText;

 protected:
  // A new reference field must also be added to the list in this method, or the copy keeps using
  // the template's object.
  void AwakeEngineEvent() override;
};

class HalvaneLoseScreenView : public platform::Cloneable<HalvaneLoseScreenView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> HomeButton;
  platform::ObjectRef<platform::Button> ReplayButton;
  // An ads button and not a plain one: the presenter gives it the ad service and placement, and
  // disposes it with the screen.
  platform::ObjectRef<HalvaneAdsButton> SkipButton;
  platform::ObjectRef<HalvaneCurrencyView> CurrencyView;

 protected:
  void AwakeEngineEvent() override;
};

// Each use flag switches on one part of the display. The presenter checks the flag and then the
// reference, so a part that is on but has no object is passed over.
class HalvaneWinScreenView : public platform::Cloneable<HalvaneWinScreenView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> btnHome;
  platform::ObjectRef<platform::Button> btnReplay;
  platform::ObjectRef<platform::Button> btnNext;
  platform::ObjectRef<HalvaneAdsButton> btnAds;
  platform::ObjectRef<HalvaneCurrencyView> currencyView;
  // The text, image and slider flags are independent; those switched on animate together.
  bool useItemUnlockProgressText = false;
  platform::ObjectRef<platform::Text> txtItemUnlockProgress;
  // When on, the item's sprite is loaded before the shared sequence starts, so the text and slider
  // animations wait for it too.
  bool useItemUnlockProgressImage = false;
  // Its fill amount moves from the old progress to the new one.
  platform::ObjectRef<platform::Image> imgItemUnlockProgress;  // filled
  // Gets the same sprite as the filled image, but its fill amount is not changed.
  platform::ObjectRef<platform::Image> imgItemUnlockProgressBackground;
  bool useItemUnlockProgressSlider = false;
  // Receives the progress as a fraction, such as 0.4, and not as a percentage.
  platform::ObjectRef<platform::Slider> sliderItemUnlockProgress;
  bool useLightGlow = false;
  platform::ObjectRef<platform::Image> imgLightGlow;
  // When on, the presenter's BindData waits for the star display to finish.
  bool useStarRate = false;
  platform::ObjectRef<HalvaneStarRateView> starRateView;

 protected:
  void AwakeEngineEvent() override;
};

class HalvaneHomeSimpleScreenView : public platform::Cloneable<HalvaneHomeSimpleScreenView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> PlayButton;
  platform::ObjectRef<platform::Button> LevelButton;  // optional
  platform::ObjectRef<platform::Button> ShopButton;   // optional
  platform::ObjectRef<HalvaneSettingButtonView> SettingButtonView;

 protected:
  void AwakeEngineEvent() override;
};

class HalvaneHomeTapToPlayScreenView : public platform::Cloneable<HalvaneHomeTapToPlayScreenView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> TaptoplayButton;
  platform::ObjectRef<platform::Button> ShopButton;
  platform::ObjectRef<HalvaneCurrencyView> CoinText;
  platform::ObjectRef<HalvaneSettingButtonView> SettingButtonView;

 protected:
  void AwakeEngineEvent() override;
};

// [SECTION] level cells

class HalvaneLevelItemView : public platform::Cloneable<HalvaneLevelItemView, corbelin::TViewMono> {
 public:
  HalvaneLevelItemView() = default;
  // Besides the references it records the game object of the cell it was copied from, which Awake
  // needs to find the matching objects in the copy.
  HalvaneLevelItemView(const HalvaneLevelItemView& other);

  platform::ObjectRef<platform::Text> LevelText;
  platform::ObjectRef<platform::Image> BackgroundImage;
  // Clickable unless the level is locked.
  platform::ObjectRef<platform::Button> LevelButton;
  // Held by shared ownership, so copies of a cell use the same sprite assets.
  std::shared_ptr<const platform::Sprite> LockedSprite;
  // Takes precedence over the sprite for the level's status when the cell shows the current level.
  std::shared_ptr<const platform::Sprite> NowSprite;
  std::shared_ptr<const platform::Sprite> PassedSprite;
  std::shared_ptr<const platform::Sprite> SkippedSprite;

  // Throws std::out_of_range naming "levelStatus" for a status outside
  // Locked, Passed and Skipped.
  virtual void InitView(LevelData& data, HalvaneLevelDataController& userLevelData);

 protected:
  void Awake() override;
  // The cell this one was copied from; empty on a cell that was not made by copying. Protected
  // because the star cell re-aims its list with it.
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class HalvaneLevelItemWithStarView : public platform::Cloneable<HalvaneLevelItemWithStarView, HalvaneLevelItemView> {
 public:
  HalvaneLevelItemWithStarView() = default;
  // Passing other on to the base records the source cell; until Awake runs, the copied list still
  // names that cell's stars.
  HalvaneLevelItemWithStarView(const HalvaneLevelItemWithStarView& other) : Cloneable(other), StarList(other.StarList) {}

  // Order matters: InitView lights the stars from the front, so a count of 1 shows the first
  // entry. A count beyond the list's size just shows them all.
  std::vector<platform::ObjectRef<platform::GameObject>> StarList;  // in display order

  // The base, then: a level not passed has no stars (written back to the
  // record), the first StarCount stars show and the label moves up when
  // there are any.
  void InitView(LevelData& data, HalvaneLevelDataController& userLevelData) override;

 protected:
  // Runs the base version first and then re-aims each star.
  void Awake() override;
};

// The level grid (halvane_level_select_screen_presenter.h).
class HalvaneLevelGridAdapter;

class HalvaneLevelSelectScreenView : public platform::Cloneable<HalvaneLevelSelectScreenView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Button> HomeButton;
  platform::ObjectRef<HalvaneCurrencyView> CoinText;
  // Only forward declared here, so code that calls into the adapter has to include its full
  // header.
  platform::ObjectRef<HalvaneLevelGridAdapter> LevelGridAdapter;

 protected:
  void AwakeEngineEvent() override;
};

// [SECTION] alternative end screens

class BaseEndGameScreenView : public platform::Cloneable<BaseEndGameScreenView, corbelin::BaseView> {
 public:
  // BaseEndGameScreenPresenter reads this by name from its view type, so a view used with that
  // template must provide it.
  platform::ObjectRef<platform::Button> btnNext;

 protected:
  void AwakeEngineEvent() override;
};

class HalvaneLoseOP2Screen : public platform::Cloneable<HalvaneLoseOP2Screen, BaseEndGameScreenView> {
 public:
  // Starts the rewarded ad that the lose presenter shows before its AfterWatchAd hook.
  platform::ObjectRef<platform::Button> btnContinue;

 protected:
  // Extends the base version, which takes care of btnNext.
  void AwakeEngineEvent() override;
};

class HalvaneWinOP2Screen : public platform::Cloneable<HalvaneWinOP2Screen, BaseEndGameScreenView> {
 public:
  platform::ObjectRef<platform::Button> btnX2Reward;
  // Injected by the win presenter in OnViewReady, after the copy has re-aimed it.
  platform::ObjectRef<HalvaneCurrencyView> currencyView;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace halvane
