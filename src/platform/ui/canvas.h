#pragma once
// The root of a UI tree. A root canvas covers the screen: its rect transform
// is sized and placed so that world x/y are screen pixels (origin lower left)
// and its children are laid out in reference units, scaled by the canvas's
// scale factor. The scale factor matches the reference resolution to the
// screen by width, by height or between (matchWidthOrHeight 0 = width,
// 1 = height; a geometric blend in between).
//
// A canvas nested under another draws with its parent's sort order unless it
// overrides sorting. Hits go to the canvas with the highest sort order first,
// then to whatever is drawn last inside it.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

class RectTransform;

class Canvas : public Cloneable<Canvas> {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Only nested canvases use it; a root canvas always sorts by its own order.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override) { overrideSorting_ = override; }

  // The sorting layer the canvas draws in (see SortingLayer); Default
  // unless set. A name that is no layer sets Default.
  int SortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id) { sortingLayerId_ = id; }
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);

  // The sort order hits are ranked by.
  int EffectiveSortingOrder() const;
  // True when no canvas is above this one.
  bool IsRootCanvas() const;
  // The topmost canvas of this tree (itself for a root).
  Canvas& RootCanvas();

  // [SECTION] Screen fitting (root canvases)
  const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const glm::vec2& resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The screen in pixels; by default the reference resolution.
  const glm::vec2& ScreenSize() const { return screenSize_; }
  void SetScreenSize(const glm::vec2& pixels);
  // Pixels per reference unit.
  float ScaleFactor() const;

  // Every canvas that woke and is not destroyed, in wake order (the event
  // system's list of trees to search).
  static const std::vector<Canvas*>& AwakeCanvases();

  ~Canvas() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Places the root rect transform over the screen.
  void FitToScreen();

  int sortingOrder_ = 0;
  int sortingLayerId_ = 0;
  bool overrideSorting_ = false;
  glm::vec2 referenceResolution_{1080.0F, 1920.0F};
  glm::vec2 screenSize_{1080.0F, 1920.0F};
  float match_ = 0.0F;
};

}  // namespace platform
