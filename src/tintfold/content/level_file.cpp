/*
 * Loads level and gallery descriptions in two steps: a resource file is parsed to JSON, then the
 * part list is walked and each member is copied into a plain struct or given its default. An
 * absent file comes back as an empty optional, while text that does not parse becomes a
 * runtime_error carrying the path. The folder listings work apart from this: they look at file
 * names and never open the files.
 */
#include "tintfold/content/level_file.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/paths/vertex_path.h"
#include "platform/resources/resources.h"
#include "tintfold/content/content_json.h"
#include "tintfold/gameplay/painting_region.h"

namespace tintfold::content {
namespace {

// The error_code overloads keep a missing or unreadable folder from throwing: the loop ends and
// the files found so far, perhaps none, are returned.
std::vector<std::filesystem::path> FilesIn(const char* folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(platform::Resources::Root() / folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<nlohmann::json> ReadJsonResource(const std::string& path) {
  std::optional<std::string> text = platform::Resources::ReadText(path);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path + " is no JSON: " + e.what());
  }
}

std::vector<ExtraDescription> ReadExtras(const nlohmann::json& part, const char* member) {
  std::vector<ExtraDescription> extras;
  for (const auto& extra : part.value(member, nlohmann::json::array())) {
    ExtraDescription description;
    // An extra without a name is called after its list, for example "extraLine".
    description.name = extra.value("name", std::string(member));
    description.outline = ReadPath(extra.at("outline"));
    if (auto it = extra.find("color"); it != extra.end()) description.color = ReadColor(*it);
    extras.push_back(std::move(description));
  }
  return extras;
}

// Runs `read` and rethrows JSON type and lookup errors with `what` in front, so the message tells
// which level or picture was being read.
template <class F>
auto Guarded(const std::string& what, F&& read) {
  try {
    return read();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(what + ": " + e.what());
  }
}

}  // namespace

platform::BezierPath ReadPath(const nlohmann::json& json) {
  std::vector<glm::vec3> anchors;
  for (const auto& anchor : json.at("anchors")) anchors.push_back(ReadVec3(anchor));
  // One anchor spans no segment, so a shorter list is refused before the curve is built.
  if (anchors.size() < 2) throw std::runtime_error("a path needs at least two anchors");
  return platform::BezierPath(std::move(anchors), json.value("closed", false), platform::PathSpace::Xy,
                              json.value("autoControlLength", platform::BezierPath::kDefaultAutoControlLength));
}

LevelDescription ReadLevel(const std::string& name, const nlohmann::json& json) {
  return Guarded("level " + name, [&] {
    LevelDescription level;
    level.name = name;
    for (const auto& part : json.at("parts")) {
      LevelPartDescription description;
      description.name = part.value("name", std::string("Part"));
      // Like "parts", the path is required: at() throws when it is absent, whereas the value()
      // members below fall back to defaults.
      description.path = ReadPath(part.at("path"));
      description.paint = part.value("paint", true);
      description.width = part.value("width", 0.05F);
      for (const auto& color : part.value("colors", nlohmann::json::array())) description.colors.push_back(ReadColor(color));
      for (const auto& hole : part.value("holes", nlohmann::json::array())) description.holes.push_back(ReadPath(hole));
      description.extraLine = ReadExtras(part, "extraLine");
      description.extraPaint = ReadExtras(part, "extraPaint");
      level.parts.push_back(std::move(description));
    }
    return level;
  });
}

GalleryDescription ReadGallery(int id, const nlohmann::json& json) {
  return Guarded("gallery picture " + std::to_string(id), [&] {
    GalleryDescription gallery;
    gallery.id = id;
    for (const auto& part : json.at("parts")) {
      GalleryPartDescription description;
      description.name = part.value("name", std::string("Part"));
      description.outline = ReadPath(part.at("outline"));
      if (auto it = part.find("color"); it != part.end()) description.color = ReadColor(*it);
      // A missing radius is 50 and a negative one is raised to 0, so -10 reads as 0.
      description.paintingPointRadius = std::max(0.0F, part.value("paintingPointRadius", 50.0F));
      for (const auto& point : part.value("requiredPoints", nlohmann::json::array())) {
        description.requiredPoints.push_back(ReadVec2(point));
      }
      gallery.parts.push_back(std::move(description));
    }
    return gallery;
  });
}

std::optional<LevelDescription> LoadLevelFile(const std::string& prefabName) {
  const std::string path = std::string(kLevelFolder) + "/" + prefabName + ".json";
  std::optional<nlohmann::json> json = ReadJsonResource(path);
  if (!json) return std::nullopt;
  return ReadLevel(prefabName, *json);
}

std::optional<GalleryDescription> LoadGalleryFile(int id) {
  const std::string path = std::string(kGalleryFolder) + "/Gallery_" + std::to_string(id) + ".json";
  std::optional<nlohmann::json> json = ReadJsonResource(path);
  if (!json) return std::nullopt;
  return ReadGallery(id, *json);
}

std::vector<std::string> ShippedLevelNames() {
  std::vector<std::string> names;
  for (const auto& file : FilesIn(kLevelFolder)) names.push_back(file.stem().string());
  return names;
}

std::vector<int> ShippedGalleryIds() {
  // regex_match has to cover the whole stem: "Gallery_12" gives 12, while "Gallery_12b" is passed
  // over.
  static const std::regex pattern(R"(Gallery_(\d+))");
  std::vector<int> ids;
  for (const auto& file : FilesIn(kGalleryFolder)) {
    std::smatch match;
    const std::string stem = file.stem().string();
    if (std::regex_match(stem, match, pattern)) ids.push_back(std::stoi(match[1].str()));
  }
  // The files arrive in text order, where Gallery_10 precedes Gallery_2, so the ids are sorted
  // again as numbers.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Building the VertexPath flattens the curve; OutlineOf then takes the points from that temporary.
std::vector<glm::vec2> Outline2D(const platform::BezierPath& path) { return OutlineOf(platform::VertexPath(path)); }

}  // namespace tintfold::content
