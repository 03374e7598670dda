#pragma once
// A dotted guide along the path of its object: copies of a small dot mesh
// every `spacing` units between the low and the high limit, rebuilt lazily
// (at most once a frame, in Update) after a setting or the curve changed. Configure makes
// it follow a stroke: the same Bezier path object (shared, so it follows
// changes of the stroke's curve) between the same limits.
//
// The object carries a PathCreator, a MeshFilter and a MeshRenderer; they
// are added at wake-up when missing.

#include <cstdint>
#include <memory>

#include "platform/paths/path_creator.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_filter.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/component.h"

namespace tintfold {

class MeshFromPath;

class DotFromPath : public platform::Cloneable<DotFromPath> {
 public:
  DotFromPath() = default;
  // A copy keeps the settings; its lookups are its own.
  DotFromPath(const DotFromPath& other);
  DotFromPath& operator=(const DotFromPath&) = delete;

  void Configure(const MeshFromPath& meshFromPath, std::shared_ptr<platform::Mesh> dotMesh,
                 std::shared_ptr<platform::Material> dotMaterial);

  float LowLimit() const { return lowLimit_; }
  void SetLowLimit(float value);  // clamped to 0..1
  float HighLimit() const { return highLimit_; }
  void SetHighLimit(float value);  // clamped to 0..1
  const std::shared_ptr<platform::Mesh>& DotMesh() const { return dotMesh_; }
  void SetDotMesh(std::shared_ptr<platform::Mesh> mesh);
  const std::shared_ptr<platform::Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<platform::Material> material);
  float Spacing() const { return spacing_; }
  void SetSpacing(float value);
  bool IsDirty() const { return isDirty_; }

  platform::MeshFilter* GetMeshFilter() const;
  platform::MeshRenderer* GetMeshRenderer() const;
  platform::PathCreator* GetPathCreator() const;

  // One dot per `spacing` from the low limit up to (not reaching) the high
  // limit. Without a dot mesh nothing is built; a spacing that is not
  // positive cannot advance, so it builds no dots and logs an error.
  void UpdateMesh();
  // A setting was changed by hand (the authoring editor).
  void OnValidate() { isDirty_ = true; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool isDirty_ = true;
  std::uint64_t builtCurveVersion_ = 0;  // the Bezier path version of the last build
  mutable platform::ObjectRef<platform::MeshFilter> meshFilter_;
  mutable platform::ObjectRef<platform::MeshRenderer> meshRenderer_;
  mutable platform::ObjectRef<platform::PathCreator> pathCreator_;
  std::shared_ptr<platform::Mesh> dotMesh_;
  std::shared_ptr<platform::Material> material_;
  float spacing_ = 0.2F;
  float lowLimit_ = 0.0F;
  float highLimit_ = 1.0F;
};

}  // namespace tintfold
