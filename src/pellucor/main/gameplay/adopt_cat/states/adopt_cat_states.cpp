/*
 * Carries out the adoption's steps: each entry plays its cut scene through the shared manager, and
 * some also open or close screens or report to the level data. Entries that wait are coroutines
 * which Enter starts and forgets, so a transition does not wait for them. An entry that still
 * needs its members after a wait takes an alive token first and checks it after the wait.
 */
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"

#include "platform/core/random_name_generator.h"
#include "pellucor/main/ui/screen/create_character/input_character_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/select_family_screen_presenter.h"
#include "pellucor/main/ui/screen/create_character/selection_popup_presenter.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

platform::Task<> PlayOutDoorState::EnterAsync() {
  // Taken before the first wait and held by the coroutine, so it can still be read once the state
  // is gone.
  const std::shared_ptr<const bool> alive = AliveToken();
  const SelectionDataRecord record = selectionDataBlueprint_->GetDataById(SelectionId);
  std::vector<SelectionItemModel> items;
  for (const std::string& content : record.ListSelection) {
    items.push_back(SelectionItemModel{content, [this] { OnSelect(); }, record.SelectionContentType});
  }
  const std::string title = co_await localizationSystem_->ConvertToLocaleLanguage(record.Title);
  platform::ThrowIfEnded(alive, "PlayOutDoorState");
  auto model = std::make_shared<SelectionPopupModel>();
  model->Title = title;
  model->SelectionItemModels = std::move(items);
  co_await screenProvider_->ShowScreen<SelectionPopupPresenter>(model);
  platform::ThrowIfEnded(alive, "PlayOutDoorState");
  // The group goes on first, since the director's object lies under it.
  AdoptCatManager->EnterOutDoorCutScene();
  AdoptCatManager->PlayOutDoorCutScene();
  levelDataHandler_->StartLevel();
}

void PlayOutDoorState::OnSelect() { signalBus_->Fire(ChangeAdoptCatStateSignal{typeid(EndOutDoorState)}); }

void EndOutDoorState::Enter() {
  // Closes the choice popup without waiting, so the end cut scene starts at once.
  screenProvider_->CloseAllScreen().Forget();
  AdoptCatManager->PlayOutDoorCutScene();
}

void IntroSelectFamilyState::Enter() {
  AdoptCatManager->EnterInDoorCutScene();
  AdoptCatManager->PlayInDoorCutScene();
}

platform::Task<> SelectFamilyState::EnterAsync() {
  AdoptCatManager->PlayInDoorCutScene();
  auto model = std::make_shared<SelectFamilyScreenModel>();
  model->Family1Id = platform::RandomNameGenerator::GetRandomName(0);
  model->Family2Id = platform::RandomNameGenerator::GetRandomName(0);
  // Nothing of the state is used after this wait, so no alive token is needed.
  co_await screenProvider_->ShowScreen<SelectFamilyScreenPresenter>(model);
}

void SelectFamilyState::Exit() { screenProvider_->CloseAllScreen().Forget(); }

platform::Task<> GiveNameState::EnterAsync() {
  const std::shared_ptr<const bool> alive = AliveToken();
  AdoptCatManager->PlayInDoorCutScene();
  // Scaled time follows the global time scale: at half speed the two seconds take four real ones.
  co_await platform::Delay(DelayShowInputCharacterPopup, platform::TimeKind::Scaled);
  platform::ThrowIfEnded(alive, "GiveNameState");
  co_await screenProvider_->ShowScreen<InputCharacterPopupPresenter>();
}

void EndGiveNameState::Enter() {
  AdoptCatManager->PlayInDoorCutScene();
  levelDataHandler_->PassLevel();
}

}  // namespace pellucor
