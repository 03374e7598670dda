#pragma once
// The scene manager: owner of every GameObject and scene of one frame loop,
// and the driver of the component life cycle on that loop.
//
// One manager per FrameLoop, made by the app (or a test) after its loop and
// destroyed before it. The first manager alive is Current(); GameObject::Create
// and Instantiate use it. Destroying the manager destroys every object it owns
// (OnDisable/OnDestroy run).
//
// Scenes: the manager starts with one empty loaded scene (the active one). A
// Single load destroys the objects of every other loaded scene at once (not at
// the end of the frame), then builds the new scene; objects marked with
// DontDestroyOnLoad live in the persistent scene and stay. Templates live in
// the template store.
//
// Frame work: at the start of Update, Start runs for components enabled since
// the last Update; then Update, LateUpdate and FixedUpdate (one per fixed step)
// run in creation order of the components. Deferred destroys are done in the
// DeferredDestroy phase.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/reactive/subject.h"
#include "platform/scene/fwd.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

class SceneManager {
 public:
  // Builds the content of a freshly loaded scene; objects it creates land in
  // that scene, which is active while the builder runs.
  using SceneBuilder = std::function<void(Scene&)>;

  explicit SceneManager(FrameLoop& loop, std::string initialSceneName = "Untitled");
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The first manager alive, or null.
  static SceneManager* Current();
  // Current(), or std::logic_error when there is none.
  static SceneManager& Require();

  FrameLoop& Loop() const { return loop_; }

  // [SECTION] Scenes
  void RegisterSceneBuilder(std::string name, SceneBuilder builder);
  bool HasSceneBuilder(std::string_view name) const;
  // Loads the scene built by the builder registered under `name`, makes it the
  // active scene and reports it through SceneLoaded(). Single first unloads
  // every other loaded scene (its objects destroyed at once, SceneUnloaded
  // reported). Throws std::invalid_argument, changing nothing, when no builder
  // has that name; a builder's exception reaches the caller (the scene stays
  // loaded with what was built).
  Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects at once and reports it. Refused (false) for
  // the last loaded scene, a scene not loaded, the persistent scene and the
  // template store. Another loaded scene becomes active when needed.
  bool UnloadScene(Scene& scene);
  bool UnloadScene(std::string_view name);

  Scene& ActiveScene() const { return *active_; }
  // False when `scene` is not a loaded regular scene.
  bool SetActiveScene(Scene& scene);
  // Regular loaded scenes in load order (not the persistent scene).
  std::vector<Scene*> LoadedScenes() const;
  int SceneCount() const { return static_cast<int>(LoadedScenes().size()); }
  // The first loaded regular scene with that name, or null.
  Scene* GetSceneByName(std::string_view name) const;
  Scene& PersistentScene() const { return *persistent_; }
  Scene& TemplateStore() const { return *templates_; }

  // Moves the object's root into the persistent scene so that loads keep it.
  // Ignored (with a warning) for templates.
  void DontDestroyOnLoad(GameObject& object);

  // Reported after a scene was built; the scene is valid during the call.
  Observable<Scene*> SceneLoaded() const { return sceneLoaded_.AsObservable(); }
  // Reported after a scene's objects were destroyed.
  Observable<Scene*> SceneUnloaded() const { return sceneUnloaded_.AsObservable(); }

  // [SECTION] Finding objects
  // Components of type T (bases and interfaces included) on objects of the
  // loaded and persistent scenes, in object creation order, then component
  // order. Inactive objects only with includeInactive.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    ForEachLiveObject(includeInactive, [&](const GameObject& object) {
      for (T* match : object.GetComponents<T>()) found.push_back(match);
      return true;
    });
    return found;
  }
  template <class T>
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachLiveObject(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Every object the manager owns, templates included, in creation order.
  int ObjectCount() const { return static_cast<int>(objects_.size()); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;
  friend GameObject& Instantiate(const GameObject&, Transform*, bool);
  friend GameObject& Instantiate(const GameObject&, const glm::vec3&, const glm::quat&, Transform*);
  friend void Destroy(GameObject&);
  friend void DestroyImmediate(GameObject&);
  friend void DestroyImmediate(Component&);

  // Marks a hook call in progress: memory of objects destroyed meanwhile is
  // kept until no hook is running.
  struct HookScope {
    explicit HookScope(SceneManager& m) : manager(m) { ++manager.hookDepth_; }
    ~HookScope() { --manager.hookDepth_; }
    SceneManager& manager;
  };

  GameObject& Adopt(std::unique_ptr<GameObject> object, Scene& scene);
  // Takes objects built outside (a clone), the first one being the root.
  GameObject& AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, Scene& scene,
                        Transform* parent);
  void RegisterComponent(Component& component);
  void CallHook(Component& component, void (Component::*hook)());
  // Runs whatever hooks bring the object's components (and its children's)
  // in line with its active/enabled state.
  void Refresh(GameObject& object, bool withChildren = true);
  void RefreshComponent(GameObject& object, Component& component);
  void RequestDestroy(GameObject& object);
  void DestroyNow(GameObject& object);
  // Takes one component (not the transform) off its object at once.
  void DestroyComponentNow(Component& component);
  // Makes the handles of a component or transform taken off an object
  // absent and keeps its memory until no hook runs.
  void Bury(std::unique_ptr<Component> component);
  void FlushDeferredDestroys();
  void FreeGraveyard();
  void SetSceneOfTree(GameObject& object, Scene& scene);
  void DestroyAllIn(Scene& scene);
  Scene& NewScene(std::string name);

  // A component waiting for its Start, with its creation order (kept here
  // since the component may be gone by the time the queue is read).
  struct StartEntry {
    ObjectRef<Component> component;
    std::uint64_t order = 0;
  };
  void RunStarts();
  // Moves starts queued during the pass that come later in creation order
  // than `current` (and before `limit`) into this pass, after position `at`.
  void MergeQueuedStarts(std::size_t at, std::uint64_t current, std::uint64_t limit);
  void RunPhase(const std::vector<ObjectRef<Component>>& walk, void (Component::*hook)());

  template <class F>
  void ForEachLiveObject(bool includeInactive, F&& visit) const {
    for (const auto& object : objects_) {
      if (object->destroyed_ || !object->scene_->IsLoaded()) continue;
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      if (!visit(*object)) return;
    }
  }

  FrameLoop& loop_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // regular scenes, load order
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  Scene* active_ = nullptr;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  Subject<Scene*> sceneLoaded_;
  Subject<Scene*> sceneUnloaded_;

  std::vector<std::unique_ptr<GameObject>> objects_;      // creation order
  // Components whose type may override the hook, in creation order; only
  // these are walked each frame.
  std::vector<ObjectRef<Component>> updates_;
  std::vector<ObjectRef<Component>> lateUpdates_;
  std::vector<ObjectRef<Component>> fixedUpdates_;
  // Enabled components with a frame hook that have not started yet; the batch
  // is the queue being run (both keep their capacity across frames).
  std::vector<StartEntry> pendingStarts_;
  std::vector<StartEntry> startBatch_;
  std::uint64_t nextOrder_ = 0;
  bool runningStarts_ = false;
  bool pruneWalks_ = false;  // destroyed components may sit in the walks
  std::vector<ObjectRef<GameObject>> pendingDestroys_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  int hookDepth_ = 0;
  bool tearingDown_ = false;
  std::vector<FrameRegistration> registrations_;
};

}  // namespace platform
