#pragma once
// The home items that react to a tap. Each is usable once per enabling:
// IsExecute turns true at its first execution and false when the object is
// enabled again.
//
// AddCurrencyItem waits, checking once a frame, until the current scene's
// container has the inventory, the screen provider and the click system,
// and pays coins that fly from the item. DirtyItem is the cat's poop:
// cleaning it makes the cat clean and pays 5 coins; on level 4, when the
// level starts dirty, a hand shows where to tap.

#include <memory>
#include <vector>

#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/tutorial/click_tutorial_item.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/scene/component.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace pellucor {

class ClickableItemSystem;

class ClickableItem : public platform::Cloneable<ClickableItem, platform::Behaviour> {
 public:
  ClickableItem() = default;
  ClickableItem(const ClickableItem& other) : Cloneable(other) {}

  virtual void Execute() { IsExecute = true; }

  bool IsExecute = false;

 protected:
  void OnEnable() override { IsExecute = false; }
};

class AddCurrencyItem : public platform::Cloneable<AddCurrencyItem, ClickableItem> {
 public:
  AddCurrencyItem() = default;
  AddCurrencyItem(const AddCurrencyItem& other) : Cloneable(other) {}

  // Coins that fly from this object's screen point.
  void AddCurrency(int amount, const std::string& currencyId);

  std::shared_ptr<pellucor::ClickableItemSystem> ClickableItemSystem;
  std::shared_ptr<halvane::HalvaneInventoryDataController> InventoryDataController;
  std::shared_ptr<pellucor::ScreenProvider> ScreenProvider;

 protected:
  void Awake() override;
  void OnDisable() override {}
  // Runs once the three services are in place.
  virtual void OnServicesReady() {}

 private:
  platform::Task<> WaitForServices();
};

class DirtyItem : public platform::Cloneable<DirtyItem, AddCurrencyItem> {
 public:
  static constexpr float TweenDuration = 1.0F;
  static constexpr int CoinToAdd = 5;

  DirtyItem() = default;
  DirtyItem(const DirtyItem& other) : Cloneable(other), tutorialItem(other.tutorialItem) {}

  void Execute() override;

  // Set in the scene (may be left empty).
  platform::ObjectRef<ClickTutorialItem> tutorialItem;
  std::vector<int> levelShowTutorial{4};

  bool IsInjected() const { return isInjected_.IsDone(); }

 protected:
  void OnEnable() override;
  void OnServicesReady() override;

 private:
  platform::Task<> CleanAsync();
  platform::Task<> CheckHint();

  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  platform::CompletionSource<> isInjected_;
};

}  // namespace pellucor
