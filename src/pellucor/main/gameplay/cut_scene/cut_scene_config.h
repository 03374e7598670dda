#pragma once
// The settings of one branch of a cut scene, set in its asset.

#include <string>

#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"

namespace pellucor {

struct CutSceneConfig {
  CutSceneOption option = CutSceneOption::Good;
  std::string optionDetail;  // localization key of the branch's button text
  bool watchAds = false;     // chosen only after a rewarded ad
};

}  // namespace pellucor
