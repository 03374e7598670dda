#pragma once
// A BezierPath flattened into a polyline: the vertices, their distances
// along the path and the look-ups by distance and by percent (time) that the
// strokes, guides and regions use.
//
// Flattening splits each segment in halves until a piece lies within
// `maxError` of its chord and is at most `maxSpacing` long, so straight
// segments keep their two anchors only and curves get as many vertices as
// they need. A closed path does not repeat its first vertex at the end; its
// closing edge (last vertex back to the first) counts in the length.
//
// Look-ups take a distance (or a percent of the length) and an instruction
// for what lies beyond the ends: Loop wraps around, Reverse comes back
// (ping-pong), Stop stays at the end. Directions are the unit directions of
// the polyline edge under the distance; normals are those turned a quarter
// left in the x-y plane. Plain value.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/paths/bezier_path.h"

namespace platform {

enum class EndOfPathInstruction { Loop, Reverse, Stop };

class VertexPath {
 public:
  static constexpr float kDefaultMaxError = 0.002F;
  static constexpr float kDefaultMaxSpacing = 0.25F;

  VertexPath() = default;
  explicit VertexPath(const BezierPath& path, float maxError = kDefaultMaxError,
                      float maxSpacing = kDefaultMaxSpacing);

  bool IsClosedLoop() const { return isClosedLoop_; }
  float Length() const { return length_; }
  int NumPoints() const { return static_cast<int>(vertices_.size()); }
  const glm::vec3& GetPoint(int i) const { return vertices_.at(static_cast<std::size_t>(i)); }
  const std::vector<glm::vec3>& Vertices() const { return vertices_; }
  // Distance along the path at each vertex (0 at the first).
  const std::vector<float>& CumulativeLengths() const { return cumulative_; }
  // The version of the BezierPath this was made from.
  std::uint64_t SourceVersion() const { return sourceVersion_; }

  glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::vec3 GetNormalAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Percent forms: time t in 0..1 is the distance t * Length().
  glm::vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::vec3 GetDirectionAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::vec3 GetNormalAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

 private:
  // The distance `distance` brought inside 0..Length() by the instruction.
  float Resolve(float distance, EndOfPathInstruction end) const;
  // The edge under a resolved distance: index of its first vertex and the
  // fraction along it.
  void Locate(float distance, int& edge, float& fraction) const;
  const glm::vec3& Vertex(int i) const { return vertices_[static_cast<std::size_t>(i) % vertices_.size()]; }
  int EdgeCount() const;

  std::vector<glm::vec3> vertices_;
  std::vector<float> cumulative_;
  float length_ = 0.0F;
  bool isClosedLoop_ = false;
  std::uint64_t sourceVersion_ = 0;
};

}  // namespace platform
