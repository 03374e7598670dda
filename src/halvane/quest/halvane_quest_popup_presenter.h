#pragma once
// The quest popup: tabs by tag, the list of the tab's quests and the chest
// strip of those also tagged "Chest". Opened from the quest banner; reads
// the quest manager of the scene.

#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/quest/halvane_quest_manager.h"
#include "halvane/quest/halvane_quest_models.h"
#include "halvane/quest/halvane_quest_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"

namespace halvane {

class HalvaneQuestPopupPresenter : public HalvaneBasePopupPresenter<HalvaneQuestPopupView> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneQuestPopupPresenter> kPopupInfo{"HalvaneQuestPopupView", true, true,
                                                                              false};
  using Inject = platform::Inject<platform::SignalBus, HalvaneQuestManager>;

  HalvaneQuestPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<HalvaneQuestManager> questManager);

  // The first tab's tag, then Refresh().
  platform::Task<> BindData() override;
  void SetTag(const std::string& tag);
  // Tabs, list and chest strip for the current tag.
  void Refresh();
  // Returns the chest items to their pool.
  void Dispose() override;

  const std::string& CurrentTag() const { return currentTag_; }
  const std::shared_ptr<HalvaneQuestManager>& QuestManager() const { return questManager_; }

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<HalvaneQuestManager> questManager_;
  std::string currentTag_;
  platform::Subscription closeClicked_;
};

// One row of the quest list.
class HalvaneQuestListItemPresenter
    : public corbelin::BaseUIItemPresenter<HalvaneQuestListItemView, HalvaneQuestListItemModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, corbelin::IAudioService, GameFeaturesSetting>;

  HalvaneQuestListItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                std::shared_ptr<corbelin::IAudioService> audioService,
                                std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting);

  void BindData(const HalvaneQuestListItemModelPtr& model) override;
  // Reward, texts, then SetItemStatus with the quest's status.
  void InitView();
  // The progress of the quest's complete condition (or "Completed") and the
  // marker objects of the status.
  void SetItemStatus(QuestStatus status);
  // Closes the popup.
  void OnClickGo();
  // Shows the row collected at once, collects, then refreshes the popup.
  void OnClickClaim();
  void Dispose() override;

  const HalvaneQuestListItemModelPtr& Model() const { return model_; }

 private:
  static platform::Task<> Claim(std::shared_ptr<HalvaneQuestListItemModel> model,
                                platform::ObjectRef<platform::RectTransform> from);

  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  HalvaneQuestListItemModelPtr model_;
  platform::Subscription goClicked_;
  platform::Subscription claimClicked_;
};

class HalvaneQuestListItemAdapter
    : public platform::Cloneable<HalvaneQuestListItemAdapter,
                                 corbelin::BasicListAdapter<HalvaneQuestListItemModelPtr, HalvaneQuestListItemView,
                                                            HalvaneQuestListItemPresenter>> {};

}  // namespace halvane
