#pragma once
// The data files of the coloring content, read into plain descriptions that
// the asset builders (and tools) turn into objects.
//
// A level file ("Mirravel/Levels/<PrefabName>.json"):
//   {"parts": [{"name": "Roof",
//               "path": {"anchors": [[x, y], ...], "closed": true,
//                        "autoControlLength": 0.3},
//               "paint": true,            // default true
//               "width": 0.05,            // half the stroke width
//               "colors": [[r, g, b, a], ...],   // default red, green, blue
//               "holes": [<path>, ...],
//               "extraLine": [<extra>, ...], "extraPaint": [<extra>, ...]}]}
//   <extra> = {"name", "outline": <path>, "color": [r, g, b, a]}
// Parts are traced in file order; coordinates are the level's own (parts
// sit at the level root's origin).
//
// A gallery file ("Mirravel/Gallery/Gallery_<id>.json"):
//   {"parts": [{"name", "outline": <path>, "color": [r, g, b, a],
//               "paintingPointRadius": 50,
//               "requiredPoints": [[x, y], ...]}]}   // in the picture's coordinates

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/color.h"
#include "platform/paths/bezier_path.h"

namespace tintfold::content {

inline constexpr const char* kLevelFolder = "Mirravel/Levels";
inline constexpr const char* kGalleryFolder = "Mirravel/Gallery";

struct ExtraDescription {
  std::string name;
  platform::BezierPath outline;
  platform::Color color = platform::Color::White();
};

struct LevelPartDescription {
  std::string name;
  platform::BezierPath path;
  bool paint = true;
  float width = 0.05F;
  std::vector<platform::Color> colors;  // empty: the part's default palette
  std::vector<platform::BezierPath> holes;
  std::vector<ExtraDescription> extraLine;
  std::vector<ExtraDescription> extraPaint;
};

struct LevelDescription {
  std::string name;
  std::vector<LevelPartDescription> parts;
};

struct GalleryPartDescription {
  std::string name;
  platform::BezierPath outline;
  platform::Color color = platform::Color::White();
  float paintingPointRadius = 50.0F;
  std::vector<glm::vec2> requiredPoints;
};

struct GalleryDescription {
  int id = 0;
  std::vector<GalleryPartDescription> parts;
};

// Each throws std::runtime_error naming the file and the problem when the
// JSON does not have the shape above.
platform::BezierPath ReadPath(const nlohmann::json& json);
LevelDescription ReadLevel(const std::string& name, const nlohmann::json& json);
GalleryDescription ReadGallery(int id, const nlohmann::json& json);

// The level (gallery picture) file of that name (id) in the resources;
// none when there is no such file; throws as above when it does not read.
std::optional<LevelDescription> LoadLevelFile(const std::string& prefabName);
std::optional<GalleryDescription> LoadGalleryFile(int id);

// The names of the level files and the ids of the gallery files shipped,
// sorted.
std::vector<std::string> ShippedLevelNames();
std::vector<int> ShippedGalleryIds();

// The vertices of a path's flattened form, in the x-y plane.
std::vector<glm::vec2> Outline2D(const platform::BezierPath& path);

}  // namespace tintfold::content
