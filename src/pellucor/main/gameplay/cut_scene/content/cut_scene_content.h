#pragma once
// The story's cut-scene content in the asset catalog, made from the shipped
// cut-scene files: "Level_<number>" for every level file, the adoption's
// objects ("AdoptCatContent"), the dialog bubble ("dialog_view") and the
// ending's confetti ("confetti_vfx").
// Characters and props are plain scene objects with transforms and named
// sprites; each timeline is a director object whose markers reach the
// dialog and choice receivers on it. A key already in the catalog is left
// as it is, so real content may be registered before or after.

#include "pellucor/main/gameplay/cut_scene/content/cut_scene_file.h"
#include "platform/assets/asset_system.h"
#include "platform/scene/game_object.h"

namespace pellucor::content {

void RegisterCutSceneContent(platform::AssetSystem& assets);

// The builders behind the keys (each makes a template object).
platform::GameObject& BuildCutScene(const CutSceneDescription& scene);
platform::GameObject& BuildAdoption(const AdoptionDescription& adoption);
platform::GameObject& BuildDialogBubble();
// The overlay confetti of the ending screen ("confetti_vfx").
platform::GameObject& BuildConfetti();

// The marker ids the builders give to the receivers: "line_<index>" for
// the dialog lines of a timeline, "choice" for its choice.
inline constexpr const char* kChoiceMarkerId = "choice";

}  // namespace pellucor::content
