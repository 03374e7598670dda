/*
 * Builds a dotted guide by stamping copies of one small mesh along a path and merging them into a
 * single mesh. The setters only store values and mark the guide dirty, and the next update
 * rebuilds it once however many of them ran. A rebuild also follows when the curve's version
 * differs from the one last built, so edits to the path need no call here.
 */
#include "tintfold/gameplay/dot_from_path.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"
#include "tintfold/gameplay/mesh_from_path.h"

namespace tintfold {

// The dirty flag, the built curve version and the component references are not carried over; a
// copy starts with its own.
DotFromPath::DotFromPath(const DotFromPath& other)
    : Cloneable<DotFromPath>(other),
      dotMesh_(other.dotMesh_),
      material_(other.material_),
      spacing_(other.spacing_),
      lowLimit_(other.lowLimit_),
      highLimit_(other.highLimit_) {}

void DotFromPath::Configure(const MeshFromPath& meshFromPath, std::shared_ptr<platform::Mesh> dotMesh,
                            std::shared_ptr<platform::Material> dotMaterial) {
  GetPathCreator()->SetBezierPath(meshFromPath.GetPathCreator()->GetBezierPath());
  dotMesh_ = std::move(dotMesh);
  material_ = std::move(dotMaterial);
  isDirty_ = true;
  // The limits are fractions of the path's length, so they are held to 0..1 here as in the
  // setters.
  lowLimit_ = std::clamp(meshFromPath.LowLimit(), 0.0F, 1.0F);
  highLimit_ = std::clamp(meshFromPath.HighLimit(), 0.0F, 1.0F);
}

void DotFromPath::SetLowLimit(float value) {
  lowLimit_ = std::clamp(value, 0.0F, 1.0F);
  isDirty_ = true;
}

void DotFromPath::SetHighLimit(float value) {
  highLimit_ = std::clamp(value, 0.0F, 1.0F);
  isDirty_ = true;
}

void DotFromPath::SetDotMesh(std::shared_ptr<platform::Mesh> mesh) {
  dotMesh_ = std::move(mesh);
  isDirty_ = true;
}

void DotFromPath::SetMaterial(std::shared_ptr<platform::Material> material) {
  material_ = std::move(material);
  isDirty_ = true;
}

void DotFromPath::SetSpacing(float value) {
  // Stored unchecked; UpdateMesh handles a spacing that is not positive.
  spacing_ = value;
  isDirty_ = true;
}

platform::MeshFilter* DotFromPath::GetMeshFilter() const { return EngineUtils::GOS(*this, meshFilter_); }
platform::MeshRenderer* DotFromPath::GetMeshRenderer() const { return EngineUtils::GOS(*this, meshRenderer_); }
platform::PathCreator* DotFromPath::GetPathCreator() const { return EngineUtils::GOS(*this, pathCreator_); }

void DotFromPath::UpdateMesh() {
  if (!dotMesh_) return;
  platform::MeshFilter* filter = GetMeshFilter();
  // A mesh already on the filter is refilled in place, and a new one is made only when there is
  // none.
  std::shared_ptr<platform::Mesh> mesh = filter->SharedMesh();
  if (!mesh) {
    mesh = std::make_shared<platform::Mesh>(Name() + " dots");
    filter->SetSharedMesh(mesh);
  }
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec3> normals;
  std::vector<int> triangles;
  // Records which curve this build reflects, for the comparison in Update.
  builtCurveVersion_ = GetPathCreator()->GetBezierPath()->Version();
  // A spacing of 0 would never advance the loop below, and a negative one would walk backwards
  // without reaching the end.
  if (spacing_ > 0.0F) {
    const platform::VertexPath& path = GetPathCreator()->Path();
    const float length = path.Length();
    const float end = length * highLimit_;
    const auto& dotVertices = dotMesh_->Vertices();
    const auto& dotTriangles = dotMesh_->Triangles();
    // The end is exclusive: length 10 with limits 0.2 and 0.5 and spacing 1 puts dots at 2, 3 and
    // 4, not at 5.
    for (float d = length * lowLimit_; d < end; d += spacing_) {
      const glm::vec3 position = path.GetPointAtDistance(d, platform::EndOfPathInstruction::Loop);
      for (const glm::vec3& v : dotVertices) vertices.push_back(v + position);
      uvs.insert(uvs.end(), dotMesh_->Uvs().begin(), dotMesh_->Uvs().end());
      normals.insert(normals.end(), dotMesh_->Normals().begin(), dotMesh_->Normals().end());
      // The number of vertices that came before this dot. For the third dot of a 4-vertex mesh it
      // is 12 - 4 = 8, so index 0 becomes 8.
      const int shift = static_cast<int>(vertices.size() - dotVertices.size());
      std::vector<int> copy;
      copy.reserve(dotTriangles.size());
      for (int index : dotTriangles) copy.push_back(index + shift);
      triangles.insert(triangles.end(), copy.begin(), copy.end());
      // Reading the indices backwards flips each triangle's winding, (0, 1, 2) to (2, 1, 0), so
      // the dots have faces on both sides.
      triangles.insert(triangles.end(), copy.rbegin(), copy.rend());
    }
  } else {
    platform::LogConsole::Instance().Error("DotFromPath on " + Name() + ": the spacing " + std::to_string(spacing_) +
                                           " is not positive; the guide stays empty");
  }
  // With a spacing that is not positive the lists are empty, so this step wipes the earlier dots.
  mesh->Clear();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUvs(std::move(uvs));
  mesh->SetNormals(std::move(normals));
  mesh->RecalculateBounds();
  GetMeshRenderer()->SetSharedMaterial(material_);
}

void DotFromPath::Awake() {
  platform::GameObject& object = GetGameObject();
  corbelin::EngineExtension::GetOrAddComponent<platform::PathCreator>(object);
  corbelin::EngineExtension::GetOrAddComponent<platform::MeshFilter>(object);
  corbelin::EngineExtension::GetOrAddComponent<platform::MeshRenderer>(object);
}

void DotFromPath::Update() {
  // The version is compared only when there is a dot mesh: without one UpdateMesh returns before
  // recording it, and the guide would be marked dirty again each frame. SetDotMesh marks it dirty
  // once a mesh arrives.
  if (dotMesh_ && builtCurveVersion_ != GetPathCreator()->GetBezierPath()->Version()) isDirty_ = true;
  if (!isDirty_) return;
  UpdateMesh();
  isDirty_ = false;
}

}  // namespace tintfold
