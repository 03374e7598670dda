/*
 * Shows quests in the scene: the popup's list, chest strip and tabs, and a banner that slides in
 * when a quest starts or completes. Copied views begin with the references of the object they were
 * copied from, so Awake re-aims these before anything is drawn through them. List and strip are
 * filled by setting Model and then calling BindData; strip items are borrowed from a pool and go
 * back in Dispose. The banner is driven by the status signal instead and plays one notice at a
 * time, queueing those that arrive during a slide.
 */
#include "halvane/quest/halvane_quest_views.h"

#include <algorithm>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/quest/halvane_quest_controller.h"
#include "halvane/quest/halvane_quest_popup_presenter.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {
namespace {

using Objects = std::vector<platform::ObjectRef<platform::GameObject>>;

// Keeps the count and order of the list, passing each reference through the same helper as the
// single ones.
Objects ReaimQuestObjects(const Objects& objects, const platform::GameObject* source, const platform::GameObject& self) {
  Objects reaimed;
  reaimed.reserve(objects.size());
  for (const auto& object : objects) reaimed.push_back(corbelin::ReaimObjectFromSource(object, source, self));
  return reaimed;
}

void SetViewObjectsActive(const Objects& objects, bool active) {
  for (const auto& object : objects) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
  }
}

void SetActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
  if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

// Current over maximum of a handler; full when the maximum is not positive.
float Ratio(const ICondition::IProgress::IHandler& handler) {
  // 5 of 20 gives 0.25; values outside 0 to 1 are clamped, and a maximum of zero or less never
  // reaches the division.
  const float max = handler.MaxProgress();
  return max > 0.0F ? std::clamp(handler.CurrentProgress() / max, 0.0F, 1.0F) : 1.0F;
}

// The chest slider's value: full when every chest quest is completed, else
// the progress of the last complete condition of the last chest quest.
float ChestProgress(const std::vector<HalvaneQuestControllerPtr>& quests) {
  // True for an empty list too, so the calls to back() below always have a quest to read.
  const bool allCompleted = std::all_of(quests.begin(), quests.end(), [](const HalvaneQuestControllerPtr& quest) {
    return HasFlag(quest->Status(), QuestStatus::Completed);
  });
  if (allCompleted) return 1.0F;
  // The last quest's complete conditions live from its start to its
  // collection; outside that span its own status tells.
  const QuestStatus last = quests.back()->Status();
  // Reached when the last quest is done but an earlier one is not: the bar is full all the same,
  // since only the last quest feeds it.
  if (HasFlag(last, QuestStatus::Completed)) return 1.0F;
  if (!HasFlag(last, QuestStatus::Started)) return 0.0F;
  const auto handlers = quests.back()->GetCompleteProgressHandlers();
  // With conditions at 10 of 10 and 2 of 8, the last one counts and the slider gets 0.25.
  return handlers.empty() ? 1.0F : Ratio(*handlers.back());
}

// The cast gives null for an object whose transform is not a RectTransform, and the reference is
// then empty.
platform::ObjectRef<platform::RectTransform> QuestRectOf(platform::Component& component) {
  return dynamic_cast<platform::RectTransform*>(&component.GetTransform());
}

}  // namespace

// [SECTION] list rows

HalvaneQuestListItemView::HalvaneQuestListItemView(const HalvaneQuestListItemView& other)
    : Cloneable(other),
      ImgReward(other.ImgReward),
      TxtReward(other.TxtReward),
      TxtName(other.TxtName),
      TxtDesc(other.TxtDesc),
      TxtProgress(other.TxtProgress),
      SldProgress(other.SldProgress),
      BtnGo(other.BtnGo),
      BtnClaim(other.BtnClaim),
      NormalObjects(other.NormalObjects),
      CompletedObjects(other.CompletedObjects),
      CollectedObjects(other.CollectedObjects),
      copiedFrom_(&other.GetGameObject()) {}

// Has to run before the presenter binds the row, because it writes through these fields. A field
// added to the view needs a line both here and in the copy constructor, or copies will miss it.
void HalvaneQuestListItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  ImgReward = corbelin::ReaimFromSource(ImgReward, source, self);
  TxtReward = corbelin::ReaimFromSource(TxtReward, source, self);
  TxtName = corbelin::ReaimFromSource(TxtName, source, self);
  TxtDesc = corbelin::ReaimFromSource(TxtDesc, source, self);
  TxtProgress = corbelin::ReaimFromSource(TxtProgress, source, self);
  SldProgress = corbelin::ReaimFromSource(SldProgress, source, self);
  BtnGo = corbelin::ReaimFromSource(BtnGo, source, self);
  BtnClaim = corbelin::ReaimFromSource(BtnClaim, source, self);
  NormalObjects = ReaimQuestObjects(NormalObjects, source, self);
  CompletedObjects = ReaimQuestObjects(CompletedObjects, source, self);
  CollectedObjects = ReaimQuestObjects(CollectedObjects, source, self);
}

HalvaneQuestListView::HalvaneQuestListView(const HalvaneQuestListView& other)
    : Cloneable(other), listItemAdapter(other.listItemAdapter), copiedFrom_(&other.GetGameObject()) {}

void HalvaneQuestListView::Awake() {
  listItemAdapter = corbelin::ReaimFromSource(listItemAdapter, copiedFrom_.Get(), GetGameObject());
  if (HalvaneQuestListItemAdapter* list = listItemAdapter.Get()) {
    // A copied scroll view forgets its content: the child "Content" again.
    auto* scroll = list->GetGameObject().GetComponent<platform::ScrollRect>();
    platform::Transform& transform = list->GetTransform();
    // Stops as soon as the scroll view has content, so content that is already set is kept and the
    // first fitting child wins. Without a ScrollRect the loop does not run.
    for (int i = 0; scroll && !scroll->Content() && i < transform.ChildCount(); ++i) {
      if (transform.GetChild(i).GetGameObject().Name() == "Content") {
        scroll->SetContent(dynamic_cast<platform::RectTransform*>(&transform.GetChild(i)));
      }
    }
  }
  // Kept for BindData, which does not fill the adapter until a container is known.
  container_ = &corbelin::ContainerUtils::GetCurrentContainer();
}

// Sorts the shown quests into three groups, so rewards ready to claim come first, then running
// quests, then the rest. Within a group the order of the model is kept.
void HalvaneQuestListView::BindData() {
  itemModels_.clear();
  if (!Model) return;
  std::vector<HalvaneQuestControllerPtr> claimable;
  std::vector<HalvaneQuestControllerPtr> inProgress;
  std::vector<HalvaneQuestControllerPtr> others;
  for (const HalvaneQuestControllerPtr& quest : Model->Quests) {
    const QuestStatus status = quest->Status();
    // A quest whose show conditions have not been met yet gets no row.
    if (!HasFlag(status, QuestStatus::Shown)) continue;
    // These are exact comparisons, not flag tests: 7 is claimable and 3 is in progress. A
    // collected quest (15) or one shown before its start (2) falls through to the last group.
    if (status == QuestStatus::NotCollected) {
      claimable.push_back(quest);
    } else if (status == QuestStatus::NotCompleted) {
      inProgress.push_back(quest);
    } else {
      others.push_back(quest);
    }
  }
  // The order of this list is the order of the groups on screen.
  for (const auto* group : {&claimable, &inProgress, &others}) {
    for (const HalvaneQuestControllerPtr& quest : *group) {
      itemModels_.push_back(std::make_shared<HalvaneQuestListItemModel>(HalvaneQuestListItemModel{Parent, quest}));
    }
  }
  HalvaneQuestListItemAdapter* list = listItemAdapter.Get();
  if (list && container_) list->InitItemAdapter(itemModels_, *container_).Forget();
}

// [SECTION] chest strip

HalvaneQuestChestItemView::HalvaneQuestChestItemView(const HalvaneQuestChestItemView& other)
    : Cloneable(other),
      objNotCompleted(other.objNotCompleted),
      objNotCollected(other.objNotCollected),
      objFinished(other.objFinished),
      btnClaim(other.btnClaim),
      copiedFrom_(&other.GetGameObject()) {}

// The click is wired here and not in BindData, so an item that is bound again after a stay in the
// pool gets no second subscription.
void HalvaneQuestChestItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  objNotCompleted = corbelin::ReaimObjectFromSource(objNotCompleted, source, self);
  objNotCollected = corbelin::ReaimObjectFromSource(objNotCollected, source, self);
  objFinished = corbelin::ReaimObjectFromSource(objFinished, source, self);
  btnClaim = corbelin::ReaimFromSource(btnClaim, source, self);
  if (platform::Button* claim = btnClaim.Get()) claimClicked_ = claim->OnClick().Subscribe([this] { OnClickClaim(); });
}

// Expects Model to be set already. The item may have just been placed under a new parent, so its
// depth and scale are put back to fixed values while x and y are kept.
void HalvaneQuestChestItemView::BindData() {
  SetStatus();
  platform::Transform& transform = GetTransform();
  glm::vec3 position = transform.LocalPosition();
  position.z = 0.0F;
  transform.SetLocalPosition(position);
  transform.SetLocalScale(glm::vec3(1.0F));
}

void HalvaneQuestChestItemView::SetStatus() {
  if (!Model || !Model->Quest) return;
  const QuestStatus status = Model->Quest->Status();
  // Only 15, 7 and 3 have a marker object. Any other status returns here and leaves the three
  // objects as they are.
  if (status != QuestStatus::All && status != QuestStatus::NotCollected && status != QuestStatus::NotCompleted) return;
  // The three tests exclude each other, so exactly one marker is on afterwards.
  SetActive(objFinished, status == QuestStatus::All);
  SetActive(objNotCollected, status == QuestStatus::NotCollected);
  SetActive(objNotCompleted, status == QuestStatus::NotCompleted);
}

void HalvaneQuestChestItemView::OnClickClaim() {
  // A recycled item has no model, so a click that still reaches it ends here.
  if (!Model || !Model->Quest) return;
  // The task is not awaited; the item's own rectangle is passed along as the origin of the reward.
  Model->Quest->CollectReward(QuestRectOf(*this)).Forget();
  // Draws the status as it stands when CollectReward hands back control, which may be before its
  // task has finished.
  SetStatus();
}

HalvaneQuestChestView::HalvaneQuestChestView(const HalvaneQuestChestView& other)
    : Cloneable(other),
      itemViewContainer(other.itemViewContainer),
      itemTemplate(other.itemTemplate),
      sld(other.sld),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneQuestChestView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  itemViewContainer = corbelin::ReaimFromSource(itemViewContainer, source, self);
  itemTemplate = corbelin::ReaimFromSource(itemTemplate, source, self);
  sld = corbelin::ReaimFromSource(sld, source, self);
  // May be empty when the container has no pool manager; BindData then spawns nothing.
  pools_ = corbelin::ContainerUtils::GetCurrentContainer().TryResolve<corbelin::ObjectPoolManager>();
}

// Adds to items_ without clearing it, so Dispose must run before a second call or the strip would
// hold the items of both.
void HalvaneQuestChestView::BindData() {
  if (!Model || Model->Quests.empty()) {
    // An empty strip is hidden as a whole, and the return keeps ChestProgress from being asked
    // about no quests.
    GetGameObject().SetActive(false);
    return;
  }
  // Needed after an earlier tab without chest quests has hidden the strip.
  GetGameObject().SetActive(true);
  HalvaneQuestChestItemView* prefab = itemTemplate.Get();
  for (const HalvaneQuestControllerPtr& quest : Model->Quests) {
    if (!pools_ || !prefab) break;
    platform::GameObject* copy = pools_->Spawn(&prefab->GetGameObject(), itemViewContainer.Get());
    auto* item = copy ? copy->GetComponent<HalvaneQuestChestItemView>() : nullptr;
    if (!item) continue;
    // Set before BindData, which reads the quest's status through it.
    item->Model = std::make_shared<HalvaneQuestChestItemModel>(HalvaneQuestChestItemModel{quest});
    item->BindData();
    items_.emplace_back(item);
  }
  // Set even if no item could be spawned, because the value depends on the quests alone.
  if (platform::Slider* slider = sld.Get()) slider->SetValue(ChestProgress(Model->Quests));
}

void HalvaneQuestChestView::Dispose() {
  // Takes the list out of the member first, so a second Dispose finds nothing and no item is
  // recycled twice. Items destroyed in the meantime give a null reference and are skipped.
  for (const auto& item : std::exchange(items_, {})) {
    if (HalvaneQuestChestItemView* view = item.Get()) {
      // Lets go of the quest controller, which a pooled item would otherwise keep alive after a
      // reset has replaced it.
      view->Model.reset();
      if (pools_) pools_->Recycle(&view->GetGameObject());
    }
  }
}

// [SECTION] popup

HalvaneQuestPopupTabButton::HalvaneQuestPopupTabButton(const HalvaneQuestPopupTabButton& other)
    : Cloneable(other),
      Tab(other.Tab),
      activeObjects(other.activeObjects),
      inactiveObjects(other.inactiveObjects),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneQuestPopupTabButton::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  activeObjects = ReaimQuestObjects(activeObjects, source, GetGameObject());
  inactiveObjects = ReaimQuestObjects(inactiveObjects, source, GetGameObject());
}

// Each call adds a further handler and leaves the earlier ones in place. An empty action, or an
// object without a Button, is ignored.
void HalvaneQuestPopupTabButton::AddOnLick(std::function<void()> action) {
  auto* button = GetGameObject().GetComponent<platform::Button>();
  if (!button || !action) return;
  // The subscription is stored with the button, since no handle is returned to the caller.
  clicks_.push_back(button->OnClick().Subscribe(std::move(action)));
}

// The two groups are always set to opposite states, so a tab shows either its selected or its
// unselected look.
void HalvaneQuestPopupTabButton::SetActive(bool active) {
  SetViewObjectsActive(activeObjects, active);
  SetViewObjectsActive(inactiveObjects, !active);
}

// The base class goes first; afterwards the popup's references are re-aimed, using only its own
// object and no recorded source.
void HalvaneQuestPopupView::AwakeEngineEvent() {
  BaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  BtnClose = corbelin::ReaimAtCopy(BtnClose, self);
  ListView = corbelin::ReaimAtCopy(ListView, self);
  ChestView = corbelin::ReaimAtCopy(ChestView, self);
  for (auto& tab : TabButtons) tab = corbelin::ReaimAtCopy(tab, self);
}

// [SECTION] banner

HalvaneQuestNotificationView::HalvaneQuestNotificationView(const HalvaneQuestNotificationView& other)
    : Cloneable(other),
      btn(other.btn),
      popup(other.popup),
      destination(other.destination),
      txtName(other.txtName),
      slider(other.slider),
      imgReward(other.imgReward),
      txtReward(other.txtReward),
      normalObjects(other.normalObjects),
      completedObjects(other.completedObjects),
      copiedFrom_(&other.GetGameObject()) {}

// The tween callbacks hold a bare this, so no sequence may outlive the view, even if OnDestroy was
// not called.
HalvaneQuestNotificationView::~HalvaneQuestNotificationView() {
  currentTween_.Kill();
  completedTween_.Kill();
}

// Must run before Initialize, which uses the signal bus without a check.
void HalvaneQuestNotificationView::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                             std::shared_ptr<corbelin::IScreenManager> screenManager,
                                             std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                             std::shared_ptr<corbelin::IAudioService> audioService,
                                             std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                                             std::shared_ptr<HalvaneGameSessionDataController> sessionController) {
  signalBus_ = std::move(signalBus);
  screenManager_ = std::move(screenManager);
  gameAssets_ = std::move(gameAssets);
  audioService_ = std::move(audioService);
  gameFeaturesSetting_ = std::move(gameFeaturesSetting);
  sessionController_ = std::move(sessionController);
}

void HalvaneQuestNotificationView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  btn = corbelin::ReaimFromSource(btn, source, self);
  popup = corbelin::ReaimFromSource(popup, source, self);
  destination = corbelin::ReaimFromSource(destination, source, self);
  txtName = corbelin::ReaimFromSource(txtName, source, self);
  slider = corbelin::ReaimFromSource(slider, source, self);
  imgReward = corbelin::ReaimFromSource(imgReward, source, self);
  txtReward = corbelin::ReaimFromSource(txtReward, source, self);
  normalObjects = ReaimQuestObjects(normalObjects, source, self);
  completedObjects = ReaimQuestObjects(completedObjects, source, self);
  // Taken once, before any slide has moved the popup. Reading it at the start of a notice could
  // pick up a place in mid-slide as the resting point.
  if (platform::Transform* from = popup.Get()) startPosition_ = from->Position();
  if (platform::Transform* to = destination.Get()) stopPosition_ = to->Position();
}

// Starts listening; both handlers capture this, and OnDestroy ends them.
void HalvaneQuestNotificationView::Initialize() {
  statusChanged_ = signalBus_->Subscribe<QuestStatusChangedSignal>(
      [this](const QuestStatusChangedSignal& signal) { OnQuestStatusChanged(signal); });
  if (platform::Button* button = btn.Get()) {
    clicked_ = button->OnClick().Subscribe([this] {
      if (screenManager_) screenManager_->OpenScreen<HalvaneQuestPopupPresenter>().Forget();
    });
  }
}

// Listening stops before the queue is cleared and the tweens are killed, so no new notice can
// start during the teardown.
void HalvaneQuestNotificationView::OnDestroy() {
  statusChanged_.Unsubscribe();
  clicked_.Dispose();
  queue_.clear();
  currentTween_.Kill();
  completedTween_.Kill();
}

// Turns a status change into at most one notice. A signal that fails one of the checks is dropped,
// not kept for later.
void HalvaneQuestNotificationView::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
  const HalvaneQuestController* quest = signal.QuestController;
  if (!quest || !quest->Record) return;
  // Early in a session nothing is announced: with a setting of 60, a change at an open time of 45
  // is dropped and one at 60 is shown.
  if (sessionController_->OpenTime() < gameFeaturesSetting_->QuestSystemConfig().showNotificationAfterSession) return;
  if (quest->Record->HasTag("Chest")) return;
  const QuestStatus status = quest->Status();
  // Only 3 (started and shown) and 7 (also completed) are announced. A quest that is started but
  // still hidden (1) or already collected (15) is not.
  if (status != QuestStatus::NotCompleted && status != QuestStatus::NotCollected) return;
  // Holds the table row and the status of this moment but not the controller, so a notice can wait
  // in the queue while a reset replaces the controller.
  const Show show{quest->Record, status};
  // There is only one popup to move, so a second slide at the same time would fight over its
  // position.
  if (currentTween_.IsPlaying()) {
    queue_.push_back(show);
  } else {
    RunShow(show);
  }
}

// Fills the banner and starts up to two sequences side by side: the slide in and out, and for a
// completed quest the filling bar with its change of markers. Only the slide leads on to the next
// notice.
void HalvaneQuestNotificationView::RunShow(const Show& show) {
  platform::Transform* moving = popup.Get();
  if (!moving) return;
  if (!show.record->Rewards.empty()) {
    const IReward& reward = *show.record->Rewards.front();
    if (platform::Image* icon = imgReward.Get())
      icon->SetSprite(platform::BorrowSprite(gameAssets_->ForceLoadAsset<platform::Sprite>(reward.Image())));
    if (platform::Text* value = txtReward.Get()) value->SetText(std::to_string(reward.Value()));
  }
  if (platform::Text* name = txtName.Get()) name->SetText(show.record->Name);
  if (platform::Slider* bar = slider.Get()) bar->SetValue(0.0F);
  // A completed notice leaves the other set of objects on, so each notice starts from the normal
  // look.
  SetViewObjectsActive(normalObjects, true);
  SetViewObjectsActive(completedObjects, false);
  // A quest that has just started skips this block, and its bar stays at 0 for the whole notice.
  if (show.status == QuestStatus::NotCollected) {
    const std::string& sound = gameFeaturesSetting_->QuestSystemConfig().questNotificationSoundKey;
    if (!sound.empty()) audioService_->PlaySound(sound);
    // Ends an earlier fill that may still be running, so two sequences do not write to the same
    // slider.
    completedTween_.Kill();
    platform::Sequence completed = platform::NewSequence();
    completed.AppendInterval(kFillDelaySeconds);
    if (platform::Slider* bar = slider.Get()) {
      // The reference is captured by value and checked on each step: if the slider is destroyed
      // during the tween, the getter reports 1 and the setter does nothing.
      platform::ObjectRef<platform::Slider> fill = bar;
      completed.Append(platform::TweenFloat([fill] { return fill ? fill->Value() : 1.0F; },
                                            [fill](float value) {
                                              if (fill) fill->SetValue(value);
                                            },
                                            1.0F, kFillSeconds));
    }
    // Appended after the fill, so the completed look appears only once the bar is full.
    completed.AppendCallback([this] {
      SetViewObjectsActive(normalObjects, false);
      SetViewObjectsActive(completedObjects, true);
    });
    // Acts on the same transform as the slide, but on its scale and not its position, so the two
    // can overlap.
    completed.Append(platform::TweenPunchScale(*moving, glm::vec3(1.0F / 3.0F), kPunchSeconds, 0, 0.0F));
    completed.SetUpdate(true).SetTarget(*this);
    // Kept in a member so that a later notice, OnDestroy or the destructor can stop it.
    completedTween_ = completed;
  }
  platform::Sequence slide = platform::NewSequence();
  // OutBack runs slightly past the stop position and settles back; InBack on the way out first
  // pulls the other way and then leaves.
  slide.Append(platform::TweenMove(*moving, stopPosition_, kSlideSeconds).SetEase(platform::Ease::OutBack));
  slide.AppendInterval(kHoldSeconds);
  slide.Append(platform::TweenMove(*moving, startPosition_, kSlideSeconds).SetEase(platform::Ease::InBack));
  // The next notice starts only when the popup is back at its start position.
  slide.SetUpdate(true).SetTarget(*this).OnComplete([this] { ShowNext(); });
  // The playing check in OnQuestStatusChanged looks at this member, so without it a notice
  // arriving now would not be queued.
  currentTween_ = slide;
}

// Takes notices in order of arrival. With an empty queue the chain ends, and the next signal
// starts a slide directly.
void HalvaneQuestNotificationView::ShowNext() {
  if (queue_.empty()) return;
  // A copy, because pop_front destroys the element that front() refers to.
  const Show next = queue_.front();
  queue_.pop_front();
  RunShow(next);
}

}  // namespace halvane
