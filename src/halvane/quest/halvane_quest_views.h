#pragma once
// The quest popup's views and the quest banner. Reference fields are set on
// the view templates and re-aimed at the copy when it wakes.
//
// The popup: tab buttons, the list of quests of the current tab and the
// chest strip (the quests of the tab that also carry the tag "Chest"). The
// banner: slides in when a quest becomes active or completed, shows each
// change in turn, and opens the popup when tapped.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/quest/halvane_quest_models.h"
#include "halvane/quest/halvane_quest_progress.h"
#include "halvane/quest/quest_status_changed_signal.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace halvane {

class HalvaneQuestListItemPresenter;
class HalvaneQuestPopupPresenter;

// [SECTION] list rows

class HalvaneQuestListItemView : public platform::Cloneable<HalvaneQuestListItemView, corbelin::TViewMono> {
 public:
  HalvaneQuestListItemView() = default;
  HalvaneQuestListItemView(const HalvaneQuestListItemView& other);

  platform::ObjectRef<platform::Image> ImgReward;
  platform::ObjectRef<platform::Text> TxtReward;
  platform::ObjectRef<platform::Text> TxtName;
  platform::ObjectRef<platform::Text> TxtDesc;
  platform::ObjectRef<platform::Text> TxtProgress;
  platform::ObjectRef<platform::Slider> SldProgress;
  platform::ObjectRef<platform::Button> BtnGo;
  platform::ObjectRef<platform::Button> BtnClaim;
  std::vector<platform::ObjectRef<platform::GameObject>> NormalObjects;
  std::vector<platform::ObjectRef<platform::GameObject>> CompletedObjects;
  std::vector<platform::ObjectRef<platform::GameObject>> CollectedObjects;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class HalvaneQuestListItemAdapter;

// The list of the current tab's quests (without the chest quests).
class HalvaneQuestListView : public platform::Cloneable<HalvaneQuestListView> {
 public:
  HalvaneQuestListView() = default;
  HalvaneQuestListView(const HalvaneQuestListView& other);

  platform::ObjectRef<HalvaneQuestListItemAdapter> listItemAdapter;
  std::weak_ptr<HalvaneQuestPopupPresenter> Parent;
  std::shared_ptr<HalvaneQuestListModel> Model;

  // The shown quests, claimable (status 7) first, then in progress (3), then
  // the rest, in the manager's order within each group; handed to the list.
  void BindData();
  // The item models of the last BindData, in the order shown.
  const std::vector<HalvaneQuestListItemModelPtr>& ItemModels() const { return itemModels_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::DiContainer* container_ = nullptr;  // the current container when first made
  std::vector<HalvaneQuestListItemModelPtr> itemModels_;
};

// [SECTION] chest strip

class HalvaneQuestChestItemView : public platform::Cloneable<HalvaneQuestChestItemView> {
 public:
  HalvaneQuestChestItemView() = default;
  HalvaneQuestChestItemView(const HalvaneQuestChestItemView& other);

  platform::ObjectRef<platform::GameObject> objNotCompleted;
  platform::ObjectRef<platform::GameObject> objNotCollected;
  platform::ObjectRef<platform::GameObject> objFinished;
  platform::ObjectRef<platform::Button> btnClaim;
  std::shared_ptr<HalvaneQuestChestItemModel> Model;

  void BindData();
  // One marker for status 15, 7 and 3; any other status leaves them.
  void SetStatus();
  // Starts the collection from this item (not awaited), then SetStatus().
  void OnClickClaim();

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::Subscription claimClicked_;
};

class HalvaneQuestChestView : public platform::Cloneable<HalvaneQuestChestView> {
 public:
  HalvaneQuestChestView() = default;
  HalvaneQuestChestView(const HalvaneQuestChestView& other);

  platform::ObjectRef<platform::Transform> itemViewContainer;
  platform::ObjectRef<HalvaneQuestChestItemView> itemTemplate;  // a template outside the popup
  platform::ObjectRef<platform::Slider> sld;
  std::shared_ptr<HalvaneQuestChestModel> Model;

  // Hidden without quests; else one pooled item per quest, and the slider.
  void BindData();
  // Returns every item made from the item template to the pool.
  void Dispose();
  const std::vector<platform::ObjectRef<HalvaneQuestChestItemView>>& Items() const { return items_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::shared_ptr<corbelin::ObjectPoolManager> pools_;
  std::vector<platform::ObjectRef<HalvaneQuestChestItemView>> items_;
};

// [SECTION] popup

// A tab of the popup; needs a button on its object.
class HalvaneQuestPopupTabButton : public platform::Cloneable<HalvaneQuestPopupTabButton> {
 public:
  HalvaneQuestPopupTabButton() = default;
  HalvaneQuestPopupTabButton(const HalvaneQuestPopupTabButton& other);

  std::string Tab;
  std::vector<platform::ObjectRef<platform::GameObject>> activeObjects;
  std::vector<platform::ObjectRef<platform::GameObject>> inactiveObjects;

  // Adds a click handler to the button on this object.
  void AddOnLick(std::function<void()> action);
  // Shows activeObjects and hides inactiveObjects when active; the reverse
  // otherwise.
  void SetActive(bool active);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::vector<platform::Subscription> clicks_;
};

class HalvaneQuestPopupView : public platform::Cloneable<HalvaneQuestPopupView, corbelin::BaseView> {
 public:
  HalvaneQuestPopupView() = default;
  HalvaneQuestPopupView(const HalvaneQuestPopupView&) = default;

  platform::ObjectRef<platform::Button> BtnClose;
  platform::ObjectRef<HalvaneQuestListView> ListView;
  platform::ObjectRef<HalvaneQuestChestView> ChestView;
  std::vector<platform::ObjectRef<HalvaneQuestPopupTabButton>> TabButtons;

 protected:
  void AwakeEngineEvent() override;
};

// [SECTION] banner

class HalvaneQuestNotificationView : public platform::Cloneable<HalvaneQuestNotificationView>,
                                     public platform::IInitializable {
 public:
  static constexpr double kSlideSeconds = 1.0;
  static constexpr double kHoldSeconds = 3.0;
  static constexpr double kFillDelaySeconds = 1.0;
  static constexpr double kFillSeconds = 0.5;
  static constexpr double kPunchSeconds = 0.75;

  using InjectMethod =
      platform::Inject<platform::SignalBus, corbelin::IScreenManager, corbelin::IGameAssets, corbelin::IAudioService,
                       GameFeaturesSetting, HalvaneGameSessionDataController>;
  HalvaneQuestNotificationView() = default;
  HalvaneQuestNotificationView(const HalvaneQuestNotificationView& other);
  ~HalvaneQuestNotificationView() override;

  void Construct(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::IScreenManager> screenManager,
                 std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<corbelin::IAudioService> audioService,
                 std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                 std::shared_ptr<HalvaneGameSessionDataController> sessionController);
  // Follows QuestStatusChangedSignal; the button opens the quest popup.
  void Initialize() override;

  platform::ObjectRef<platform::Button> btn;
  platform::ObjectRef<platform::Transform> popup;
  platform::ObjectRef<platform::Transform> destination;
  platform::ObjectRef<platform::Text> txtName;
  platform::ObjectRef<platform::Slider> slider;
  platform::ObjectRef<platform::Image> imgReward;
  platform::ObjectRef<platform::Text> txtReward;
  std::vector<platform::ObjectRef<platform::GameObject>> normalObjects;
  std::vector<platform::ObjectRef<platform::GameObject>> completedObjects;

  // Whether a show is under way.
  bool IsShowing() const { return currentTween_.IsPlaying(); }
  // Shows waiting for the current one.
  std::size_t PendingShows() const { return queue_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Show {
    const QuestRecord* record;
    QuestStatus status;
  };
  void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);
  void RunShow(const Show& show);
  void ShowNext();

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  std::shared_ptr<HalvaneGameSessionDataController> sessionController_;
  glm::vec3 startPosition_{0.0F};
  glm::vec3 stopPosition_{0.0F};
  platform::Tween currentTween_;
  platform::Tween completedTween_;
  std::deque<Show> queue_;
  platform::SignalSubscription statusChanged_;
  platform::Subscription clicked_;
};

}  // namespace halvane
