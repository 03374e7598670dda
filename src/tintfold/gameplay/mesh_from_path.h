#pragma once
// A flat stroke of constant width along the path of its object: it covers
// `percent` of the stretch of the curve between the low and the high limit,
// with discs at its start and current end (rounded caps) and, for smooth
// joins, at every drawn sample. Tracing grows the percent frame by frame.
//
// The curve is sampled every `delta` units into CachedPoints; the mesh is
// made from that cache. Both are rebuilt lazily, at most once a frame, in
// Update: the cache when the limits or the step changed or the curve itself
// was changed or replaced, the mesh after any of that or any other setting
// changed. Quads and discs are added in both windings, so the
// stroke shows from either side. Points and directions are in the object's
// local space, as the path is authored.
//
// The object carries a PathCreator, a MeshFilter and a MeshRenderer; they
// are added at wake-up when missing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/paths/path_creator.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_filter.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/component.h"

namespace tintfold {

class MeshFromPath : public platform::Cloneable<MeshFromPath> {
 public:
  struct CachedPoint {
    glm::vec3 point;
    glm::vec3 direction;  // unit
  };

  MeshFromPath() = default;
  // A copy keeps the settings; its lookups and cache are its own.
  MeshFromPath(const MeshFromPath& other);
  MeshFromPath& operator=(const MeshFromPath&) = delete;

  // [SECTION] Settings; each setter marks what must be rebuilt
  float Percent() const { return percent_; }
  void SetPercent(float value);  // clamped to 0..1
  float Delta() const { return delta_; }
  void SetDelta(float value);  // clamped to 0..0.1
  float Width() const { return width_; }
  void SetWidth(float value);  // at least 0
  const std::shared_ptr<platform::Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<platform::Material> material);
  bool RoundedCap() const { return roundedCap_; }
  void SetRoundedCap(bool value);
  bool SmoothRounded() const { return smoothRounded_; }
  void SetSmoothRounded(bool value);
  float LowLimit() const { return lowLimit_; }
  void SetLowLimit(float value);  // clamped to 0..1
  float HighLimit() const { return highLimit_; }
  void SetHighLimit(float value);  // clamped to 0..1
  // Curve length * (high limit - low limit).
  float LimitedLength() const;
  const std::vector<CachedPoint>& CachedPoints() const { return cachedPoints_; }
  bool IsCacheDirty() const { return isCacheDirty_; }
  bool IsDirty() const { return isDirty_; }

  // [SECTION] Building
  // Samples the curve from the low to the high limit every `delta`. A
  // step that is not positive cannot advance: the cache stays empty and an
  // error is logged.
  void GenerateCacheData();
  void UpdateMesh();

  // [SECTION] Curve look-ups (a closed curve wraps around, an open one
  // stops at its ends)
  glm::vec3 GetPoint(float dst) const;
  glm::vec3 GetDirection(float dst) const;
  // The point at fraction p (default: the current percent) of the limited
  // stretch: 0 is its start, 1 its end.
  glm::vec3 GetPointAtPercent(std::optional<float> p = std::nullopt) const;
  // LimitedLength * (1 - percent).
  float RemainingDistance() const;

  // The components of the object, looked up once.
  platform::MeshFilter* GetMeshFilter() const;
  platform::MeshRenderer* GetMeshRenderer() const;
  platform::PathCreator* GetPathCreator() const;

  // A setting was changed by hand (the authoring editor): rebuild both.
  void OnValidate();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  float CurveLength() const;

  bool isCacheDirty_ = true;
  bool isDirty_ = true;
  std::uint64_t cachedCurveVersion_ = 0;  // the Bezier path version sampled
  mutable platform::ObjectRef<platform::MeshFilter> meshFilter_;
  mutable platform::ObjectRef<platform::MeshRenderer> meshRenderer_;
  mutable platform::ObjectRef<platform::PathCreator> pathCreator_;
  std::vector<CachedPoint> cachedPoints_;
  float percent_ = 1.0F;
  float delta_ = 0.01F;
  float width_ = 0.05F;
  std::shared_ptr<platform::Material> material_;
  bool roundedCap_ = true;
  bool smoothRounded_ = false;
  float lowLimit_ = 0.0F;
  float highLimit_ = 1.0F;
};

}  // namespace tintfold
