#pragma once
// The main scene's own signals, declared on the scene's bus each time the
// scene is installed and gone with it. A `Type` names the class of the state
// or event asked for.

#include <string>
#include <typeindex>
#include <typeinfo>

#include <glm/vec3.hpp>

#include "pellucor/blueprints/diy/diy_step_data_blueprint.h"
#include "pellucor/main/gameplay/cut_scene/dialog_data.h"

namespace pellucor {

// Run the game event of that class.
struct ExecuteGameEventSignal {
  std::type_index Type = typeid(void);
};
// Move the main state machine to that state.
struct ChangeGameStateSignal {
  std::type_index Type = typeid(void);
};

// The single touch, in screen coordinates.
struct BeginTouchSignal {
  glm::vec3 TouchPosition{0.0F};
};
struct DragTouchSignal {
  glm::vec3 TouchPosition{0.0F};
  glm::vec3 TouchDelta{0.0F};
};
struct ExitTouchSignal {
  glm::vec3 TouchPosition{0.0F};
};

// Feed-the-cat mode.
struct ChangeFtcStateSignal {
  std::type_index Type = typeid(void);
};
// Ends the current drag of a food item.
struct BlockDragItemSignal {};
struct ShowDragFoodSignal {};

// DIY cooking mode.
struct ChangeDIYStateSignal {
  std::type_index NextState = typeid(void);
};
struct ChangeToNextDIYStepSignal {
  DIYStepDataRecord StepDataRecord;
};
// Progress of the current DIY step, 0 to 1.
struct UpdateStateProgressSignal {
  float Percent = 0.0F;
};

// Cut scenes and adoption.
struct ShowDialogSignal {
  pellucor::DialogData DialogData;
};
struct ChangeCutSceneStateSignal {
  std::type_index Type = typeid(void);
};
struct ChangeAdoptCatStateSignal {
  std::type_index Type = typeid(void);
};

// Home decoration: show the item `ItemId` of `ItemCategory`.
struct ShowDecorationItemSignal {
  std::string ItemCategory;
  std::string ItemId;
};

// The skin shop's preview: show the skin asset `AddressableId`.
struct ShowSkinSignal {
  std::string AddressableId;
};

}  // namespace pellucor
