/*
 * Items start their setup in Awake but get their services only once the scene's container has
 * them, so the work here runs in coroutines that outlast the call that started them. Each
 * coroutine keeps an object reference to its item and looks it up again after a wait, since the
 * item may be destroyed meanwhile. DirtyItem adds a completion source that its hint waits for and
 * its cleaning checks.
 */
#include "pellucor/main/gameplay/home/clickable_item.h"

#include <algorithm>
#include <memory>

#include "corbelin/utilities/container/container_utils.h"
#include "corbelin_services/analytics/custom_event.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "platform/di/di_container.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void AddCurrencyItem::Awake() { WaitForServices().Forget(); }

platform::Task<> AddCurrencyItem::WaitForServices() {
  const platform::ObjectRef<AddCurrencyItem> self = this;
  // Captures nothing, so it can go on being polled after the item is gone. The pellucor:: prefixes
  // are needed because members of the same names hide the types here.
  auto ready = [] {
    platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
    return container.HasBinding<halvane::HalvaneInventoryDataController>() &&
           container.HasBinding<pellucor::ScreenProvider>() && container.HasBinding<pellucor::ClickableItemSystem>();
  };
  co_await platform::WaitUntil(ready);
  AddCurrencyItem* alive = self.Get();
  if (!alive) co_return;
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  alive->InventoryDataController = container.Resolve<halvane::HalvaneInventoryDataController>();
  alive->ScreenProvider = container.Resolve<pellucor::ScreenProvider>();
  alive->ClickableItemSystem = container.Resolve<pellucor::ClickableItemSystem>();
  // Called last, so that overrides can already use the three services.
  alive->OnServicesReady();
}

void AddCurrencyItem::AddCurrency(int amount, const std::string& currencyId) {
  ExtensionMethods::AddCurrency(amount, platform::ObjectRef<platform::Transform>(&GetTransform()), currencyId).Forget();
}

void DirtyItem::OnServicesReady() {
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  // Analytics is optional: without a binding the pointer stays null and cleaning skips the event.
  if (container.HasBinding<corbelin::IAnalyticServices>()) analyticServices_ = container.Resolve<corbelin::IAnalyticServices>();
  runTimeData_ = container.Resolve<RunTimeData>();
  ftcLevelDataCache_ = container.Resolve<FtcLevelDataCache>();
  // Completed after the fields are set, because it releases CheckHint, which reads the cache
  // straight away.
  isInjected_.TrySetResult();
}

void DirtyItem::OnEnable() {
  IsExecute = false;
  CheckHint().Forget();
}

// Shows the hint when the level is listed and starts below its full cleanliness. With the default
// list {4}, level 4 starting at 30 of 100 shows it; starting at 100 of 100 does not.
platform::Task<> DirtyItem::CheckHint() {
  const platform::ObjectRef<DirtyItem> self = this;
  co_await isInjected_.GetTask();
  DirtyItem* alive = self.Get();
  if (!alive) co_return;
  // The local pointer keeps the cache alive during the wait even if the item goes.
  const std::shared_ptr<FtcLevelDataCache> cache = alive->ftcLevelDataCache_;
  const FtcLevelDataRecord record = co_await cache->GetCurrentFtcLevelData();
  alive = self.Get();
  if (!alive) co_return;
  const auto& levels = alive->levelShowTutorial;
  if (record.InitDirtyStat < record.MaxDirtyStat && std::find(levels.begin(), levels.end(), record.Id) != levels.end()) {
    if (ClickTutorialItem* hint = alive->tutorialItem.Get()) hint->ShowTutorial();
  }
}

void DirtyItem::Execute() { CleanAsync().Forget(); }

platform::Task<> DirtyItem::CleanAsync() {
  if (IsExecute || !IsInjected()) co_return;
  const platform::ObjectRef<DirtyItem> self = this;
  if (ClickTutorialItem* hint = tutorialItem.Get()) hint->HideTutorial();
  // Set before the wait below, so a second tap while the record loads returns at the first check
  // and pays nothing.
  IsExecute = true;
  if (analyticServices_) analyticServices_->Track(std::make_shared<corbelin::CustomEvent>("clean_poop"));
  const std::shared_ptr<FtcLevelDataCache> cache = ftcLevelDataCache_;
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  const FtcLevelDataRecord record = co_await cache->GetCurrentFtcLevelData();
  DirtyItem* alive = self.Get();
  if (!alive) co_return;
  GameplayCatStat& stat = runTimeData->CatStat();
  // The amount is what is missing to the maximum: at 35 of 100 it is 65.
  stat.Clean(record, record.MaxDirtyStat - stat.DirtyStat, TweenDuration, {}, {}, {}, {});
  alive->AddCurrency(CoinToAdd, std::string(halvane::HalvaneInventoryDataController::DefaultSoftCurrencyID));
  // Hides the item; enabling it again clears IsExecute and checks the hint anew.
  alive->GetGameObject().SetActive(false);
}

}  // namespace pellucor
