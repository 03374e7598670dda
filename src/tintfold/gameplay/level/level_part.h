#pragma once
// One part of a coloring level: the authored curve the player traces (the
// correct stroke, MeshFromPath on the same object), a straight wrong stroke
// that continues past the curve's end when the player holds on too long, a
// dotted guide, decorations shown when the stroke or the painting is
// finished, and the paintable region cut to the curve's outline with the
// required points not yet painted.
//
// The settings (extras, holes, palette, whether the part is painted) come
// from the level asset; references into the asset are re-aimed at the
// instance's own objects at wake-up. Wrong stroke, guide and region are
// child objects made on first use and kept for the level's lifetime.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/paths/path_creator.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "tintfold/gameplay/dot_from_path.h"
#include "tintfold/gameplay/mesh_from_path.h"
#include "tintfold/gameplay/painting_region.h"

namespace tintfold {

class LevelPart : public platform::Cloneable<LevelPart> {
 public:
  static constexpr const char* kExtraSortingLayer = "Extra";
  static constexpr int kExtraSortingOrder = 1000;
  // Brush tips closer than this (squared distance) paint a required point.
  static constexpr float kPaintRadiusSquared = 0.1F;

  LevelPart() = default;
  LevelPart(const LevelPart& other);
  LevelPart& operator=(const LevelPart&) = delete;

  // [SECTION] Settings of the asset
  std::vector<platform::ObjectRef<platform::GameObject>> ExtraLine;   // shown when the stroke is finished
  std::vector<platform::ObjectRef<platform::GameObject>> ExtraPaint;  // shown when the painting is finished
  bool CreatePaintRegion = true;
  std::vector<platform::ObjectRef<platform::PathCreator>> ExcludeParts;  // outlines of holes
  std::vector<platform::Color> Colors{platform::Color::Red(), platform::Color::Green(), platform::Color::Blue()};
  // Normally absent: made at the start of the painting phase.
  platform::ObjectRef<tintfold::PaintingRegion> PaintingRegion;

  // [SECTION] Run-time pieces
  platform::ObjectRef<MeshFromPath> CorrectLine;
  platform::ObjectRef<MeshFromPath> WrongLine;
  platform::ObjectRef<DotFromPath> DotLine;
  // The region's required points not yet painted, in the space the brush
  // tip is given in.
  std::vector<glm::vec2> RequiredPoints;

  float CorrectPercent() const { return CorrectLine->Percent(); }
  float WrongPercent() const { return WrongLine ? WrongLine->Percent() : 0.0F; }

  // [SECTION] Tracing
  // Makes (once) and shows the wrong stroke: a straight piece from the end
  // of the correct stroke's samples along its last direction, half the
  // curve's full length long, drawn in full (percent 1) as wide and in the
  // same material as the correct stroke.
  void CreateWrongLine();
  // Puts the decorations on the sorting layer "Extra" at order 0.
  void InitExtra();
  // Makes (once) and shows the dotted guide of the correct stroke, 1.5
  // units forward of the part, with the module's dot mesh and material.
  void CreateDotLine();
  // Hides the guide (the object stays for reuse).
  void DestroyDotLine();
  // Shrinks the wrong stroke to nothing.
  void DestroyWrongLine();
  void ResetPercent();
  void ResetDrawing();
  // Grows the correct stroke by `increase`; once it is complete, the wrong
  // stroke grows by twice that instead.
  void IncreasePercent(float increase);
  float RemainingDistance() const;
  // In the part's local space: the two ends of the correct stroke's stretch.
  glm::vec3 GetFirstPoint() const;
  glm::vec3 GetLastPoint() const;
  // In world space: the tip of the stroke being drawn (the wrong one once
  // the correct one is complete).
  glm::vec3 GetCurrentDrawingPoint() const;
  void ShowExtraLine();
  void HideExtraLine();
  void ShowExtraPaint();
  void HideExtraPaint();

  // [SECTION] Painting (each does nothing for a part that is not painted
  // or has no live region, unless said otherwise)
  // Makes the region on first use (a child "PaintingRegion" at world depth
  // 500, cut from the correct stroke's outline minus the holes), shows it
  // and refills RequiredPoints from it.
  void CreatePaintingRegion();
  void ResetPainting();
  // Moves the paint emitter (in `color`) to the brush tip and removes the
  // required points within the paint radius of it.
  void Paint(const glm::vec2& point, const platform::Color& color);
  // The share of required points painted, in single precision: NaN for a
  // region without required points, or without a region.
  float FillRate() const;
  // The region takes the paint's colour as one flat fill.
  void CompletePainting();

 protected:
  void Awake() override;

 private:
  void SetExtrasShown(std::vector<platform::ObjectRef<platform::GameObject>>& extras, bool shown);
  bool HasLiveRegion() const { return CreatePaintRegion && static_cast<bool>(PaintingRegion); }
};

}  // namespace tintfold
