/*
 * Owns scenes and their objects, and drives component hooks from four frame loop phases. Objects
 * enter through Adopt or AdoptTree, which number their components and list them for the phases
 * they take part in. Refresh compares each component's flags with the state it should be in and
 * calls Awake, OnEnable or OnDisable to close the gap. A newly enabled component then waits for
 * RunStarts, and RunPhase passes over it until that has happened. Destruction runs the hooks
 * first, then cuts links and ids, and parks the memory until FreeGraveyard.
 */
#include "platform/scene/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/log_console.h"

namespace platform {
namespace {
// Set by a manager built while there is none, and cleared only by that same manager. A second one
// built meanwhile does not become current, not even after the first is gone.
SceneManager* gCurrent = nullptr;
}

SceneManager::SceneManager(FrameLoop& loop, std::string initialSceneName)
    : loop_(loop),
      persistent_(new Scene(*this, "DontDestroyOnLoad", SceneKind::Persistent, true)),
      templates_(new Scene(*this, "Templates", SceneKind::Templates, false)) {
  active_ = &NewScene(std::move(initialSceneName));
  if (!gCurrent) gCurrent = this;
  registrations_.push_back(loop_.Add(FramePhase::FixedUpdate, [this] {
    RunPhase(fixedUpdates_, &Component::FixedUpdate);
  }));
  // Starts come before updates in the same phase, so a component enabled earlier in the frame gets
  // its Start and its first Update together.
  registrations_.push_back(loop_.Add(FramePhase::Update, [this] {
    RunStarts();
    RunPhase(updates_, &Component::Update);
  }));
  registrations_.push_back(loop_.Add(FramePhase::LateUpdate, [this] {
    RunPhase(lateUpdates_, &Component::LateUpdate);
  }));
  registrations_.push_back(loop_.Add(FramePhase::DeferredDestroy, [this] {
    FlushDeferredDestroys();
  }));
}

SceneManager::~SceneManager() {
  tearingDown_ = true;
  registrations_.clear();
  pendingDestroys_.clear();
  // Hooks may create objects while others go; repeat until nothing is left.
  while (!objects_.empty()) {
    GameObject* next = nullptr;
    for (const auto& object : objects_) {
      if (!object->destroyed_) {
        // Going from the root takes the whole tree in one DestroyNow, so children do not lose
        // their parent first.
        next = &object->GetTransform().Root().GetGameObject();
        break;
      }
    }
    if (!next) break;
    DestroyNow(*next);
  }
  FreeGraveyard();
  if (gCurrent == this) gCurrent = nullptr;
}

SceneManager* SceneManager::Current() { return gCurrent; }

SceneManager& SceneManager::Require() {
  if (!gCurrent) throw std::logic_error("No SceneManager is alive to own scene objects");
  return *gCurrent;
}

// [SECTION] Scenes

Scene& SceneManager::NewScene(std::string name) {
  // The constructor of Scene is private and open to this class as a friend; make_unique could not
  // call it.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), SceneKind::Regular, true)));
  return *scenes_.back();
}

void SceneManager::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasSceneBuilder(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    throw std::invalid_argument(fmt::format("No scene builder is registered as \"{}\"", name));
  }
  const SceneBuilder builder = it->second;  // a copy: the builder may register others
  // Taken before NewScene, so that a Single load does not destroy the scene it is making.
  const std::vector<Scene*> previous = LoadedScenes();
  Scene& scene = NewScene(std::string(name));
  // Active before the old scenes go: objects that their OnDestroy hooks create without naming a
  // scene land in the new one.
  active_ = &scene;
  if (mode == LoadSceneMode::Single) {
    for (Scene* old : previous) {
      // Cleared before the destruction, so hooks that run during it already see the scene as not
      // loaded.
      old->loaded_ = false;
      DestroyAllIn(*old);
      sceneUnloaded_.OnNext(old);
    }
  }
  if (builder) builder(scene);
  sceneLoaded_.OnNext(&scene);
  // When a hook asked for the load, the component running it may itself be in the graveyard, so
  // freeing waits for a later call.
  if (hookDepth_ == 0) FreeGraveyard();
  return scene;
}

bool SceneManager::UnloadScene(Scene& scene) {
  if (scene.kind_ != SceneKind::Regular || !scene.loaded_) return false;
  const std::vector<Scene*> loaded = LoadedScenes();
  if (loaded.size() <= 1) {
    LogConsole::Instance().Warning(
        fmt::format("Cannot unload \"{}\": it is the last loaded scene", scene.Name()));
    return false;
  }
  scene.loaded_ = false;
  // Another scene takes over before any hook runs, the first loaded one in creation order: with A,
  // B and C loaded and B active, unloading B makes A active.
  if (active_ == &scene) {
    for (Scene* other : loaded) {
      if (other != &scene) {
        active_ = other;
        break;
      }
    }
  }
  DestroyAllIn(scene);
  sceneUnloaded_.OnNext(&scene);
  if (hookDepth_ == 0) FreeGraveyard();
  return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  return scene && UnloadScene(*scene);
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (scene.kind_ != SceneKind::Regular || !scene.loaded_) return false;
  active_ = &scene;
  return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) {
    if (scene->loaded_) loaded.push_back(scene.get());
  }
  return loaded;
}

// Records of unloaded scenes are passed over. When two loaded scenes share the name, the one
// created first is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->loaded_ && scene->name_ == name) return scene.get();
  }
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.scene_->kind_ == SceneKind::Templates) {
    LogConsole::Instance().Warning(
        fmt::format("DontDestroyOnLoad ignored for the template \"{}\"", object.Name()));
    return;
  }
  // Scenes list root objects only, so a child cannot move alone: asking for a child moves its
  // whole tree.
  GameObject& root = object.GetTransform().Root().GetGameObject();
  if (root.scene_ == persistent_.get()) return;
  std::erase(root.scene_->roots_, root.transform_);
  persistent_->roots_.push_back(root.transform_);
  SetSceneOfTree(root, *persistent_);
  // The scene left behind may have been unloaded already; in the persistent scene, which is
  // loaded, the tree can count as active again.
  Refresh(root);
}

void SceneManager::DestroyAllIn(Scene& scene) {
  // Searched from the front each time, because DestroyNow and the hooks it runs change roots_.
  // Roots already marked belong to a destruction still in progress further out; skipping them lets
  // the loop end.
  for (;;) {
    GameObject* next = nullptr;
    for (Transform* root : scene.roots_) {
      if (!root->GetGameObject().destroyed_) {
        next = &root->GetGameObject();
        break;
      }
    }
    if (!next) return;
    DestroyNow(*next);
  }
}

void SceneManager::SetSceneOfTree(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (Transform* child : object.transform_->children_) SetSceneOfTree(child->GetGameObject(), scene);
}

// [SECTION] Ownership

GameObject& SceneManager::Adopt(std::unique_ptr<GameObject> object, Scene& scene) {
  GameObject& ref = *object;
  ref.manager_ = this;
  ref.scene_ = &scene;
  scene.roots_.push_back(ref.transform_);
  objects_.push_back(std::move(object));
  // Registration must precede Refresh, which copies order_ into the start queue.
  for (const auto& component : ref.components_) RegisterComponent(*component);
  Refresh(ref);
  return ref;
}

// Takes a tree whose objects are already linked to each other, with the root first; the list must
// not be empty. Unlike Adopt it runs no hooks, so nothing wakes until Refresh is called on the
// root.
GameObject& SceneManager::AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, Scene& scene,
                                    Transform* parent) {
  GameObject& root = *objects.front();
  for (auto& object : objects) {
    object->manager_ = this;
    object->scene_ = &scene;
    for (const auto& component : object->components_) RegisterComponent(*component);
    objects_.push_back(std::move(object));
  }
  if (parent) {
    root.transform_->parent_ = parent;
    parent->children_.push_back(root.transform_);
    parent->MarkSubtreeChanged();
  } else {
    scene.roots_.push_back(root.transform_);
  }
  return root;
}

void SceneManager::RegisterComponent(Component& component) {
  // One counter serves all objects. Starts are sorted by it, and the walk lists grow in the same
  // order.
  component.order_ = nextOrder_++;
  const ObjectRef<Component> ref(&component);
  if (component.frameHooks_ & kUpdateHook) updates_.push_back(ref);
  if (component.frameHooks_ & kLateUpdateHook) lateUpdates_.push_back(ref);
  if (component.frameHooks_ & kFixedUpdateHook) fixedUpdates_.push_back(ref);
}

// [SECTION] Life cycle

void SceneManager::CallHook(Component& component, void (Component::*hook)()) {
  HookScope scope(*this);
  try {
    (component.*hook)();
  } catch (...) {
    LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}

void SceneManager::RefreshComponent(GameObject& object, Component& component) {
  bool live = object.ActiveInHierarchy();
  if (live && !component.awoken_) {
    component.awoken_ = true;
    CallHook(component, &Component::Awake);
    // Awake may have deactivated or destroyed its own object, so the answer from before the call
    // no longer counts.
    live = object.ActiveInHierarchy();
  }
  const bool shouldEnable = live && component.IsEnabledSelf();
  if (shouldEnable && !component.enabledCalled_) {
    component.enabledCalled_ = true;
    // Components without frame hooks have nothing to start.
    if (!component.started_ && !component.startQueued_ && component.frameHooks_ != 0) {
      // Keeps a component to one queue entry: enabled, disabled and enabled again before its
      // Start, it is still queued once and started once.
      component.startQueued_ = true;
      pendingStarts_.push_back({ObjectRef<Component>(&component), component.order_});
    }
    CallHook(component, &Component::OnEnable);
  } else if (!shouldEnable && component.enabledCalled_) {
    component.enabledCalled_ = false;
    CallHook(component, &Component::OnDisable);
  }
}

void SceneManager::Refresh(GameObject& object, bool withChildren) {
  const ObjectRef<GameObject> self(&object);
  // By index: hooks may add components.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!self) return;
    RefreshComponent(object, *object.components_[i]);
  }
  if (!withChildren || !self) return;
  // Handles rather than pointers, since a hook on one child may destroy or move its siblings while
  // the list is being walked.
  std::vector<ObjectRef<GameObject>> children;
  for (Transform* child : object.transform_->children_) children.emplace_back(&child->GetGameObject());
  for (const auto& child : children) {
    if (GameObject* c = child.Get()) Refresh(*c);
  }
}

namespace {
constexpr auto kEarlierStart = [](const auto& a, const auto& b) { return a.order < b.order; };
}  // namespace

void SceneManager::RunStarts() {
  // A frame stepped from inside a Start leaves the starts to the outer pass.
  if (pendingStarts_.empty() || runningStarts_) return;
  runningStarts_ = true;
  // Components made during the pass wait for the next frame.
  const std::uint64_t limit = nextOrder_;
  startBatch_.clear();
  // Leaves pendingStarts_ empty, so whatever it holds later in the loop was queued by hooks of
  // this pass.
  std::swap(startBatch_, pendingStarts_);
  std::sort(startBatch_.begin(), startBatch_.end(),
            kEarlierStart);
  // By index: the batch grows when a Start enables later components.
  for (std::size_t i = 0; i < startBatch_.size(); ++i) {
    const StartEntry entry = startBatch_[i];
    Component* component = entry.component.Get();
    if (!component) continue;
    component->startQueued_ = false;
    if (!component->enabledCalled_ || component->started_) continue;  // queued again on enable
    component->started_ = true;
    // A component without a Start of its own is still marked started, as RunPhase would otherwise
    // never update it.
    if (component->frameHooks_ & kStartHook) CallHook(*component, &Component::Start);
    if (!pendingStarts_.empty()) MergeQueuedStarts(i, entry.order, limit);
  }
  startBatch_.clear();
  runningStarts_ = false;
}

// Moves starts queued by the hook that just ran into the rest of the batch. With orders 3, 7, 9 in
// the batch, 3 just run and a limit of 12, newly queued 2, 5 and 12 split up: 5 joins, giving 3,
// 5, 7, 9, while 2 and 12 wait.
void SceneManager::MergeQueuedStarts(std::size_t at, std::uint64_t current, std::uint64_t limit) {
  // Those earlier than `current` (already passed) or made during the pass stay
  // queued for the next frame.
  const auto later = std::stable_partition(
      pendingStarts_.begin(), pendingStarts_.end(),
      [&](const StartEntry& e) { return e.order <= current || e.order >= limit; });
  if (later == pendingStarts_.end()) return;
  startBatch_.insert(startBatch_.end(), later, pendingStarts_.end());
  pendingStarts_.erase(later, pendingStarts_.end());
  // Sorts only behind `at`; moving entries that have already run would make the caller's index
  // skip or repeat some.
  std::sort(startBatch_.begin() + static_cast<std::ptrdiff_t>(at) + 1, startBatch_.end(),
            kEarlierStart);
}

void SceneManager::RunPhase(const std::vector<ObjectRef<Component>>& walk,
                            void (Component::*hook)()) {
  // Components added during the walk wait for the next frame. By index: the
  // walk may grow (and move) while hooks run.
  const std::size_t count = walk.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = walk[i].Get();
    // Tested at the moment of the call, so a component disabled or destroyed by an earlier hook of
    // this walk is skipped.
    if (component && component->enabledCalled_ && component->started_) CallHook(*component, hook);
  }
}

// [SECTION] Destruction

void SceneManager::RequestDestroy(GameObject& object) {
  if (object.destroyed_ || object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingDestroys_.emplace_back(&object);
}

void SceneManager::FlushDeferredDestroys() {
  while (!pendingDestroys_.empty()) {
    // Destroy calls made by hooks fill a new list, which the outer loop handles in this same
    // flush. An object that went along with its parent resolves to null and is skipped.
    const auto batch = std::exchange(pendingDestroys_, {});
    for (const auto& ref : batch) {
      if (GameObject* object = ref.Get()) DestroyNow(*object);
    }
  }
  // Dead handles are erased here and not at each destruction, which can happen in the middle of a
  // RunPhase walk and would shift its indexes.
  if (pruneWalks_) {
    pruneWalks_ = false;
    const auto dead = [](const ObjectRef<Component>& ref) { return !ref; };
    std::erase_if(updates_, dead);
    std::erase_if(lateUpdates_, dead);
    std::erase_if(fixedUpdates_, dead);
  }
  if (hookDepth_ == 0) FreeGraveyard();
}

void SceneManager::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;
  std::vector<GameObject*> doomed;
  std::vector<GameObject*> fresh;
  // Marks a whole subtree before any hook runs, so a nested DestroyNow on one of its objects
  // returns at once. The lambda receives itself as `self` in order to recurse.
  auto mark = [&](auto& self, GameObject& g) -> void {
    if (g.destroyed_) return;
    g.destroyed_ = true;
    doomed.push_back(&g);
    fresh.push_back(&g);
    for (Transform* child : g.transform_->children_) self(self, child->GetGameObject());
  };
  mark(mark, object);
  // Hooks may add children or move some away: repeat until every child of a
  // doomed object has had its hooks. Moved-away objects are destroyed too.
  while (!fresh.empty()) {
    const auto batch = std::exchange(fresh, {});
    for (GameObject* g : batch) {
      // With the object marked, OnDisable runs here provided ActiveInHierarchy counts a destroyed
      // object as inactive. The whole batch is disabled before its first OnDestroy.
      for (std::size_t i = 0; i < g->components_.size(); ++i) RefreshComponent(*g, *g->components_[i]);
    }
    for (GameObject* g : batch) {
      for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component& component = *g->components_[i];
        // Components that never woke get no OnDestroy.
        if (component.awoken_) {
          component.awoken_ = false;  // OnDestroy once
          CallHook(component, &Component::OnDestroy);
        }
      }
    }
    // A copy, because mark appends to doomed and could move its storage during the walk.
    const std::vector<GameObject*> all = doomed;
    for (GameObject* g : all) {
      for (Transform* child : g->transform_->children_) mark(mark, child->GetGameObject());
    }
  }
  pruneWalks_ = true;
  // Unlink from the survivors, then make every handle absent.
  for (GameObject* g : doomed) {
    Transform& t = *g->transform_;
    if (!t.parent_) {
      std::erase(g->scene_->roots_, &t);
    } else if (!t.parent_->GetGameObject().destroyed_) {
      std::erase(t.parent_->children_, &t);
      t.parent_->MarkSubtreeChanged();
    }
  }
  for (GameObject* g : doomed) {
    g->transform_->parent_ = nullptr;
    g->transform_->children_.clear();
    for (const auto& component : g->components_) component->ReleaseIdentity();
    g->ReleaseIdentity();
  }
  // Memory waits in the graveyard until no hook is running.
  auto split = std::stable_partition(objects_.begin(), objects_.end(),
                                     [](const std::unique_ptr<GameObject>& g) { return g->IsAlive(); });
  for (auto it = split; it != objects_.end(); ++it) graveyard_.push_back(std::move(*it));
  objects_.erase(split, objects_.end());
}

void SceneManager::FreeGraveyard() {
  while (!graveyard_.empty() || !componentGraveyard_.empty()) {
    // Emptied into a local first, so a destructor that buries something more adds to a fresh list
    // and not to the one being cleared.
    auto deadComponents = std::exchange(componentGraveyard_, {});
    deadComponents.clear();
    auto dead = std::exchange(graveyard_, {});
    dead.clear();  // destructors may destroy more
  }
}

void SceneManager::DestroyComponentNow(Component& component) {
  GameObject& object = component.GetGameObject();
  if (&component == object.transform_) throw std::logic_error("The transform of \"" + object.Name() + "\" cannot be taken off");
  const ObjectRef<Component> self(&component);
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    CallHook(component, &Component::OnDisable);
  }
  // OnDisable may already have destroyed the component; its handle tells before any flag is read.
  if (self && component.awoken_) {
    component.awoken_ = false;
    CallHook(component, &Component::OnDestroy);
  }
  // The hooks may have destroyed the object, and the component with it.
  if (!self || object.destroyed_) return;
  // Looked up only after the hooks, which may have added or removed components and shifted
  // positions.
  auto it = std::find_if(object.components_.begin(), object.components_.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it == object.components_.end()) return;
  std::unique_ptr<Component> taken = std::move(*it);
  object.components_.erase(it);
  pruneWalks_ = true;
  Bury(std::move(taken));
}

// Handles turn absent at once while the memory stays, because a component may be taken off from
// inside one of its own hooks.
void SceneManager::Bury(std::unique_ptr<Component> component) {
  component->ReleaseIdentity();
  componentGraveyard_.push_back(std::move(component));
}

}  // namespace platform
