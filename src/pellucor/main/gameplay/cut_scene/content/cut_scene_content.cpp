/*
 * Builds the object trees of the cut scenes, the adoption, the dialog bubble and the confetti, and
 * registers a builder for each under its asset key. A scene's builder loads its description, makes
 * the characters and then the timelines, because a dialog line needs the bubble point of its
 * speaker. Each timeline object gets a player, one receiver per dialog line and a director that
 * drives the player. The view or manager on the root keeps references to these directors, and they
 * stay inactive until one is played.
 */
#include "pellucor/main/gameplay/cut_scene/content/cut_scene_content.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_installer.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_manager.h"
#include "pellucor/main/gameplay/cut_scene/characters/character.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "pellucor/main/gameplay/cut_scene/directors/cutscene_director.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_view.h"
#include "pellucor/main/gameplay/cut_scene/timeline/timeline_signals.h"
#include "pellucor/main/systems/dialog/dialog_animator.h"
#include "pellucor/main/systems/dialog/dialog_system.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/log_console.h"
#include "platform/localization/localization.h"
#include "platform/particles/particle_system.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/timeline/marker.h"
#include "platform/timeline/playable_director.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor::content {

namespace {

namespace vt = corbelin::view_template;

using Speakers = std::map<std::string, platform::Transform*>;

// The height of the world the main camera shows (twice its orthographic
// size): a backdrop is scaled to it.
constexpr float kViewHeight = 10.0F;
// Backdrops lie behind everything of a scene.
constexpr float kBackdropDepth = 1.0F;
constexpr int kBackdropSortingOrder = -100;

// The text of a string-table key in the selected language; the key itself
// without a table or an entry.
std::string LineText(const std::string& key) {
  // Runs while the content is built, so a line keeps the language that was selected at that
  // moment.
  const std::shared_ptr<const platform::StringTable> table =
      platform::Localization::GetTable(std::string(LocalizationSystem::GameDataStringTable));
  const std::optional<platform::Locale> locale = platform::Localization::SelectedLocale();
  if (table && locale) {
    if (std::optional<std::string> text = table->GetEntry(locale->Code, key)) return *text;
  }
  return key;
}

platform::GameObject& CutSceneChild(platform::GameObject& parent, const std::string& name) {
  platform::GameObject& child = platform::GameObject::CreateTemplate(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// The shipped picture of that name, else a placeholder of that name.
std::shared_ptr<const platform::Sprite> NamedSprite(const std::string& name) { return vt::PlainSprite(name); }

platform::GameObject& SpriteObject(platform::GameObject& parent, const std::string& name, const std::string& sprite) {
  platform::GameObject& object = CutSceneChild(parent, name);
  object.AddComponent<platform::SpriteRenderer>().SetSprite(NamedSprite(sprite));
  return object;
}

// The picture `backdrop` behind what `parent` shows, filling the view.
void BuildBackdrop(platform::GameObject& parent, const std::string& backdrop) {
  // A scene without a backdrop name gets no backdrop object at all.
  if (backdrop.empty()) return;
  platform::GameObject& object = SpriteObject(parent, "Backdrop", backdrop);
  auto* renderer = object.GetComponent<platform::SpriteRenderer>();
  renderer->SetSortingOrder(kBackdropSortingOrder);
  const float height = renderer->GetSprite() ? renderer->GetSprite()->LocalBounds().size.y : 0.0F;
  // Only the height sets the scale, and both axes share it to keep the proportions: a sprite 5
  // units high gets 10 / 5 = 2. Without a sprite, or with a height of zero, the scale stays 1 and
  // nothing is divided by zero.
  const float scale = height > 0.0F ? kViewHeight / height : 1.0F;
  object.GetTransform().SetLocalScale({scale, scale, 1.0F});
  object.GetTransform().SetLocalPosition({0.0F, 0.0F, kBackdropDepth});
}

// The characters of a scene under `parent`, by name: each speaker's words
// show at its bubble point.
Speakers BuildCharacters(platform::GameObject& parent, const std::vector<CharacterDescription>& characters) {
  Speakers speakers;
  platform::GameObject& group = CutSceneChild(parent, "Characters");
  for (const CharacterDescription& described : characters) {
    platform::GameObject* object = nullptr;
    // Without family versions the character is one plain sprite. With them the object itself has
    // no sprite, and its children carry the versions.
    if (described.family.empty()) {
      object = &SpriteObject(group, described.name, described.sprite);
    } else {
      object = &CutSceneChild(group, described.name);
      auto& character = object->AddComponent<Character>();
      // Character has two slots, so further entries are ignored. Entry 0 becomes Family1 in
      // character1, shown for family Id 1; entry 1 becomes Family2 in character2. With a single
      // entry, Id 2 shows nothing.
      for (std::size_t i = 0; i < described.family.size() && i < 2; ++i) {
        platform::GameObject& version = SpriteObject(*object, "Family" + std::to_string(i + 1), described.family[i]);
        // Hidden at first; the component added below switches one version on once it knows the
        // family.
        version.SetActive(false);
        (i == 0 ? character.character1 : character.character2) = &version;
      }
      // During the adoption the family comes from the run-time data and may change while the scene
      // shows; otherwise it is that of the current saved cat.
      if (described.adoption) {
        object->AddComponent<AdoptCutSceneCharacter>().character = &character;
      } else {
        object->AddComponent<CutSceneCharacter>().character = &character;
      }
    }
    object->GetTransform().SetLocalPosition(described.position);
    platform::GameObject& bubble = CutSceneChild(*object, "BubblePoint");
    bubble.GetTransform().SetLocalPosition(described.bubble);
    // Dialog lines find their speaker by this name, so names must be unique within a scene: a
    // second character of the same name replaces the first one's bubble point.
    speakers[described.name] = &bubble.GetTransform();
  }
  return speakers;
}

// The timeline player and receivers of one timeline on `object`, which
// starts inactive (its director sets it up when it first plays).
void AddTimeline(platform::GameObject& object, const TimelineDescription& described, const Speakers& speakers) {
  auto asset = std::make_shared<platform::TimelineAsset>();
  asset->name = object.Name();
  asset->duration = described.duration;
  for (std::size_t i = 0; i < described.lines.size(); ++i) {
    const DialogLineDescription& line = described.lines[i];
    // The marker and its receiver share this id, which ties each line to its own receiver: the
    // first line gets line_0, the second line_1. The ids repeat from one timeline object to the
    // next.
    const std::string markerId = "line_" + std::to_string(i);
    asset->markers.push_back(std::make_shared<platform::NotificationMarker>(line.time, markerId));
    auto& receiver = object.AddComponent<DialogTimelineSignal>();
    receiver.markerId = markerId;
    receiver.dialogData.message = LineText(line.key);
    receiver.dialogData.pausePerLetter = line.pausePerLetter;
    // A line whose speaker is not among the characters keeps the default dialogHolder.
    if (const auto it = speakers.find(line.speaker); it != speakers.end()) receiver.dialogData.dialogHolder = it->second;
    receiver.dialogData.showMainCharacterName = line.mainName;
    // The name is shown exactly when the line has a character id.
    receiver.dialogData.showCharacterName = line.characterId.has_value();
    receiver.dialogData.characterId = line.characterId.value_or(std::string());
  }
  // Only a timeline with a choice time gets the choice marker and its receiver; the time may be 0,
  // since it is the optional that is tested.
  if (described.choiceAt) {
    asset->markers.push_back(std::make_shared<platform::NotificationMarker>(*described.choiceAt, kChoiceMarkerId));
    object.AddComponent<SelectCutSceneTimelineSignal>().markerId = kChoiceMarkerId;
  }
  // The asset is moved into the player here, so every marker has to be added before this line.
  auto& player = object.AddComponent<platform::PlayableDirector>(std::move(asset));
  // Activating the object must not start the timeline by itself; the director starts it.
  player.SetPlayOnAwake(false);
  player.SetExtrapolationMode(described.loops ? platform::DirectorWrapMode::Loop : platform::DirectorWrapMode::None);
}

// The class TDirector is the only difference between the timeline objects. It must be a component
// with a playableDirector member.
template <class TDirector>
TDirector& DirectorObject(platform::GameObject& parent, const std::string& name, const TimelineDescription& described,
                          const Speakers& speakers) {
  platform::GameObject& object = CutSceneChild(parent, name);
  // The player first, so it is set up before the director that drives it.
  AddTimeline(object, described, speakers);
  auto& director = object.AddComponent<TDirector>();
  director.playableDirector = object.GetComponent<platform::PlayableDirector>();
  // Switched off last, when the object is complete; PlayCutScene of the adoption's manager
  // switches such an object on again.
  object.SetActive(false);
  return director;
}

// Builds one choice and, by recursion, the choices that follow it. All their objects are siblings
// under the same parent, and the nesting lives only in selectCutSceneDirectors. The path keeps the
// names apart: for path Branch and an option named A the objects are BranchA and BranchALoop, and
// a sub-branch for option B is BranchA_B.
SelectCutsceneDirector& BuildBranch(platform::GameObject& parent, const BranchDescription& branch,
                                    const Speakers& speakers, const std::string& path) {
  const std::string name = path + std::string(corbelin::blueprint::EnumName(branch.config.option));
  auto& director = DirectorObject<SelectCutsceneDirector>(parent, name, branch.timeline, speakers);
  director.cutSceneConfig = branch.config;
  if (branch.loop) {
    // A copy, because the description is const; the loop flag is set whatever the description
    // says.
    TimelineDescription loop = *branch.loop;
    loop.loops = true;
    director.loopCutsceneDirector = &DirectorObject<LoopCutsceneDirector>(parent, name + "Loop", loop, speakers);
  }
  // The recursion ends at a branch without sub-branches, whose list stays empty.
  for (const BranchDescription& sub : branch.branches) {
    director.selectCutSceneDirectors.push_back(&BuildBranch(parent, sub, speakers, name + "_"));
  }
  return director;
}

void RegisterCutSceneOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  // A key the asset system already knows keeps what it has, so content registered earlier wins.
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

}  // namespace

platform::GameObject& BuildCutScene(const CutSceneDescription& scene) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(LevelCutsceneManager::LevelKey(scene.number));
  // Marks the top of the tree; the Awake methods of the components below rebind their references
  // within the content.
  root.AddComponent<CutSceneContentRoot>();
  BuildBackdrop(root, scene.backdrop);
  // Has to come before the timelines, which look up their speakers in this map.
  const Speakers speakers = BuildCharacters(root, scene.characters);
  platform::GameObject& timelines = CutSceneChild(root, "Timelines");
  auto& view = root.AddComponent<LevelCutsceneView>();
  view.startCutsceneDirector = &DirectorObject<StartCutsceneDirector>(timelines, "Start", scene.start, speakers);
  TimelineDescription loop = scene.loop;
  loop.loops = true;
  view.loopCutsceneDirector = &DirectorObject<LoopCutsceneDirector>(timelines, "Loop", loop, speakers);
  // The first level of choices hangs on the view; deeper levels hang on the director of the choice
  // before them.
  for (const BranchDescription& branch : scene.branches) {
    view.selectCutSceneDirectors.push_back(&BuildBranch(timelines, branch, speakers, "Branch"));
  }
  return root;
}

platform::GameObject& BuildAdoption(const AdoptionDescription& adoption) {
  platform::GameObject& root = platform::GameObject::CreateTemplate(AdoptCatInstaller::AdoptCatContentKey);
  root.AddComponent<CutSceneContentRoot>();
  auto& manager = root.AddComponent<AdoptCatManager>();
  // Makes one of the three groups. The name is also the key of its backdrop, and a group without
  // an entry in backdrops gets none.
  const auto group = [&](const char* name) -> platform::GameObject& {
    platform::GameObject& object = CutSceneChild(root, name);
    // All groups start off; the manager's Enter methods decide which one shows.
    object.SetActive(false);
    if (const auto backdrop = adoption.backdrops.find(name); backdrop != adoption.backdrops.end()) {
      BuildBackdrop(object, backdrop->second);
    }
    return object;
  };
  platform::GameObject& intro = group("IntroGame");
  platform::GameObject& outDoor = group("OutDoorScene");
  platform::GameObject& inDoor = group("InDoorScene");
  manager.introGame = &intro;
  manager.outDoorScene = &outDoor;
  manager.inDoorScene = &inDoor;
  // The characters are built once for each group, so a line's bubble point lies in the same group
  // as its timeline and is active along with it.
  const Speakers introSpeakers = BuildCharacters(intro, adoption.characters);
  const Speakers outSpeakers = BuildCharacters(outDoor, adoption.characters);
  const Speakers inSpeakers = BuildCharacters(inDoor, adoption.characters);
  const auto timeline = [&](const char* slot) -> const TimelineDescription& {
    const auto it = adoption.directors.find(slot);
    // A missing timeline stops the build here. An empty director reference would go unnoticed,
    // since the manager's PlayCutScene returns quietly on null.
    if (it == adoption.directors.end()) throw std::runtime_error(std::string("The adoption has no timeline ") + slot);
    return it->second;
  };
  manager.introCutscene = &DirectorObject<EndIntroOurDoorCutsceneDirector>(intro, "introCutscene",
                                                                           timeline("introCutscene"), introSpeakers);
  // The steps that wait for the player (the out-door choice, the family choice and the name) get a
  // looping director; the other six timelines play once, unless their description sets loops, and
  // have a director class for their end.
  manager.playOutDoorCutscene = &DirectorObject<LoopCutsceneDirector>(outDoor, "playOutDoorCutscene",
                                                                      timeline("playOutDoorCutscene"), outSpeakers);
  manager.endOutDoorCutscene = &DirectorObject<EndOutDoorAdoptCutsceneDirector>(
      outDoor, "endOutDoorCutscene", timeline("endOutDoorCutscene"), outSpeakers);
  manager.introSelectFamilyCutscene = &DirectorObject<EndIntroInDoorCutsceneDirector>(
      inDoor, "introSelectFamilyCutscene", timeline("introSelectFamilyCutscene"), inSpeakers);
  manager.selectFamilyCutscene = &DirectorObject<LoopCutsceneDirector>(inDoor, "selectFamilyCutscene",
                                                                       timeline("selectFamilyCutscene"), inSpeakers);
  manager.family1AdoptCutscene = &DirectorObject<EndFamilyAdoptCutsceneDirector>(
      inDoor, "family1AdoptCutscene", timeline("family1AdoptCutscene"), inSpeakers);
  manager.family2AdoptCutscene = &DirectorObject<EndFamilyAdoptCutsceneDirector>(
      inDoor, "family2AdoptCutscene", timeline("family2AdoptCutscene"), inSpeakers);
  manager.giveNameCutscene = &DirectorObject<LoopCutsceneDirector>(inDoor, "giveNameCutscene",
                                                                   timeline("giveNameCutscene"), inSpeakers);
  manager.endInDoorCutscene = &DirectorObject<EndGiveNameCutsceneDirector>(inDoor, "endInDoorCutscene",
                                                                           timeline("endInDoorCutscene"), inSpeakers);
  return root;
}

platform::GameObject& BuildDialogBubble() {
  // The root is made with a RectTransform because the bubble is a UI element; RectOf sizes it
  // below.
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(DialogSystem::DialogPrefabId);
  vt::RectOf(root).SetSizeDelta({420, 140});
  root.AddComponent<CutSceneContentRoot>();
  // The picture and the text both ignore raycasts, so the bubble does not take pointer input from
  // what lies under it.
  root.AddComponent<platform::Image>().SetRaycastTarget(false);
  auto& view = root.AddComponent<DialogView>();
  platform::Text& text = vt::TextIn(root, "Text", {0.05F, 0.1F}, {0.95F, 0.9F});
  text.SetRaycastTarget(false);
  // The animator sits on the text's own object, and the view on the root reaches it through this
  // reference.
  view.dialogAnimator = &text.GetGameObject().AddComponent<DialogAnimator>();
  return root;
}

platform::GameObject& BuildConfetti() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(std::string(VfxId::Confetti));
  // Confetti has no component that refers to another object of its tree, so its root carries no
  // CutSceneContentRoot.
  root.AddComponent<platform::UIParticle>().Main().duration = 1.5;
  return root;
}

void RegisterCutSceneContent(platform::AssetSystem& assets) {
  for (int number : ShippedCutSceneNumbers()) {
    // The number is captured by value, because the builder runs after the loop variable is gone.
    // The file is read only when the content is built, so registering stays cheap and a file that
    // cannot be loaded by then throws from the builder.
    RegisterCutSceneOnce(assets, LevelCutsceneManager::LevelKey(number), [number]() -> platform::GameObject& {
      std::optional<CutSceneDescription> scene = LoadCutSceneFile(number);
      if (!scene) throw std::runtime_error("The cut-scene file of " + LevelCutsceneManager::LevelKey(number) + " is gone");
      return BuildCutScene(*scene);
    });
  }
  // Same pattern as the levels: registering never fails for a missing adoption file, building
  // does.
  RegisterCutSceneOnce(assets, AdoptCatInstaller::AdoptCatContentKey, []() -> platform::GameObject& {
    std::optional<AdoptionDescription> adoption = LoadAdoptionFile();
    if (!adoption) throw std::runtime_error("The adoption's cut-scene file is missing");
    return BuildAdoption(*adoption);
  });
  // The bubble and the confetti are built in code alone, so their builders read no file and
  // capture nothing.
  RegisterCutSceneOnce(assets, DialogSystem::DialogPrefabId, &BuildDialogBubble);
  RegisterCutSceneOnce(assets, std::string(VfxId::Confetti), &BuildConfetti);
}

}  // namespace pellucor::content
