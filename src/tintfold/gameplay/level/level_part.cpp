/*
 * Runs one part of a level through its two phases, tracing and then painting. Awake re-aims the
 * references, finds the correct stroke and builds the wrong stroke from it; IncreasePercent then
 * grows first one, then the other. Painting starts with CreatePaintingRegion, which fills
 * RequiredPoints; Paint removes points from that list, and FillRate compares what is left with the
 * region's full list. The methods that look at CorrectLine use it without a check, so they need
 * Awake to have run.
 */
#include "tintfold/gameplay/level/level_part.h"

#include <algorithm>
#include <limits>

#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/paths/bezier_path.h"
#include "platform/rendering/renderer.h"
#include "platform/rendering/sorting_layer.h"
#include "platform/scene/template_references.h"
#include "tintfold/gameplay/game_global_configuration.h"

namespace tintfold {
namespace {

platform::GameObject& MakeChild(platform::Transform& parent, const char* name) {
  platform::GameObject& child = platform::GameObject::Create(name, &parent.GetGameObject().GetScene());
  child.GetTransform().SetParent(&parent, false);
  return child;
}

}  // namespace

// CorrectLine, WrongLine and DotLine are left out on purpose: a copied reference would make
// CreateWrongLine and CreateDotLine reuse the source's children instead of making new ones for the
// copy.
LevelPart::LevelPart(const LevelPart& other)
    : Cloneable<LevelPart>(other),
      ExtraLine(other.ExtraLine),
      ExtraPaint(other.ExtraPaint),
      CreatePaintRegion(other.CreatePaintRegion),
      ExcludeParts(other.ExcludeParts),
      Colors(other.Colors),
      PaintingRegion(other.PaintingRegion),
      RequiredPoints(other.RequiredPoints) {}

void LevelPart::Awake() {
  // References into the asset this part was copied from point at the copy's
  // own objects from now on.
  const platform::Transform& self = GetTransform();
  for (auto& extra : ExtraLine) extra = platform::ReboundToTree(extra, self);
  for (auto& extra : ExtraPaint) extra = platform::ReboundToTree(extra, self);
  for (auto& exclude : ExcludeParts) exclude = platform::ReboundToTree(exclude, self);
  PaintingRegion = platform::ReboundToTree(PaintingRegion, self);

  MeshFromPath& correct = corbelin::EngineExtension::GetOrAddComponent<MeshFromPath>(GetGameObject());
  CorrectLine = &correct;
  // An authored material wins; the shared one only fills a gap. This has to come before
  // CreateWrongLine, which takes over whatever material the correct stroke has at that moment.
  if (!correct.GetMaterial()) {
    if (auto configuration = GameGlobalConfiguration::Instance()) correct.SetMaterial(configuration->LineMaterial);
  }
  CreateWrongLine();
  InitExtra();
  HideExtraLine();
  HideExtraPaint();
}

// [SECTION] Tracing

void LevelPart::CreateWrongLine() {
  if (!WrongLine) WrongLine = &MakeChild(GetTransform(), "WrongLine").AddComponent<MeshFromPath>();
  WrongLine->GetGameObject().SetActive(true);
  MeshFromPath& correct = *CorrectLine;
  // The correct stroke may not have been sampled yet, and the joint below is taken from its last
  // sample.
  if (correct.CachedPoints().empty()) correct.GenerateCacheData();
  const float fullLength = correct.GetPathCreator()->Path().Length();
  // Fallback for a stroke that has no samples even now, for example because its limits leave no
  // stretch: the point and direction at the high limit.
  glm::vec3 p = correct.GetPointAtPercent(1.0F);
  glm::vec3 d = correct.GetDirection(correct.HighLimit() * fullLength);
  if (!correct.CachedPoints().empty()) {
    p = correct.CachedPoints().back().point;
    d = correct.CachedPoints().back().direction;
  }
  // With the last sample at (1, 0), direction (1, 0) and a curve 4 long, the wrong stroke runs
  // from (1, 0) to (3, 0). The length is that of the whole curve, whatever the limits are, and
  // depth is flattened to 0.
  const glm::vec3 start(p.x, p.y, 0.0F);
  const glm::vec3 end(p.x + d.x * fullLength / 2.0F, p.y + d.y * fullLength / 2.0F, 0.0F);
  WrongLine->GetPathCreator()->SetBezierPath(
      std::make_shared<platform::BezierPath>(std::vector<glm::vec3>{start, end}, false, platform::PathSpace::Xy, 0.0F));
  // The stroke is left fully drawn. SetPercent clamps at 1, so IncreasePercent can only make it
  // grow after ResetPercent or DestroyWrongLine has set it back to 0.
  WrongLine->SetPercent(1.0F);
  // Width and material are taken over once; later changes to the correct stroke reach the wrong
  // one only when this method runs again.
  WrongLine->SetWidth(correct.Width());
  WrongLine->SetMaterial(correct.GetMaterial());
}

void LevelPart::InitExtra() {
  const int layer = platform::SortingLayer::NameToID(kExtraSortingLayer);
  for (auto* list : {&ExtraLine, &ExtraPaint}) {
    for (const auto& extra : *list) {
      // Entries may be empty or their object gone; such entries are passed over here and in
      // SetExtrasShown.
      if (!extra) continue;
      if (auto* renderer = extra->GetComponent<platform::Renderer>()) {
        renderer->SetSortingLayerID(layer);
        renderer->SetSortingOrder(0);
      }
    }
  }
}

void LevelPart::SetExtrasShown(std::vector<platform::ObjectRef<platform::GameObject>>& extras, bool shown) {
  for (const auto& extra : extras) {
    if (!extra) continue;
    // The order is raised on hiding as well as on showing, so it replaces the 0 from InitExtra as
    // soon as Awake hides the decorations. The sorting layer stays as InitExtra set it.
    if (auto* renderer = extra->GetComponent<platform::Renderer>()) renderer->SetSortingOrder(kExtraSortingOrder);
    extra->SetActive(shown);
  }
}

void LevelPart::ShowExtraLine() { SetExtrasShown(ExtraLine, true); }
void LevelPart::HideExtraLine() { SetExtrasShown(ExtraLine, false); }
void LevelPart::ShowExtraPaint() { SetExtrasShown(ExtraPaint, true); }
void LevelPart::HideExtraPaint() { SetExtrasShown(ExtraPaint, false); }

void LevelPart::CreateDotLine() {
  if (!DotLine) {
    platform::GameObject& child = MakeChild(GetTransform(), "DotLine");
    child.GetTransform().SetLocalPosition({0.0F, 0.0F, 1.5F});
    DotLine = &child.AddComponent<DotFromPath>();
  }
  DotLine->GetGameObject().SetActive(true);
  const auto configuration = GameGlobalConfiguration::Instance();
  // Configured on each call, also when the guide is reused, so it follows the present correct
  // stroke. Without a configuration it gets null for mesh and material.
  DotLine->Configure(*CorrectLine, configuration ? configuration->DotMesh : nullptr,
                     configuration ? configuration->DotMaterial : nullptr);
}

void LevelPart::DestroyDotLine() {
  if (DotLine) DotLine->GetGameObject().SetActive(false);
}

void LevelPart::DestroyWrongLine() {
  if (WrongLine) WrongLine->SetPercent(0.0F);
}

void LevelPart::ResetPercent() {
  CorrectLine->SetPercent(0.0F);
  if (WrongLine) WrongLine->SetPercent(0.0F);
}

void LevelPart::ResetDrawing() {
  ResetPercent();
  HideExtraLine();
  HideExtraPaint();
  DestroyDotLine();
  DestroyWrongLine();
}

// The doubled step keeps the drawing speed even across the joint when the limits span the whole
// curve. With a curve 4 long and an increase of 0.1, the correct stroke grows 0.4 units; the wrong
// stroke is 2 long, so 0.2 of it is 0.4 units too. An increase that overshoots is cut off, not
// carried over: from 0.95, a step of 0.1 ends at 1 and the wrong stroke starts with the next call.
void LevelPart::IncreasePercent(float increase) {
  if (CorrectLine->Percent() < 1.0F) {
    CorrectLine->SetPercent(CorrectLine->Percent() + increase);
  } else if (WrongLine) {
    WrongLine->SetPercent(WrongLine->Percent() + 2.0F * increase);
  }
}

float LevelPart::RemainingDistance() const { return CorrectLine->RemainingDistance(); }

glm::vec3 LevelPart::GetFirstPoint() const { return CorrectLine->GetPointAtPercent(0.0F); }
glm::vec3 LevelPart::GetLastPoint() const { return CorrectLine->GetPointAtPercent(1.0F); }

glm::vec3 LevelPart::GetCurrentDrawingPoint() const {
  const MeshFromPath& line = CorrectLine->Percent() >= 1.0F && WrongLine ? *WrongLine : *CorrectLine;
  // The stroke's points are in its own local space, hence the transform; GetFirstPoint and
  // GetLastPoint leave theirs local.
  return line.GetTransform().TransformPoint(line.GetPointAtPercent());
}

// [SECTION] Painting

void LevelPart::CreatePaintingRegion() {
  if (CreatePaintRegion && !PaintingRegion) {
    // A region that was destroyed is made again rather than used.
    platform::GameObject& child = MakeChild(GetTransform(), "PaintingRegion");
    PaintingRegion = &child.AddComponent<tintfold::PaintingRegion>();
    // This is a world position, so the region sits at x 0, y 0 wherever the part itself is.
    child.GetTransform().SetPosition({0.0F, 0.0F, 500.0F});
    std::vector<const platform::VertexPath*> holes;
    for (const auto& exclude : ExcludeParts) {
      // Borrowed pointers: the paths still belong to their PathCreators, and the list lives only
      // for the Init call.
      if (exclude) holes.push_back(&exclude->Path());
    }
    PaintingRegion->Init(GetTransform().GetSiblingIndex(), CorrectLine->GetPathCreator()->Path(), holes);
  }
  if (HasLiveRegion()) {
    PaintingRegion->GetGameObject().SetActive(true);
    // The list is refilled on each call, also for a region that already existed, so calling this
    // halfway through painting brings back the points already painted.
    RequiredPoints = PaintingRegion->LocalRequiredPoints;
  }
}

void LevelPart::ResetPainting() {
  if (!HasLiveRegion()) return;
  HideExtraPaint();
  // The working list is refilled from the region's own list, which Paint never touches, so
  // FillRate starts again at 0 if there are points at all.
  RequiredPoints = PaintingRegion->LocalRequiredPoints;
  PaintingRegion->GetOrCreatePaintingPoint(true)->Clear();
  PaintingRegion->SetColor(platform::Color::White());
}

void LevelPart::Paint(const glm::vec2& point, const platform::Color& color) {
  if (!HasLiveRegion()) return;
  PaintingPoint& emitter = *PaintingRegion->GetOrCreatePaintingPoint(true);
  emitter.SetColor(color);
  platform::Transform& emitterTransform = emitter.GetTransform();
  // Only x and y follow the brush; the emitter keeps the depth it already has.
  emitterTransform.SetPosition({point.x, point.y, emitterTransform.Position().z});
  std::erase_if(RequiredPoints, [&](const glm::vec2& r) {
    const float dx = r.x - point.x;
    const float dy = r.y - point.y;
    // Compares squared distances, so the reach is about 0.316 units: a point 0.3 away gives 0.09
    // and is removed, one 0.32 away gives 0.1024 and stays. A point exactly on the limit stays as
    // well.
    return dx * dx + dy * dy < kPaintRadiusSquared;
  });
}

float LevelPart::FillRate() const {
  if (!HasLiveRegion() || PaintingRegion->LocalRequiredPoints.empty()) {
    // NaN makes every ordered comparison false, so a test such as rate >= 0.9 fails for a part
    // without anything to paint. Callers that must treat such a part as finished have to check for
    // it separately.
    return std::numeric_limits<float>::quiet_NaN();
  }
  // With 8 points in the region and 2 still unpainted this gives 1 - 2 / 8 = 0.75.
  return 1.0F - static_cast<float>(RequiredPoints.size()) /
                    static_cast<float>(PaintingRegion->LocalRequiredPoints.size());
}

void LevelPart::CompletePainting() {
  if (!HasLiveRegion()) return;
  PaintingPoint& emitter = *PaintingRegion->GetOrCreatePaintingPoint(true);
  // Takes the emitter's present colour, which is the one from the latest Paint unless something
  // else changed it. RequiredPoints is not emptied, so FillRate keeps its value after completion.
  PaintingRegion->SetColor(emitter.GetColor());
  emitter.Clear();
}

}  // namespace tintfold
