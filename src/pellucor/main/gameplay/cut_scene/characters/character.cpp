/*
 * Decides which of a character's two family versions is visible. Character does the switching, and
 * the two other components feed it a family Id: one reads the saved cat once per enable, the other
 * looks at the run-time data every frame and acts only when the Id changes.
 */
#include "pellucor/main/gameplay/cut_scene/characters/character.h"

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "platform/di/di_container.h"

namespace pellucor {

void Character::Awake() {
  character1 = RebindInContent(character1, *this);
  character2 = RebindInContent(character2, *this);
}

void Character::SetActiveCharacter(int familyIndex) {
  // Both go off first, so a change from family 1 to family 2 cannot leave the two on together.
  if (platform::GameObject* first = character1.Get()) first->SetActive(false);
  if (platform::GameObject* second = character2.Get()) second->SetActive(false);
  platform::GameObject* shown = familyIndex == 1 ? character1.Get() : familyIndex == 2 ? character2.Get() : nullptr;
  if (shown) shown->SetActive(true);
}

void CutSceneCharacter::Awake() {
  character = RebindInContent(character, *this);
  // The copy constructor takes over only the character, so each copy resolves its own controller
  // here.
  userLocalDataController_ = corbelin::ContainerUtils::GetCurrentContainer().Resolve<UserLocalDataController>();
}

void CutSceneCharacter::OnEnable() {
  Character* target = character.Get();
  if (!target || !userLocalDataController_) return;
  // A cut scene runs only after the adoption, which gives the cat its family.
  if (const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData()) {
    if (cat->FamilyData) target->SetActiveCharacter(cat->FamilyData->Id);
  }
}

void AdoptCutSceneCharacter::Awake() {
  character = RebindInContent(character, *this);
  runTimeData_ = corbelin::ContainerUtils::GetCurrentContainer().Resolve<RunTimeData>();
}

void AdoptCutSceneCharacter::OnEnable() {
  // 0 means nothing shown yet, so the family is applied again after each enable.
  shownFamily_ = 0;
  ShowChosenFamily();
}

void AdoptCutSceneCharacter::Update() { ShowChosenFamily(); }

void AdoptCutSceneCharacter::ShowChosenFamily() {
  Character* target = character.Get();
  if (!target || !runTimeData_) return;
  const auto& family = runTimeData_->FamilyData;
  // With 1 shown and 2 picked, the next frame switches; later frames return here.
  if (!family || family->Id == shownFamily_) return;
  target->SetActiveCharacter(family->Id);
  shownFamily_ = family->Id;
}

}  // namespace pellucor
