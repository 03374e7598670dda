/*
 * Turns the JSON of the configuration asset into shared mesh and material objects. from_json hands
 * each member that is present to ReadMesh or ReadMaterial, which build a new object per call, so
 * two materials with equal JSON stay separate objects.
 */
#include "tintfold/gameplay/game_global_configuration.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"
#include "tintfold/content/content_json.h"

namespace tintfold {
namespace {

std::shared_ptr<platform::Mesh> ReadMesh(const nlohmann::json& json) {
  auto mesh = std::make_shared<platform::Mesh>(json.value("name", std::string("Mesh")));
  std::vector<glm::vec3> vertices;
  // A missing array counts as empty, so a mesh without uvs or normals is still built.
  for (const auto& v : json.value("vertices", nlohmann::json::array())) vertices.push_back(content::ReadVec3(v));
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(json.value("triangles", std::vector<int>{}));
  std::vector<glm::vec2> uvs;
  for (const auto& uv : json.value("uvs", nlohmann::json::array())) uvs.push_back(content::ReadVec2(uv));
  mesh->SetUvs(std::move(uvs));
  std::vector<glm::vec3> normals;
  for (const auto& n : json.value("normals", nlohmann::json::array())) normals.push_back(content::ReadVec3(n));
  mesh->SetNormals(std::move(normals));
  // Comes after SetVertices because the bounds derive from the vertices.
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<platform::Material> ReadMaterial(const nlohmann::json& json) {
  platform::Color color = platform::Color::White();
  // Without "color" the material stays white.
  if (auto it = json.find("color"); it != json.end()) color = content::ReadColor(*it);
  return std::make_shared<platform::Material>(json.value("name", std::string("Material")), color);
}

}  // namespace

void from_json(const nlohmann::json& json, GameGlobalConfiguration& value) {
  if (!json.is_object()) throw platform::JsonError("GameGlobalConfiguration is not an object");
  // A missing or null member leaves the field as it was, so reading into a filled object keeps its
  // old mesh.
  if (auto it = json.find("DotMesh"); it != json.end() && !it->is_null()) value.DotMesh = ReadMesh(*it);
  if (auto it = json.find("DotMaterial"); it != json.end() && !it->is_null()) value.DotMaterial = ReadMaterial(*it);
  if (auto it = json.find("LineMaterial"); it != json.end() && !it->is_null()) value.LineMaterial = ReadMaterial(*it);
}

}  // namespace tintfold
