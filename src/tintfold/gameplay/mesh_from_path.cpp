/*
 * Turns a stretch of a curve into a flat stroke mesh. Setters only change values and raise flags;
 * Update then does the work in a fixed order, first GenerateCacheData, then UpdateMesh, which
 * reads the samples and never makes them itself. Changes to the curve are noticed by comparing its
 * version with the one last sampled. Code that needs the samples before the next Update has to
 * call GenerateCacheData itself.
 */
#include "tintfold/gameplay/mesh_from_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"

namespace tintfold {
namespace {

constexpr int kDiscVertices = 16;

// Offsets of a disc of radius `radius` in the x-y plane: the right unit
// vector turned by k * 22.5 degrees about the forward axis.
std::array<glm::vec3, kDiscVertices> DiscOffsets(float radius) {
  std::array<glm::vec3, kDiscVertices> offsets{};
  for (int k = 0; k < kDiscVertices; ++k) {
    const double angle = k * 22.5 * std::numbers::pi / 180.0;
    offsets[static_cast<std::size_t>(k)] =
        glm::vec3(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0F) * radius;
  }
  return offsets;
}

// A fan from offset 0 over offsets 1..15, in both windings: 28 triangles.
const std::vector<int>& DiscFan() {
  static const std::vector<int> fan = [] {
    std::vector<int> indices;
    // The last triangle uses offsets 0, 14 and 15. That closes the 16-sided disc, since its
    // remaining edge, 15 to 0, already belongs to that triangle; 14 triangles in two windings make
    // the 28.
    for (int k = 0; k <= 13; ++k) {
      indices.insert(indices.end(), {0, k + 2, k + 1});
      indices.insert(indices.end(), {0, k + 1, k + 2});
    }
    return indices;
  }();
  return fan;
}

}  // namespace

// The flags are not copied and start out true, so the copy samples its own curve and builds its
// own mesh.
MeshFromPath::MeshFromPath(const MeshFromPath& other)
    : Cloneable<MeshFromPath>(other),
      percent_(other.percent_),
      delta_(other.delta_),
      width_(other.width_),
      material_(other.material_),
      roundedCap_(other.roundedCap_),
      smoothRounded_(other.smoothRounded_),
      lowLimit_(other.lowLimit_),
      highLimit_(other.highLimit_) {}

// [SECTION] Settings

void MeshFromPath::SetPercent(float value) {
  percent_ = std::clamp(value, 0.0F, 1.0F);
  // Samples do not depend on the percent, so tracing rebuilds only the mesh and leaves the cache
  // alone. The same holds for width, material and caps.
  isDirty_ = true;
}

void MeshFromPath::SetDelta(float value) {
  // A step of 0 passes the clamp; GenerateCacheData is what deals with it.
  delta_ = std::clamp(value, 0.0F, 0.1F);
  isDirty_ = true;
  isCacheDirty_ = true;
}

void MeshFromPath::SetWidth(float value) {
  width_ = std::max(0.0F, value);
  isDirty_ = true;
}

void MeshFromPath::SetMaterial(std::shared_ptr<platform::Material> material) {
  material_ = std::move(material);
  // The renderer gets the material at the end of UpdateMesh, so even a change of material alone
  // needs a rebuild.
  isDirty_ = true;
}

void MeshFromPath::SetRoundedCap(bool value) {
  roundedCap_ = value;
  isDirty_ = true;
}

void MeshFromPath::SetSmoothRounded(bool value) {
  smoothRounded_ = value;
  isDirty_ = true;
}

void MeshFromPath::SetLowLimit(float value) {
  lowLimit_ = std::clamp(value, 0.0F, 1.0F);
  isDirty_ = true;
  isCacheDirty_ = true;
}

void MeshFromPath::SetHighLimit(float value) {
  highLimit_ = std::clamp(value, 0.0F, 1.0F);
  isDirty_ = true;
  isCacheDirty_ = true;
}

float MeshFromPath::CurveLength() const { return GetPathCreator()->Path().Length(); }

float MeshFromPath::LimitedLength() const { return CurveLength() * (highLimit_ - lowLimit_); }

// [SECTION] Components

platform::MeshFilter* MeshFromPath::GetMeshFilter() const { return EngineUtils::GOS(*this, meshFilter_); }
platform::MeshRenderer* MeshFromPath::GetMeshRenderer() const { return EngineUtils::GOS(*this, meshRenderer_); }
platform::PathCreator* MeshFromPath::GetPathCreator() const { return EngineUtils::GOS(*this, pathCreator_); }

// [SECTION] Curve look-ups

glm::vec3 MeshFromPath::GetPoint(float dst) const {
  const platform::VertexPath& path = GetPathCreator()->Path();
  return path.GetPointAtDistance(dst, path.IsClosedLoop() ? platform::EndOfPathInstruction::Loop
                                                          : platform::EndOfPathInstruction::Stop);
}

glm::vec3 MeshFromPath::GetDirection(float dst) const {
  const platform::VertexPath& path = GetPathCreator()->Path();
  return path.GetDirectionAtDistance(dst, path.IsClosedLoop() ? platform::EndOfPathInstruction::Loop
                                                              : platform::EndOfPathInstruction::Stop);
}

glm::vec3 MeshFromPath::GetPointAtPercent(std::optional<float> p) const {
  const float t = p.value_or(percent_);
  // Blends between the two limits: for a curve 10 long with limits 0.2 and 0.8, p = 0.5 gives 10 *
  // (0.1 + 0.4) = 5. A given p is not clamped here.
  return GetPoint(CurveLength() * (lowLimit_ * (1.0F - t) + t * highLimit_));
}

float MeshFromPath::RemainingDistance() const { return LimitedLength() * (1.0F - percent_); }

// [SECTION] Building

void MeshFromPath::GenerateCacheData() {
  cachedPoints_.clear();
  // Recorded before the early return below; otherwise Update would see a changed curve each frame
  // and log the error again each time.
  cachedCurveVersion_ = GetPathCreator()->GetBezierPath()->Version();
  // Written as a negation so that NaN is caught along with 0.
  if (!(delta_ > 0.0F)) {
    platform::LogConsole::Instance().Error("MeshFromPath on " + Name() + ": the sampling step " +
                                           std::to_string(delta_) + " is not positive; the stroke stays empty");
    return;
  }
  const float length = CurveLength();
  const float end = highLimit_ * length;
  // The end is left out: a stretch of 0.25 with a step of 0.1 gives samples at 0, 0.1 and 0.2. The
  // last sample can thus lie up to one step short of the high limit, and a low limit at or above
  // the high one gives no samples.
  for (float a = lowLimit_ * length; a < end; a += delta_) cachedPoints_.push_back({GetPoint(a), GetDirection(a)});
}

void MeshFromPath::UpdateMesh() {
  platform::MeshFilter* filter = GetMeshFilter();
  std::shared_ptr<platform::Mesh> mesh = filter->SharedMesh();
  // There is no mesh on the first build, nor after OnDisable has dropped it.
  if (!mesh) {
    mesh = std::make_shared<platform::Mesh>(Name() + " stroke");
    filter->SetSharedMesh(mesh);
  }
  const float curveLength = CurveLength();
  const float limited = curveLength * (highLimit_ - lowLimit_);
  // With 1 unit of stretch, 0.25 percent_ and a step of 0.1 this is 2.5, so samples 0, 1 and 2 are
  // drawn. A step of 0 gives no usable number here, but the cache is then empty and its size ends
  // the loop.
  const float covered = limited * percent_ / delta_;  // samples covered, as a real number

  std::vector<glm::vec3> capPoints;
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  if (roundedCap_) {
    capPoints.push_back(GetPoint(lowLimit_ * curveLength));
    // The end cap sits at the exact length reached, not at a sample, so the tip moves smoothly
    // between samples.
    capPoints.push_back(GetPoint(lowLimit_ * curveLength + limited * percent_));
  }
  for (std::size_t i = 0; static_cast<float>(i) < covered && i < cachedPoints_.size(); ++i) {
    const auto& [p, d] = cachedPoints_[i];
    const float w = width_;
    if (smoothRounded_) capPoints.push_back(p);
    // (-d.y, d.x) is the direction turned a quarter left. Each sample adds a left and a right
    // vertex, width_ away from the curve, so the stroke is twice width_ across: direction (1, 0)
    // and width 0.05 give y + 0.05 and y - 0.05.
    vertices.emplace_back(p.x - d.y * w, p.y + d.x * w, p.z);
    vertices.emplace_back(p.x + d.y * w, p.y - d.x * w, p.z);
    if (i > 0) {
      const int c = static_cast<int>(vertices.size());
      // Joins this pair to the previous one by counting back from the end of the list; for c = 4
      // the quad is 0, 1, 2 and 2, 1, 3, then both reversed. This works only while the list holds
      // nothing but pairs, which is why the discs wait until after the loop.
      triangles.insert(triangles.end(), {c - 4, c - 3, c - 2, c - 2, c - 3, c - 1, c - 2, c - 3, c - 4, c - 1, c - 3,
                                         c - 2});
    }
  }
  // At percent 0 the caps are dropped, or an untouched stroke would show as a dot at its start.
  if (!capPoints.empty() && percent_ > 0.0F) {
    const auto offsets = DiscOffsets(width_);
    for (const glm::vec3& q : capPoints) {
      const int base = static_cast<int>(vertices.size());
      for (const glm::vec3& offset : offsets) vertices.push_back(q + offset);
      for (int index : DiscFan()) triangles.push_back(base + index);
    }
  }
  // Cleared before refilling, as a shrinking stroke has fewer vertices than the old triangles
  // refer to.
  mesh->Clear();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  GetMeshRenderer()->SetSharedMaterial(material_);
}

void MeshFromPath::OnValidate() {
  isCacheDirty_ = true;
  isDirty_ = true;
}

// [SECTION] Engine hooks

void MeshFromPath::Awake() {
  platform::GameObject& object = GetGameObject();
  corbelin::EngineExtension::GetOrAddComponent<platform::PathCreator>(object);
  corbelin::EngineExtension::GetOrAddComponent<platform::MeshFilter>(object);
  corbelin::EngineExtension::GetOrAddComponent<platform::MeshRenderer>(object);
  // Needs the PathCreator ensured above. Sampling already here lets other components read
  // CachedPoints before the first Update; the mesh itself still waits for Update.
  GenerateCacheData();
  isCacheDirty_ = false;
}

void MeshFromPath::Update() {
  // Checked first, because both flags it raises are handled further down in the same frame.
  if (cachedCurveVersion_ != GetPathCreator()->GetBezierPath()->Version()) {
    isCacheDirty_ = true;
    isDirty_ = true;
  }
  if (isCacheDirty_) {
    GenerateCacheData();
    isCacheDirty_ = false;
  }
  if (isDirty_) {
    UpdateMesh();
    isDirty_ = false;
  }
}

void MeshFromPath::OnDisable() {
  // The stroke gets a new mesh from UpdateMesh the next time it is marked dirty and updated.
  if (platform::MeshFilter* filter = GetMeshFilter()) filter->SetSharedMesh(nullptr);
}

}  // namespace tintfold
