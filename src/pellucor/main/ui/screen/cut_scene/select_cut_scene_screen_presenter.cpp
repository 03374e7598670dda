/*
 * Turns the branches of the current cut-scene holder into up to three tappable slots and plays the
 * one chosen. BindData sorts the branches into slots and gives each a listener that leads to
 * PlayCutScene, which goes to Play directly or after a rewarded ad. Play checks that the choice is
 * still open and that the bound cut scene is still the current one, then tracks the choice and
 * switches playback. Branches are held as plain pointers into the cut-scene object, which is why
 * boundView_ is compared before one is used.
 */
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "corbelin/blueprint/converter/enum_names.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/custom_event_tracking/select_cut_scene_event.h"
#include "pellucor/extensions/static_value/static_value.h"

namespace pellucor {

void SelectCutSceneScreenView::AwakeEngineEvent() {
  // The base re-aims the home and skip buttons; the three slots of this view are added here.
  PlayCutSceneScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  selectCutSceneButtonView1 = corbelin::ReaimAtCopy(selectCutSceneButtonView1, self);
  selectCutSceneButtonView2 = corbelin::ReaimAtCopy(selectCutSceneButtonView2, self);
  selectCutSceneButtonViewHybrid = corbelin::ReaimAtCopy(selectCutSceneButtonViewHybrid, self);
}

SelectCutSceneScreenPresenter::SelectCutSceneScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<pellucor::ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<LevelCutsceneManager> levelCutsceneManager, std::shared_ptr<TransitionManager> transitionManager,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : PlayCutSceneScreenPresenter(std::move(signalBus), std::move(adServices), std::move(inventoryDataController),
                                  std::move(screenProvider), container, std::move(levelCutsceneManager),
                                  std::move(transitionManager)),
      analyticServices_(std::move(analyticServices)),
      localizationSystem_(std::move(localizationSystem)) {}

// The base presenter knows its view only as the play screen's type, so the slots need this cast. A
// missing view throws as well, since casting null gives null.
SelectCutSceneScreenView& SelectCutSceneScreenPresenter::ChoiceView() const {
  PlayCutSceneScreenView* view = View();
  auto* choice = dynamic_cast<SelectCutSceneScreenView*>(view);
  if (!choice) throw std::bad_cast();
  return *choice;
}

void SelectCutSceneScreenPresenter::OnViewReady() {
  SelectCutSceneScreenView& view = ChoiceView();
  for (auto* slot : {&view.selectCutSceneButtonView1, &view.selectCutSceneButtonView2,
                     &view.selectCutSceneButtonViewHybrid}) {
    // Each slot gets the ad service here, before BindData binds an ad placement to its button.
    if (SelectCutSceneButtonView* button = slot->Get()) button->OnViewReady(ADServices);
  }
  PlayCutSceneScreenPresenter::OnViewReady();
}

platform::Task<> SelectCutSceneScreenPresenter::BindData() {
  // Opens the choice again for this opening; Play closes it.
  choiceTaken_ = false;
  SelectCutSceneScreenView& view = ChoiceView();
  LevelCutsceneView* cutscene = CutsceneManager()->CurrentCutsceneView.Get();
  // Remembered for Play, which may run much later, after an ad.
  boundView_ = cutscene;
  ICutsceneHolder* holder = cutscene ? cutscene->CurrentCutsceneHolder() : nullptr;
  std::vector<ISelectableCutscene*> normalCutScene;
  ISelectableCutscene* hybridCutScene = nullptr;
  // Without a cut scene or holder both lists stay empty, and all three slots are hidden below.
  if (holder) {
    for (ISelectableCutscene* branch : holder->SubSelectableCutscene()) {
      if (branch->CutSceneConfig().option != CutSceneOption::Hybrid) {
        normalCutScene.push_back(branch);
      } else if (!hybridCutScene) {
        // The first hybrid branch wins; further ones are not offered.
        hybridCutScene = branch;
      }
    }
  }
  const std::string placement(RewardPlacement::SelectCutScene);
  // A slot without a branch (a holder with too few branches, a content
  // error) stays hidden instead of offering nothing.
  const auto bind = [&](const platform::ObjectRef<SelectCutSceneButtonView>& slot, ISelectableCutscene* branch) {
    SelectCutSceneButtonView* button = slot.Get();
    if (!button) return;
    // Set both ways, so a slot hidden in an earlier opening comes back when it has a branch again.
    button->GetGameObject().SetActive(branch != nullptr);
    if (!branch) return;
    // Not awaited: the button is usable while its translated text is still on the way.
    button->BindData(branch->CutSceneConfig(), placement, localizationSystem_).Forget();
    button->AddListener(MakeUICallback([this, branch] { PlayCutScene(branch); }));
  };
  // With Good, Bad and Hybrid the third slot shows Hybrid. With three non-hybrid branches it shows
  // the one at index 2, and with just two it is hidden. A hybrid takes precedence over a third
  // non-hybrid branch.
  bind(view.selectCutSceneButtonViewHybrid, hybridCutScene ? hybridCutScene
                                            : normalCutScene.size() > 2 ? normalCutScene[2]
                                                                        : nullptr);
  bind(view.selectCutSceneButtonView1, normalCutScene.size() > 0 ? normalCutScene[0] : nullptr);
  bind(view.selectCutSceneButtonView2, normalCutScene.size() > 1 ? normalCutScene[1] : nullptr);
  return PlayCutSceneScreenPresenter::BindData();
}

void SelectCutSceneScreenPresenter::Dispose() {
  PlayCutSceneScreenPresenter::Dispose();
  if (PlayCutSceneScreenView* base = View()) {
    // A plain cast instead of ChoiceView, so disposing with a missing or different view skips the
    // slots and does not throw.
    if (auto* view = dynamic_cast<SelectCutSceneScreenView*>(base)) {
      for (auto* slot : {&view->selectCutSceneButtonView1, &view->selectCutSceneButtonView2,
                         &view->selectCutSceneButtonViewHybrid}) {
        if (SelectCutSceneButtonView* button = slot->Get()) button->Dispose();
      }
    }
  }
  SetScreenStatus(corbelin::ScreenStatus::Closed);
}

void SelectCutSceneScreenPresenter::PlayCutScene(ISelectableCutscene* branch) {
  // The choice is not marked as taken here but in Play, so an ad that is never completed leaves
  // the other slots open.
  if (choiceTaken_ || !branch) return;
  if (!branch->CutSceneConfig().watchAds) {
    Play(branch);
    return;
  }
  ADServices->ShowRewardedAd(std::string(RewardPlacement::SelectCutScene), [this, weak = weak_from_this(), branch] {
    if (weak.lock()) Play(branch);
  });
}

void SelectCutSceneScreenPresenter::Play(ISelectableCutscene* branch) {
  // The branch lives in the cut-scene object the screen was bound to; an ad
  // that completes after that object is gone chooses nothing.
  LevelCutsceneView* cutscene = CutsceneManager()->CurrentCutsceneView.Get();
  // Checked again because time may have passed since the tap: of two ads that both complete, the
  // first one decides. The branch pointer is not touched before this line has passed.
  if (choiceTaken_ || !cutscene || cutscene != boundView_.Get()) return;
  // Set before anything is played or shown, so a further call during these steps returns early.
  choiceTaken_ = true;
  TrackCutScene(branch->CutSceneConfig());
  // Comes before PlayCutScene so that it acts on the cut scene played so far and not on the chosen
  // branch.
  cutscene->DisableLastCutScenePlay();
  cutscene->PlayCutScene(*branch);
  Provider()->ShowScreen<PlayCutSceneScreenPresenter>().Forget();
}

void SelectCutSceneScreenPresenter::TrackCutScene(const CutSceneConfig& config) {
  // The option is sent by name, not by number, together with the level's cut scene as it stands
  // before the branch plays.
  analyticServices_->Track(std::make_shared<custom_event_tracking::SelectCutSceneEvent>(
      CutsceneManager()->CurrentLevelCutScene(), std::string(corbelin::blueprint::EnumName(config.option))));
}

}  // namespace pellucor
