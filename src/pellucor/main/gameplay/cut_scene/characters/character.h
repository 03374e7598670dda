#pragma once
// Characters of a cut scene that differ by the cat's family: Character
// holds the two versions, CutSceneCharacter shows the one of the current
// cat's family, AdoptCutSceneCharacter the one of the family picked during
// the adoption (once there is one). Both choose each time their object
// becomes active.

#include <memory>

#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace pellucor {

class Character : public platform::Cloneable<Character> {
 public:
  platform::ObjectRef<platform::GameObject> character1;
  platform::ObjectRef<platform::GameObject> character2;

  // Both off, then character1 for 1 or character2 for 2; any other value
  // leaves both off.
  void SetActiveCharacter(int familyIndex);

 protected:
  void Awake() override;
};

class CutSceneCharacter : public platform::Cloneable<CutSceneCharacter> {
 public:
  CutSceneCharacter() = default;
  CutSceneCharacter(const CutSceneCharacter& other) : Cloneable(other), character(other.character) {}
  platform::ObjectRef<Character> character;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
};

class AdoptCutSceneCharacter : public platform::Cloneable<AdoptCutSceneCharacter> {
 public:
  AdoptCutSceneCharacter() = default;
  AdoptCutSceneCharacter(const AdoptCutSceneCharacter& other) : Cloneable(other), character(other.character) {}
  platform::ObjectRef<Character> character;

 protected:
  void Awake() override;
  void OnEnable() override;
  // The family is chosen while the scene shows: it appears as it is.
  void Update() override;

 private:
  void ShowChosenFamily();

  std::shared_ptr<RunTimeData> runTimeData_;
  int shownFamily_ = 0;
};

}  // namespace pellucor
