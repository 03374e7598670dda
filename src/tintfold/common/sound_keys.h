#pragma once
// The asset keys of the coloring module's sounds.

#include <array>

namespace tintfold::SoundKey {

inline constexpr const char* ColorPicked = "pen_change";
inline constexpr const char* StepWon = "step_won";
inline constexpr const char* LevelWon = "lvl_won";
inline constexpr const char* NextLevel = "lvl_next";

inline constexpr std::array<const char*, 4> All{ColorPicked, StepWon, LevelWon, NextLevel};

}  // namespace tintfold::SoundKey
