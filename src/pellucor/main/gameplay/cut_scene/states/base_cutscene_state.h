#pragma once
// The bases of the cut-scene mode's states.

#include <memory>

#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "pellucor/main/gameplay/cut_scene/i_cutscene_state.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

class BaseCutsceneState : public ICutsceneState {
 public:
  explicit BaseCutsceneState(std::shared_ptr<pellucor::ScreenProvider> screenProvider)
      : ScreenProvider(std::move(screenProvider)) {}

  const std::shared_ptr<pellucor::ScreenProvider> ScreenProvider;
};

}  // namespace pellucor
