/*
 * Splits the hub into a view that only holds references to its parts and a presenter that acts on
 * them. The view's getters turn each reference into a plain pointer that may be null, and the
 * presenter reaches them through View(). The systems behind the buttons are injected into the
 * presenter, which passes them on to the widgets that need them.
 */
#pragma once
// The home hub of the odd levels: the cat's name and life-stat header, the
// piggy-bank widget, five feature buttons (each shown once its feature is
// unlocked) and Play, which starts the level's cut scene: the view stops
// taking touches, the title transition shows, the level's cut-scene object
// loads, PlayCutSceneEvent runs and the screen closes.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_view.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_view.h"
#include "pellucor/main/ui/base/tovrelle_stat_screen_presenter.h"
#include "pellucor/main/ui/base/tovrelle_stat_screen_view.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/translate_scene_provider.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellucor {

// Has no behaviour of its own beyond re-aiming its references when it wakes; taps and data are the
// presenter's work.
class HomeScreenView : public platform::Cloneable<HomeScreenView, TovrelleStatScreenView> {
 public:
  HomeScreenView() = default;
  // Copies the references as they are, which is why AwakeEngineEvent has to re-aim them.
  HomeScreenView(const HomeScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> playButton;
  platform::ObjectRef<platform::Text> catNameText;
  platform::ObjectRef<FeatureUnlockView> decorationFeature;
  platform::ObjectRef<FeatureUnlockView> skinShopFeature;
  platform::ObjectRef<FeatureUnlockView> diyFeature;
  platform::ObjectRef<FeatureUnlockView> piggyBankFeature;
  platform::ObjectRef<FeatureUnlockView> mirraVelFeature;
  platform::ObjectRef<pellucor::PiggyBankView> piggyBankView;

  // The getters look the reference up at each call and give null for a part that is unset or gone,
  // so callers check the result and do not store it.
  platform::Button* PlayButton() const { return playButton.Get(); }
  platform::Text* CatNameText() const { return catNameText.Get(); }
  FeatureUnlockView* DecorationFeature() const { return decorationFeature.Get(); }
  FeatureUnlockView* SkinShopFeature() const { return skinShopFeature.Get(); }
  FeatureUnlockView* DiyFeature() const { return diyFeature.Get(); }
  FeatureUnlockView* PiggyBankFeature() const { return piggyBankFeature.Get(); }
  FeatureUnlockView* MirravelFeature() const { return mirraVelFeature.Get(); }
  // The type is written with pellucor:: because this method's name hides the class inside the
  // view.
  pellucor::PiggyBankView* PiggyBankView() const { return piggyBankView.Get(); }

 protected:
  // An override must call the base version too, as the stat header's view has its own waking step.
  void AwakeEngineEvent() override;
};

// Builds on the stat screen, which supplies the life-stat header; the overrides here extend its
// steps and still call them.
class HomeScreenPresenter : public TovrelleStatScreenPresenter<HomeScreenView> {
 public:
  // Ties the presenter to its view by the name "HomeScreenView".
  static constexpr corbelin::ScreenInfo<HomeScreenPresenter> kScreenInfo{"HomeScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, UserLocalDataController, GameplayMiscParamBlueprint,
                                  UpdateCatStatHandler, LevelCutsceneManager, FeatureUnlockSystem, TransitionManager,
                                  PiggyBankSystem, TranslateSceneProvider>;
  // The parameters follow the order of the Inject list above, so a new dependency goes at the same
  // place in both. The container comes as a reference, the others as shared pointers.
  HomeScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                      std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                      std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                      std::shared_ptr<UserLocalDataController> userLocalDataController,
                      std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                      std::shared_ptr<UpdateCatStatHandler> catStatHandler,
                      std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
                      std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem,
                      std::shared_ptr<TransitionManager> overlayEffectSystem,
                      std::shared_ptr<PiggyBankSystem> piggyBankSystem,
                      std::shared_ptr<TranslateSceneProvider> translateSceneProvider);

  // Finishes when the base's binding does; the piggy bank's binding may still be running then.
  platform::Task<> BindData() override;
  void Dispose() override;

  // Gives the five feature buttons their actions; does nothing without a view.
  void BindFeatureUnlock();
  // Starts PlayAsync and returns; the sequence carries on over later frames.
  void OnClickPlay();
  void OnClickDecoration();
  void OnClickSkinShop();
  void OnClickDIY();
  void OnClickPiggyBank();
  void OnClickMirravel();

 protected:
  void OnViewReady() override;

 private:
  // Keeps the presenter alive by itself until the screen is closed.
  platform::Task<> PlayAsync();

  // The base gets its own copy of this pointer; this one is used to read the current cat's name.
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager;
  // Handed to each feature button in OnViewReady, before any action is bound.
  std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem;
  std::shared_ptr<TransitionManager> overlayEffectSystem;
  std::shared_ptr<PiggyBankSystem> piggyBankSystem;
  std::shared_ptr<TranslateSceneProvider> translateSceneProvider;
  // Holds the Play click subscription, whose handler captures this presenter.
  platform::Subscription playClicked_;
};

}  // namespace pellucor
