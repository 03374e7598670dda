#pragma once
// The data files of the story's cut scenes, read into plain descriptions
// that the asset builders turn into cut-scene objects.
//
// A level file ("CutScenes/Level_<number>.json"):
//   {"number": 3, "place": "the kitchen", "backdrop": "<picture behind the scene>",
//    "characters": [{"name": "cat", "sprite": "skin_default", "position": [x, y, z],
//                    "bubble": [x, y, z]},
//                   {"name": "owner", "family": ["<sprite of family 1>", "<of family 2>"],
//                    "adoption": false, "position": [...]}],
//    "start": <timeline> (with "choiceAt": seconds, where the choice opens),
//    "loop": <timeline>,
//    "branches": [<branch>, ...]}
//   <timeline> = {"duration": seconds, "loops": false,
//                 "lines": [{"time", "key", "speaker", "mainName", "pausePerLetter",
//                            "characterId" (optional)}]}
//   <branch>   = {"option": "Good" | "Bad" | "Hybrid", "optionDetail": "<key>",
//                 "watchAds": false, "timeline": <timeline>,
//                 "loop": <timeline> (optional, with sub-branches), "branches": [<branch>...]}
// A line's "key" is an entry of the string table "Data"; its text is the
// line shown (a key without an entry shows the key itself). "speaker" is
// the character the bubble is placed over: at its "bubble" point (from the
// character's position; the position itself without one). "backdrop" and
// "bubble" are optional.
//
// The adoption's file ("CutScenes/Adoption.json"): the same characters,
// {"directors": {"<slot of AdoptCatManager>": <timeline>, ...}} and,
// optionally, {"backdrops": {"IntroGame" | "OutDoorScene" | "InDoorScene":
// "<picture>"}}.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "pellucor/main/gameplay/cut_scene/cut_scene_config.h"

namespace pellucor::content {

struct DialogLineDescription {
  double time = 0;
  std::string key;
  std::string speaker;
  bool mainName = false;
  float pausePerLetter = 0.1F;
  std::optional<std::string> characterId;  // shown in place of "{}" when set
};

struct TimelineDescription {
  double duration = 0;
  bool loops = false;
  std::vector<DialogLineDescription> lines;
  std::optional<double> choiceAt;
};

struct BranchDescription {
  CutSceneConfig config;
  TimelineDescription timeline;
  std::optional<TimelineDescription> loop;
  std::vector<BranchDescription> branches;
};

struct CharacterDescription {
  std::string name;
  std::string sprite;                  // a plain character
  std::vector<std::string> family;     // or one sprite per family (1, 2)
  bool adoption = false;               // the family chosen during adoption
  glm::vec3 position{0.0F};
  glm::vec3 bubble{0.0F};              // where its words show, from its position
};

struct CutSceneDescription {
  int number = 0;
  std::string place;
  std::string backdrop;  // none when empty
  std::vector<CharacterDescription> characters;
  TimelineDescription start;
  TimelineDescription loop;
  std::vector<BranchDescription> branches;
};

struct AdoptionDescription {
  std::vector<CharacterDescription> characters;
  std::map<std::string, TimelineDescription> directors;
  std::map<std::string, std::string> backdrops;  // by the group of the adoption they are behind
};

// Each throws std::runtime_error naming the file and the problem when the
// JSON does not have the shape above.
CutSceneDescription ReadCutScene(const std::string& file, const nlohmann::json& json);
AdoptionDescription ReadAdoption(const std::string& file, const nlohmann::json& json);

// The shipped file; none when there is no such file.
std::optional<CutSceneDescription> LoadCutSceneFile(int number);
std::optional<AdoptionDescription> LoadAdoptionFile();
// The cut-scene numbers of the shipped level files, sorted.
std::vector<int> ShippedCutSceneNumbers();

}  // namespace pellucor::content
