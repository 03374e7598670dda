/*
 * Turns the JSON of the cut-scene files into plain descriptions. The two load functions build a
 * path, fetch the text, parse it and hand the document to ReadCutScene or ReadAdoption, which
 * share the readers for characters and timelines. A file that is not there comes back as an empty
 * optional, while broken JSON or a missing required field throws with the path in the message.
 * Fields fetched with at() are required; those fetched with value() or find() are optional and
 * fall back to a default.
 */
#include "pellucor/main/gameplay/cut_scene/content/cut_scene_file.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/converter/enum_names.h"
#include "platform/resources/resources.h"

namespace pellucor::content {

namespace {

// Relative to the resource root: the loaders pass it inside a resource path, and the listing joins
// it to Root() itself.
constexpr const char* kFolder = "CutScenes";

// LevelPath(3) gives "CutScenes/Level_3.json". ShippedCutSceneNumbers looks for the same prefix
// and extension, so the two must change together.
std::string LevelPath(int number) { return std::string(kFolder) + "/Level_" + std::to_string(number) + ".json"; }

// Missing trailing components become 0 and extra ones are ignored: [1, 2] reads as (1, 2, 0). An
// element that is not a number throws.
glm::vec3 ReadVec3(const nlohmann::json& json) {
  const auto at = [&](std::size_t i) { return i < json.size() ? json.at(i).get<float>() : 0.0F; };
  return {at(0), at(1), at(2)};
}

// The lines keep the order they have in the file; nothing sorts them by time. Marker ids are built
// from a line's index, so that order matters to the builders.
TimelineDescription ReadTimeline(const nlohmann::json& json) {
  TimelineDescription timeline;
  timeline.duration = json.at("duration").get<double>();
  timeline.loops = json.value("loops", false);
  // Kept as an optional so that a choice at 0 seconds differs from no choice at all. An explicit
  // null counts as present and throws, since it is not a number.
  if (auto it = json.find("choiceAt"); it != json.end()) timeline.choiceAt = it->get<double>();
  for (const auto& line : json.value("lines", nlohmann::json::array())) {
    DialogLineDescription described;
    described.time = line.at("time").get<double>();
    described.key = line.at("key").get<std::string>();
    described.speaker = line.value("speaker", std::string());
    described.mainName = line.value("mainName", false);
    described.pausePerLetter = line.value("pausePerLetter", 0.1F);
    if (auto id = line.find("characterId"); id != line.end()) described.characterId = id->get<std::string>();
    timeline.lines.push_back(std::move(described));
  }
  return timeline;
}

// Matches the exact, case-sensitive enum name: "Hybrid" fails against Good and Bad, then matches,
// while "hybrid" throws. A new CutSceneOption has to be added to this list before a file can use
// it.
CutSceneOption ReadOption(const std::string& name) {
  for (CutSceneOption option : {CutSceneOption::Good, CutSceneOption::Bad, CutSceneOption::Hybrid}) {
    if (corbelin::blueprint::EnumName(option) == name) return option;
  }
  throw std::runtime_error("unknown option \"" + name + "\"");
}

// Calls itself for the sub-branches, so the nesting is as deep as the file makes it and ends at
// branches without a "branches" entry. Errors carry no file name here; the Reading call around the
// whole document adds it once.
BranchDescription ReadBranch(const nlohmann::json& json) {
  BranchDescription branch;
  branch.config.option = ReadOption(json.at("option").get<std::string>());
  branch.config.optionDetail = json.value("optionDetail", std::string());
  branch.config.watchAds = json.value("watchAds", false);
  branch.timeline = ReadTimeline(json.at("timeline"));
  if (auto loop = json.find("loop"); loop != json.end()) branch.loop = ReadTimeline(*loop);
  for (const auto& sub : json.value("branches", nlohmann::json::array())) branch.branches.push_back(ReadBranch(sub));
  return branch;
}

std::vector<CharacterDescription> ReadCharacters(const nlohmann::json& json) {
  std::vector<CharacterDescription> characters;
  for (const auto& entry : json.value("characters", nlohmann::json::array())) {
    CharacterDescription character;
    character.name = entry.at("name").get<std::string>();
    character.sprite = entry.value("sprite", std::string());
    character.family = entry.value("family", std::vector<std::string>{});
    character.adoption = entry.value("adoption", false);
    if (auto position = entry.find("position"); position != entry.end()) character.position = ReadVec3(*position);
    if (auto bubble = entry.find("bubble"); bubble != entry.end()) character.bubble = ReadVec3(*bubble);
    characters.push_back(std::move(character));
  }
  return characters;
}

// Runs one reading step and rethrows any standard exception, including those of the JSON library,
// as a runtime_error prefixed with the file. Callers therefore have a single type to catch, and
// the original type is lost.
template <class F>
auto Reading(const std::string& file, F read) {
  try {
    return read();
  } catch (const std::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}

// Only an absent text gives nullopt. A file that exists but is empty still goes to the parser,
// which rejects it, so it ends as an error and not as "no such file".
std::optional<nlohmann::json> ReadJsonResource(const std::string& path) {
  std::optional<std::string> text = platform::Resources::ReadText(path);
  if (!text) return std::nullopt;
  return Reading(path, [&] { return nlohmann::json::parse(*text); });
}

}  // namespace

CutSceneDescription ReadCutScene(const std::string& file, const nlohmann::json& json) {
  return Reading(file, [&] {
    CutSceneDescription scene;
    scene.number = json.at("number").get<int>();
    scene.place = json.value("place", std::string());
    scene.backdrop = json.value("backdrop", std::string());
    scene.characters = ReadCharacters(json);
    scene.start = ReadTimeline(json.at("start"));
    scene.loop = ReadTimeline(json.at("loop"));
    // Set after reading, so the scene's loop repeats even when the file leaves "loops" out or sets
    // it to false.
    scene.loop.loops = true;
    for (const auto& branch : json.value("branches", nlohmann::json::array())) {
      scene.branches.push_back(ReadBranch(branch));
    }
    return scene;
  });
}

AdoptionDescription ReadAdoption(const std::string& file, const nlohmann::json& json) {
  return Reading(file, [&] {
    AdoptionDescription adoption;
    adoption.characters = ReadCharacters(json);
    for (const auto& [slot, timeline] : json.at("directors").items()) adoption.directors[slot] = ReadTimeline(timeline);
    // Needs a name of its own: items() only refers to the object it walks, and a temporary
    // returned by value() could be gone before the loop body runs.
    const nlohmann::json backdrops = json.value("backdrops", nlohmann::json::object());
    for (const auto& [group, picture] : backdrops.items()) adoption.backdrops[group] = picture.get<std::string>();
    return adoption;
  });
}

std::optional<CutSceneDescription> LoadCutSceneFile(int number) {
  const std::string path = LevelPath(number);
  std::optional<nlohmann::json> json = ReadJsonResource(path);
  if (!json) return std::nullopt;
  return ReadCutScene(path, *json);
}

std::optional<AdoptionDescription> LoadAdoptionFile() {
  const std::string path = std::string(kFolder) + "/Adoption.json";
  std::optional<nlohmann::json> json = ReadJsonResource(path);
  if (!json) return std::nullopt;
  return ReadAdoption(path, *json);
}

std::vector<int> ShippedCutSceneNumbers() {
  std::vector<int> numbers;
  std::error_code error;
  const std::string prefix = "Level_";
  // The error_code forms do not throw for a missing or unreadable folder; the loop ends and the
  // numbers found so far, perhaps none, are returned.
  for (std::filesystem::directory_iterator it(platform::Resources::Root() / kFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    const std::string stem = path.stem().string();
    if (path.extension() != ".json" || stem.rfind(prefix, 0) != 0) continue;
    try {
      // "Level_12.json" has the stem "Level_12", which leaves "12" and adds 12. With
      // "Level_intro.json" stoi throws and the file is passed over.
      numbers.push_back(std::stoi(stem.substr(prefix.size())));
    } catch (const std::exception&) {
      // Not a level file.
    }
  }
  // Directory order is unspecified. Sorting the numbers, not the names, puts 2 before 10.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace pellucor::content
