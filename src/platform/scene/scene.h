#pragma once
// A scene: a named set of root objects. Scenes are owned by the SceneManager
// and live as long as it does; an unloaded scene stays as an empty record
// with IsLoaded() false, so a Scene& never dangles while the manager lives.

#include <string>
#include <vector>

namespace platform {

class GameObject;
class SceneManager;
class Transform;

enum class SceneKind {
  Regular,     // made by LoadScene (or the manager's first scene)
  Persistent,  // holds objects kept across loads (DontDestroyOnLoad)
  Templates,   // holds templates: never loaded, nothing in it runs
};

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  SceneKind Kind() const { return kind_; }
  // True while its objects can run (regular scenes until unloaded, and the
  // persistent scene); never for the template store.
  bool IsLoaded() const { return loaded_; }
  // The root objects in sibling order. Valid until objects are destroyed.
  std::vector<GameObject*> GetRootGameObjects() const;
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class SceneManager;
  friend class Transform;
  friend class GameObject;
  Scene(SceneManager& manager, std::string name, SceneKind kind, bool loaded)
      : manager_(&manager), name_(std::move(name)), kind_(kind), loaded_(loaded) {}

  SceneManager* manager_;

  std::string name_;
  SceneKind kind_;
  bool loaded_;
  std::vector<Transform*> roots_;
};

}  // namespace platform
