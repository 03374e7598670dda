/*
 * Drives the quest popup and the rows of its list. The popup keeps one current tag; opening it or
 * choosing a tab sets the tag and runs Refresh, which splits the manager's quests into a list
 * model and a chest model and hands them to the views. A row draws its quest's reward, texts and
 * progress, and its buttons close the popup or claim the reward. A claim marks the row at once,
 * waits for the collection and then refreshes the popup, if that still exists.
 */
#include "halvane/quest/halvane_quest_popup_presenter.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "halvane/quest/halvane_quest_controller.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
namespace {

// References that are unset or whose object is gone are skipped.
void SetObjectsActive(const std::vector<platform::ObjectRef<platform::GameObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
  }
}

}  // namespace

// [SECTION] popup

HalvaneQuestPopupPresenter::HalvaneQuestPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                       std::shared_ptr<HalvaneQuestManager> questManager)
    : HalvaneBasePopupPresenter(std::move(signalBus)), questManager_(std::move(questManager)) {}

void HalvaneQuestPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneQuestPopupView* view = View();
  if (!view) return;
  if (HalvaneQuestListView* list = view->ListView.Get()) {
    // The list copies this link into each row model it makes, so it has to be set before Refresh
    // binds the list.
    list->Parent = std::static_pointer_cast<HalvaneQuestPopupPresenter>(shared_from_this());
  }
  for (const auto& tab : view->TabButtons) {
    if (HalvaneQuestPopupTabButton* button = tab.Get()) {
      // Copied into the handler, which runs long after this loop has ended.
      const std::string tag = button->Tab;
      button->AddOnLick([this, tag] { SetTag(tag); });
    }
  }
  if (platform::Button* close = view->BtnClose.Get()) closeClicked_ = close->OnClick().Subscribe([this] { CloseView(); });
}

platform::Task<> HalvaneQuestPopupPresenter::BindData() {
  // Cleared first, so a popup without tabs ends up with an empty tag instead of the one from its
  // last opening.
  currentTag_.clear();
  if (HalvaneQuestPopupView* view = View()) {
    if (!view->TabButtons.empty() && view->TabButtons.front()) currentTag_ = view->TabButtons.front()->Tab;
  }
  Refresh();
  return platform::Task<>::Completed();
}

void HalvaneQuestPopupPresenter::SetTag(const std::string& tag) {
  currentTag_ = tag;
  Refresh();
}

// Asks the manager for its controllers on each call, so quests replaced by a reset since the last
// call show up with their new controllers.
void HalvaneQuestPopupPresenter::Refresh() {
  HalvaneQuestPopupView* view = View();
  if (!view) return;
  for (const auto& tab : view->TabButtons) {
    if (HalvaneQuestPopupTabButton* button = tab.Get()) button->SetActive(button->Tab == currentTag_);
  }
  std::vector<HalvaneQuestControllerPtr> chest;
  std::vector<HalvaneQuestControllerPtr> others;
  for (const HalvaneQuestControllerPtr& quest : questManager_->GetAllControllers()) {
    // The tab's tag comes first: a quest with that tag goes to the list, one that also has "Chest"
    // goes to the strip, and one without the tab's tag is shown in neither.
    if (!quest->Record->HasTag(currentTag_)) continue;
    (quest->Record->HasTag("Chest") ? chest : others).push_back(quest);
  }
  if (HalvaneQuestListView* list = view->ListView.Get()) {
    list->Model = std::make_shared<HalvaneQuestListModel>(std::move(others));
    list->BindData();
  }
  if (HalvaneQuestChestView* strip = view->ChestView.Get()) {
    // The strip's BindData adds to the items already there, so the old ones must go back to the
    // pool before the new model is bound.
    strip->Dispose();
    strip->Model = std::make_shared<HalvaneQuestChestModel>(std::move(chest));
    strip->BindData();
  }
}

void HalvaneQuestPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  if (HalvaneQuestPopupView* view = View()) {
    if (HalvaneQuestChestView* strip = view->ChestView.Get()) strip->Dispose();
  }
}

// [SECTION] list row

HalvaneQuestListItemPresenter::HalvaneQuestListItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                                             std::shared_ptr<corbelin::IAudioService> audioService,
                                                             std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting)
    : BaseUIItemPresenter(std::move(gameAssets)),
      audioService_(std::move(audioService)),
      gameFeaturesSetting_(std::move(gameFeaturesSetting)) {}

void HalvaneQuestListItemPresenter::BindData(const HalvaneQuestListItemModelPtr& model) {
  // Stored before the check, so the click handlers act on the latest model and do nothing when it
  // is null.
  model_ = model;
  HalvaneQuestListItemView* view = View();
  if (!model_ || !model_->Quest || !view) return;
  InitView();
  if (platform::Button* go = view->BtnGo.Get()) goClicked_ = go->OnClick().Subscribe([this] { OnClickGo(); });
  if (platform::Button* claim = view->BtnClaim.Get()) {
    claimClicked_ = claim->OnClick().Subscribe([this] { OnClickClaim(); });
  }
}

void HalvaneQuestListItemPresenter::InitView() {
  HalvaneQuestListItemView* view = View();
  if (!view || !model_ || !model_->Quest) return;
  const QuestRecord& record = *model_->Quest->Record;
  // Only the first reward of the quest has a place in the row.
  if (!record.Rewards.empty()) {
    const IReward& reward = *record.Rewards.front();
    if (platform::Image* icon = view->ImgReward.Get()) {
      const platform::Sprite* sprite = GameAssets()->ForceLoadAsset<platform::Sprite>(reward.Image());
      icon->SetSprite(platform::BorrowSprite(sprite));
    }
    if (platform::Text* value = view->TxtReward.Get()) value->SetText(std::to_string(reward.Value()));
  }
  if (platform::Text* name = view->TxtName.Get()) name->SetText(record.Name);
  if (platform::Text* description = view->TxtDesc.Get()) description->SetText(record.Description);
  SetItemStatus(model_->Quest->Status());
}

// The marker objects follow the given status, while the live progress is read only if the quest's
// own status has Started. This lets OnClickClaim pass a status that runs ahead of the quest's own.
void HalvaneQuestListItemPresenter::SetItemStatus(QuestStatus status) {
  HalvaneQuestListItemView* view = View();
  if (!view || !model_ || !model_->Quest) return;
  std::string progressText = "Completed";
  float progress = 1.0F;
  if (!HasFlag(status, QuestStatus::Completed)) {
    progressText.clear();
    progress = 0.0F;
    // A quest shown before it is started has no live complete condition yet.
    if (HasFlag(model_->Quest->Status(), QuestStatus::Started)) {
      const auto handlers = model_->Quest->GetCompleteProgressHandlers();
      if (!handlers.empty()) {
        const auto& handler = *handlers.front();
        progressText = fmt::format("{}/{}", handler.CurrentProgress(), handler.MaxProgress());
        const float max = handler.MaxProgress();
        // A current value of 3 with a maximum of 10 gives 0.3, and 12 of 10 is clamped to 1. A
        // maximum of zero or less counts as full, which also avoids the division.
        progress = max > 0.0F ? std::clamp(handler.CurrentProgress() / max, 0.0F, 1.0F) : 1.0F;
      }
    }
  }
  if (platform::Text* text = view->TxtProgress.Get()) text->SetText(progressText);
  if (platform::Slider* slider = view->SldProgress.Get()) slider->SetValue(progress);
  // The first two groups need an exact status, the third only its flag: 3 shows the normal
  // objects, 7 the completed ones, 15 the collected ones. A quest that is started but not shown
  // has status 1 and turns all three off.
  SetObjectsActive(view->NormalObjects, status == QuestStatus::NotCompleted);
  SetObjectsActive(view->CompletedObjects, status == QuestStatus::NotCollected);
  SetObjectsActive(view->CollectedObjects, HasFlag(status, QuestStatus::Collected));
}

void HalvaneQuestListItemPresenter::OnClickGo() {
  // Without a model, or once the popup is gone, the click does nothing.
  if (const std::shared_ptr<HalvaneQuestPopupPresenter> parent = model_ ? model_->Parent.lock() : nullptr) {
    parent->CloseView();
  }
}

void HalvaneQuestListItemPresenter::OnClickClaim() {
  if (!model_ || !model_->Quest) return;
  const std::string& sound = gameFeaturesSetting_->QuestSystemConfig().questClaimSoundKey;
  if (!sound.empty()) audioService_->PlaySound(sound);
  // The flag is added to a copy of the status, so 7 is drawn as 15 while the quest's own status is
  // left to CollectReward.
  SetItemStatus(model_->Quest->Status() | QuestStatus::Collected);
  // Stays empty when the row has no reward icon to start from.
  platform::ObjectRef<platform::RectTransform> from;
  if (HalvaneQuestListItemView* view = View()) {
    if (platform::Image* icon = view->ImgReward.Get()) from = dynamic_cast<platform::RectTransform*>(&icon->GetTransform());
  }
  Claim(model_, from).Forget();
}

// Static, with both arguments taken by value: the coroutine frame owns them, so the row may be
// bound to another quest or destroyed during the wait without touching this claim.
platform::Task<> HalvaneQuestListItemPresenter::Claim(std::shared_ptr<HalvaneQuestListItemModel> model,
                                                      platform::ObjectRef<platform::RectTransform> from) {
  platform::Task<> collecting = model->Quest->CollectReward(from);
  co_await collecting;
  // Locked only after the wait, so a running claim does not keep the popup alive.
  if (const std::shared_ptr<HalvaneQuestPopupPresenter> parent = model->Parent.lock()) parent->Refresh();
}

// Both handlers capture this, so their subscriptions end with the row.
void HalvaneQuestListItemPresenter::Dispose() {
  BaseUIItemPresenter::Dispose();
  goClicked_.Dispose();
  claimClicked_.Dispose();
}

}  // namespace halvane
