/*
 * Runs the order and result screen, choosing what to show from the state machine's current state.
 * Binding draws a recipe unless a result is due, then starts the bubble and the star sequence
 * without waiting for either. The star sequence works out the coins; Continue, the rewarded ad or
 * leaving the screen pays them, with collected_ telling the leaving path that a button has already
 * begun to pay. Work that spans a wait holds the presenter alive and fetches the view again
 * afterwards.
 */
#include "pellucor/main/ui/screens/diy/diy_order_and_total_screen_presenter.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/diy/states/start_select_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/start_state.h"
#include "pellucor/main/gameplay/diy/states/total_state.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "platform/scene/camera.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

constexpr float kOrderPanelFade = 1.0F;
constexpr double kDelayShowContinue = 1.5;
constexpr const char* kCoin = "Coin";

}  // namespace

// The references come from the template and still name its objects, so each is re-aimed at the
// matching object under this copy. A reference added to the view needs its own line here, or the
// copy would drive the template's object.
void DIYOrderAndTotalScreenView::AwakeEngineEvent() {
  DIYBackToHomeScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  heartFxPosition = corbelin::ReaimAtCopy(heartFxPosition, self);
  startOrderBtn = corbelin::ReaimAtCopy(startOrderBtn, self);
  orderItem = corbelin::ReaimAtCopy(orderItem, self);
  startOrderCanvasGroupController = corbelin::ReaimAtCopy(startOrderCanvasGroupController, self);
  continueBtn = corbelin::ReaimAtCopy(continueBtn, self);
  rewardBtn = corbelin::ReaimAtCopy(rewardBtn, self);
  rewardBonusTxt = corbelin::ReaimAtCopy(rewardBonusTxt, self);
  continueCanvasGroupController = corbelin::ReaimAtCopy(continueCanvasGroupController, self);
  totalCanvasGroupController = corbelin::ReaimAtCopy(totalCanvasGroupController, self);
  rewardCanvasGroupController = corbelin::ReaimAtCopy(rewardCanvasGroupController, self);
  currencyAddPosition = corbelin::ReaimAtCopy(currencyAddPosition, self);
  for (platform::ObjectRef<StarItem>& star : listStar) star = corbelin::ReaimAtCopy(star, self);
}

DIYOrderAndTotalScreenPresenter::DIYOrderAndTotalScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<DIYDataManager> inDiyDataManager, std::shared_ptr<RunTimeData> inRunTimeData,
    std::shared_ptr<DIYStateMachine> inDiyStateMachine,
    std::shared_ptr<GameplayMiscParamBlueprint> inGameplayMiscParamBlueprint,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> inAdServiceWrapper, std::shared_ptr<SpawnVfxSystem> inSpawnVfxSystem,
    std::shared_ptr<DIYInterstitialManager> inDiyInterstitialManager)
    : Base(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider), container),
      diyDataManager(std::move(inDiyDataManager)),
      runTimeData(std::move(inRunTimeData)),
      diyStateMachine(std::move(inDiyStateMachine)),
      gameplayMiscParamBlueprint(std::move(inGameplayMiscParamBlueprint)),
      adServiceWrapper(std::move(inAdServiceWrapper)),
      spawnVfxSystem(std::move(inSpawnVfxSystem)),
      diyInterstitialManager(std::move(inDiyInterstitialManager)) {}

// A button the view lacks is skipped. The handlers capture a plain this, so their subscriptions
// are kept in clicks_, a member of the same presenter.
void DIYOrderAndTotalScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  DIYOrderAndTotalScreenView* view = View();
  if (!view) return;
  if (halvane::HalvaneAdsButton* reward = view->RewardBtn()) {
    reward->OnViewReady(adServiceWrapper);
    clicks_.push_back(reward->OnClick().Subscribe([this] { OnClickReward(); }));
  }
  if (platform::Button* start = view->StartOrderBtn()) {
    clicks_.push_back(start->OnClick().Subscribe([this] { OnStarOrder(); }));
  }
  if (platform::Button* next = view->ContinueBtn()) {
    clicks_.push_back(next->OnClick().Subscribe([this] { OnClickContinue(); }));
  }
}

platform::Task<> DIYOrderAndTotalScreenPresenter::BindData() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Each visit starts unpaid: coins of the last result must not linger, and with collected_ still
  // true BeforeLeave would skip the next dish.
  coinToAdd = 0;
  collected_ = false;
  if (DIYOrderAndTotalScreenView* view = View()) {
    view->BlockRaycast(false);
    if (halvane::HalvaneAdsButton* reward = view->RewardBtn()) reward->BindData(std::string(RewardPlacement::TotalDIY));
  }
  co_await Base::BindData();
  // The result shows the dish just cooked, the one its stars rate; the next
  // order is drawn when that dish starts (OnChangeToNextState).
  if (!diyStateMachine->IsIn<TotalState>()) InitRecipe();
  // Neither is awaited, so binding finishes while pictures load and stars light up. The recipe
  // must be settled by now because InitOrder reads it at its start.
  InitOrder().Forget();
  InitStar().Forget();
}

// BindData calls this outside TotalState and OnChangeToNextState inside it, so an order on show
// before cooking is not redrawn when its start button is pressed.
void DIYOrderAndTotalScreenPresenter::InitRecipe() {
  diyDataManager->ClearRecipe();
  diyDataManager->RandomRecipe();
}

// Loads the recipe's pictures one after the other, which keeps them in recipe order, and fills the
// bubble only when the last has arrived.
platform::Task<> DIYOrderAndTotalScreenPresenter::InitOrder() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<RunTimeData> runTime = runTimeData;
  const std::vector<const DIYIngredientItemRecord*> recipe = diyDataManager->CurrentRecipe();
  std::vector<std::shared_ptr<const platform::Sprite>> sprites;
  for (const DIYIngredientItemRecord* row : recipe) {
    platform::Task<RunTimeData::SpritePtr> picture = runTime->GetOrAddSprite(row->ImageAddressable);
    RunTimeData::SpritePtr sprite = co_await picture;
    sprites.push_back(std::move(sprite));
  }
  DIYOrderAndTotalScreenView* view = View();
  if (!view) co_return;
  if (DIYOrderItem* bubble = view->OrderItem()) {
    bubble->BindData(sprites);
    // The cat's chat point is converted to a screen position for the bubble; with no cat or no
    // main camera the bubble stays where it was.
    if (CatView* cat = CatView::Instance(); cat && platform::Camera::Main()) {
      bubble->GetTransform().SetPosition(ExtensionMethods::ToScreenPosition(cat->BubbleChatPosition()));
    }
  }
  if (diyStateMachine->IsIn<StartState>()) {
    if (CanvasGroupController* start = view->StartOrderCanvasGroupController()) start->Enable(CanvasChangeDuration, false);
  }
}

// Plays the result in order: heart and total panel at once, stars after 1 second, the reward panel
// when the stars are done, Continue 1.5 seconds later.
platform::Task<> DIYOrderAndTotalScreenPresenter::InitStar() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  if (!diyStateMachine->IsIn<TotalState>()) co_return;
  DIYOrderAndTotalScreenView* view = View();
  if (!view) co_return;
  if (platform::Transform* heart = view->HeartFxPosition()) {
    spawnVfxSystem->SpawnOverlayVfx(std::string(VfxId::Heart), heart->Position());
  }
  if (CanvasGroupController* total = view->TotalCanvasGroupController()) total->Enable(CanvasChangeDuration, false);
  co_await platform::Delay(DelayInitStar);
  // Even a score of 0 earns one star; a score of 2 gives 3 stars and the coins stored under key 3.
  // A missing key makes at() throw, which ends the sequence before a star lights.
  const int score = diyDataManager->IngredientScore() + 1;
  coinToAdd = gameplayMiscParamBlueprint->StarToCurrencyReward.at(score);
  view = View();
  if (!view) co_return;
  // A copy, since the loop waits on each star and the view may go away in between.
  const std::vector<platform::ObjectRef<StarItem>> stars = view->ListStar();
  for (int i = 0; i < score && i < static_cast<int>(stars.size()); ++i) {
    if (StarItem* star = stars[static_cast<std::size_t>(i)].Get()) co_await star->SetActiveStar(true, CanvasChangeDuration);
  }
  view = View();
  if (!view) co_return;
  if (platform::Text* bonus = view->RewardBonusTxt()) bonus->SetText(fmt::format("{0}", coinToAdd));
  if (CanvasGroupController* reward = view->RewardCanvasGroupController()) reward->Enable(CanvasChangeDuration, false);
  co_await platform::Delay(kDelayShowContinue);
  view = View();
  if (!view) co_return;
  if (CanvasGroupController* next = view->ContinueCanvasGroupController()) next->Enable(CanvasChangeDuration, false);
}

// Shared way on for start, Continue and the ad reward. The state is tested before the signal goes
// out, because that signal asks the state machine to leave the state being tested.
void DIYOrderAndTotalScreenPresenter::OnChangeToNextState() {
  if (DIYOrderAndTotalScreenView* view = View()) view->BlockRaycast(false);
  if (diyStateMachine->IsIn<TotalState>()) InitRecipe();
  SignalBus().Fire(ChangeDIYStateSignal{typeid(StartSelectIngredientState)});
}

platform::Task<> DIYOrderAndTotalScreenPresenter::Continue() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  DIYOrderAndTotalScreenView* view = View();
  if (!view) co_return;
  view->BlockRaycast(false);
  // Set before the wait, so that leaving while the coins are still being added finds nothing left
  // to pay.
  collected_ = true;
  const platform::Task<> paid = ExtensionMethods::AddCurrency(
      coinToAdd, platform::ObjectRef<platform::RectTransform>(view->CurrencyAddPosition()), kCoin);
  co_await paid;
  // The next dish starts whatever flag the callback receives, and the captured keep holds the
  // presenter until then.
  diyInterstitialManager->ShowInterstitialIfValid(std::string(InterstitialPlacement::EndDIY), false,
                                                  [this, keep](bool) { OnChangeToNextState(); });
}

void DIYOrderAndTotalScreenPresenter::OnClickReward() {
  // The ad callback gets a weak handle, so a running ad does not keep the presenter alive, and
  // nothing is paid if it is gone by then.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper->ShowRewardedAd(std::string(RewardPlacement::TotalDIY), [this, weak] {
    if (weak.lock()) CollectReward().Forget();
  });
}

// Pays the doubled coins, so 30 becomes 60, and moves on without the interstitial that Continue
// asks for.
platform::Task<> DIYOrderAndTotalScreenPresenter::CollectReward() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  DIYOrderAndTotalScreenView* view = View();
  if (!view) co_return;
  view->BlockRaycast(false);
  collected_ = true;
  const platform::Task<> paid = ExtensionMethods::AddCurrency(
      coinToAdd * MultipleCoin, platform::ObjectRef<platform::RectTransform>(view->CurrencyAddPosition()), kCoin);
  co_await paid;
  OnChangeToNextState();
}

bool DIYOrderAndTotalScreenPresenter::ShowsUncollectedResult() const {
  return !collected_ && diyStateMachine->IsIn<TotalState>();
}

platform::Task<> DIYOrderAndTotalScreenPresenter::BeforeLeave() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  if (!ShowsUncollectedResult()) co_return;
  collected_ = true;
  // The dish is paid even when the star count has not been shown yet.
  const auto& rewards = gameplayMiscParamBlueprint->StarToCurrencyReward;
  // Looked up afresh because coinToAdd is still 0 until InitStar passes its first delay. A score
  // of 1 reads key 2; a missing key falls back to coinToAdd instead of throwing.
  const auto found = rewards.find(diyDataManager->IngredientScore() + 1);
  const int coins = found != rewards.end() ? found->second : coinToAdd;
  DIYOrderAndTotalScreenView* view = View();
  // Payment goes ahead without a view, with an empty position.
  const platform::Task<> paid = ExtensionMethods::AddCurrency(
      coins, platform::ObjectRef<platform::RectTransform>(view ? view->CurrencyAddPosition() : nullptr), kCoin);
  co_await paid;
}

void DIYOrderAndTotalScreenPresenter::OnPreCloseView() {
  DIYOrderAndTotalScreenView* view = View();
  if (!view) return;
  if (DIYOrderItem* bubble = view->OrderItem()) bubble->Disable();
  for (CanvasGroupController* panel : {view->StartOrderCanvasGroupController(), view->ContinueCanvasGroupController(),
                                       view->RewardCanvasGroupController(), view->TotalCanvasGroupController()}) {
    if (panel) panel->Disable(kOrderPanelFade, false);
  }
}

// A plain function, not a coroutine, so the panels start to fade as soon as it is called and the
// caller waits on the base's task.
platform::Task<> DIYOrderAndTotalScreenPresenter::CloseViewAsync() {
  OnPreCloseView();
  return Base::CloseViewAsync();
}

void DIYOrderAndTotalScreenPresenter::Dispose() {
  Base::Dispose();
  DIYOrderAndTotalScreenView* view = View();
  if (!view) return;
  // Stars are switched off so that the last dish's rating does not carry over to the next result.
  for (const platform::ObjectRef<StarItem>& star : view->ListStar()) {
    if (StarItem* item = star.Get()) item->SetActiveStar(false, CanvasChangeDuration).Forget();
  }
  if (halvane::HalvaneAdsButton* reward = view->RewardBtn()) reward->Dispose();
}

}  // namespace pellucor
