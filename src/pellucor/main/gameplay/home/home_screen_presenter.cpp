/*
 * Connects the hub's buttons and widgets to the rest of the game. OnViewReady hands the widgets
 * their systems and subscribes Play, while BindData fills in the cat's name and gives each feature
 * button its action. A tap then leaves through a game state signal, a popup, a scene load or the
 * Play sequence. View parts may be absent, so each is checked before use.
 */
#include "pellucor/main/gameplay/home/home_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/game_state/states/diy_state.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/game_state/states/skin_shop_state.h"
#include "pellucor/main/gameplay/cut_scene/events/play_cut_scene_event.h"
#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

// The defaulted copy constructor leaves the references aimed at the template's parts. Each one is
// re-aimed here, so a new reference field needs its own line, or the copy would go on using the
// template's part.
void HomeScreenView::AwakeEngineEvent() {
  TovrelleStatScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  playButton = corbelin::ReaimAtCopy(playButton, self);
  catNameText = corbelin::ReaimAtCopy(catNameText, self);
  decorationFeature = corbelin::ReaimAtCopy(decorationFeature, self);
  skinShopFeature = corbelin::ReaimAtCopy(skinShopFeature, self);
  diyFeature = corbelin::ReaimAtCopy(diyFeature, self);
  piggyBankFeature = corbelin::ReaimAtCopy(piggyBankFeature, self);
  mirraVelFeature = corbelin::ReaimAtCopy(mirraVelFeature, self);
  piggyBankView = corbelin::ReaimAtCopy(piggyBankView, self);
}

// The base is built before the members, so it gets a copy of userLocalDataController; moving it
// there would leave this class's own pointer null.
HomeScreenPresenter::HomeScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<UserLocalDataController> userLocalDataController,
    std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
    std::shared_ptr<UpdateCatStatHandler> catStatHandler, std::shared_ptr<LevelCutsceneManager> cutsceneManager,
    std::shared_ptr<FeatureUnlockSystem> featureUnlocks, std::shared_ptr<TransitionManager> transitions,
    std::shared_ptr<PiggyBankSystem> piggyBank, std::shared_ptr<TranslateSceneProvider> sceneTranslator)
    : TovrelleStatScreenPresenter(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider),
                                  container, userLocalDataController, std::move(gameplayMiscParamBlueprint),
                                  std::move(catStatHandler)),
      userLocalDataController_(std::move(userLocalDataController)),
      levelCutsceneManager(std::move(cutsceneManager)),
      featureUnlockSystem(std::move(featureUnlocks)),
      overlayEffectSystem(std::move(transitions)),
      piggyBankSystem(std::move(piggyBank)),
      translateSceneProvider(std::move(sceneTranslator)) {}

// Runs the base's setup first. Features get only the unlock system here; their tap actions come in
// BindFeatureUnlock.
void HomeScreenPresenter::OnViewReady() {
  TovrelleStatScreenPresenter::OnViewReady();
  HomeScreenView* view = View();
  if (!view) return;
  if (platform::Button* play = view->PlayButton()) playClicked_ = play->OnClick().Subscribe([this] { OnClickPlay(); });
  if (pellucor::PiggyBankView* piggy = view->PiggyBankView()) piggy->OnViewReady(piggyBankSystem, Provider());
  for (FeatureUnlockView* feature : {view->DecorationFeature(), view->SkinShopFeature(), view->DiyFeature(),
                                     view->PiggyBankFeature(), view->MirravelFeature()}) {
    if (feature) feature->OnViewReady(featureUnlockSystem);
  }
}

// The buttons, the name and the piggy bank are handled before the base's binding is awaited, so
// they do not wait for it. The piggy bank's own binding runs on unawaited.
platform::Task<> HomeScreenPresenter::BindData() {
  BindFeatureUnlock();
  if (HomeScreenView* view = View()) {
    if (platform::Text* name = view->CatNameText()) {
      const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
      // With no current cat the label is cleared, so no older text stays.
      name->SetText(cat ? cat->Id : std::string());
    }
    if (pellucor::PiggyBankView* piggy = view->PiggyBankView()) piggy->BindData().Forget();
  }
  co_await TovrelleStatScreenPresenter::BindData();
}

void HomeScreenPresenter::Dispose() {
  TovrelleStatScreenPresenter::Dispose();
  if (HomeScreenView* view = View()) {
    if (pellucor::PiggyBankView* piggy = view->PiggyBankView()) piggy->Dispose();
  }
}

// Called from BindData. The actions capture this presenter and run later, on a tap.
void HomeScreenPresenter::BindFeatureUnlock() {
  HomeScreenView* view = View();
  if (!view) return;
  // A feature the view lacks is skipped; the second argument is left empty for all five.
  const auto bind = [](FeatureUnlockView* feature, std::function<void()> action) {
    if (feature) feature->BindData(std::move(action), {});
  };
  bind(view->DecorationFeature(), [this] { OnClickDecoration(); });
  bind(view->SkinShopFeature(), [this] { OnClickSkinShop(); });
  bind(view->DiyFeature(), [this] { OnClickDIY(); });
  bind(view->PiggyBankFeature(), [this] { OnClickPiggyBank(); });
  bind(view->MirravelFeature(), [this] { OnClickMirravel(); });
}

void HomeScreenPresenter::OnClickPlay() { PlayAsync().Forget(); }

// The steps are awaited in turn: the cut-scene event needs the level's object loaded, and loading
// starts only after the transition call has finished.
platform::Task<> HomeScreenPresenter::PlayAsync() {
  // Holds the presenter through the waits, since members are used after each of them.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Comes before the first wait, so that another tap on Play cannot start the sequence a second
  // time.
  if (HomeScreenView* view = View()) view->BlockRaycast(false);
  co_await overlayEffectSystem->ShowTransition<TitleTransitionPresenter>();
  co_await levelCutsceneManager->LoadCurrentLevelPrefab();
  SignalBus().Fire(ExecuteGameEventSignal{typeid(PlayCutSceneEvent)});
  // Closing comes last, after the event has been fired, with the transition already requested.
  CloseView();
}

// The three state buttons only name the wanted state; whoever handles the signal makes the change.
void HomeScreenPresenter::OnClickDecoration() { SignalBus().Fire(ChangeGameStateSignal{typeid(HomeDecorationState)}); }
void HomeScreenPresenter::OnClickSkinShop() { SignalBus().Fire(ChangeGameStateSignal{typeid(SkinShopState)}); }
void HomeScreenPresenter::OnClickDIY() { SignalBus().Fire(ChangeGameStateSignal{typeid(DIYState)}); }
void HomeScreenPresenter::OnClickPiggyBank() { Provider()->ShowPopup<PiggyBankPopupPresenter>().Forget(); }
// Neither this nor the popup is waited for, so the click handler returns at once.
void HomeScreenPresenter::OnClickMirravel() { translateSceneProvider->LoadMirravelScene().Forget(); }

}  // namespace pellucor
