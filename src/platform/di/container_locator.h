#pragma once
// Where code outside injection finds the current container. Contexts
// register themselves while they live; the current container is the one of
// the first scene context found among those alive (the oldest, in the order
// they registered), else the project's.

namespace platform {

class DiContainer;

class ContainerLocator {
 public:
  // The current container. Throws std::logic_error naming the problem when
  // neither a scene context nor the project context is alive.
  static DiContainer& Current();
  // The current container, or null.
  static DiContainer* TryCurrent();
  // The project container, or null.
  static DiContainer* Project();
  // The container of the first live scene context, or null.
  static DiContainer* FirstScene();
  // True while `container` belongs to a live scene context.
  static bool IsScene(const DiContainer& container);

  // Called by the contexts. A second live project container is refused with
  // std::logic_error. Unregistering what is not registered does nothing.
  static void RegisterProject(DiContainer& container);
  static void UnregisterProject(DiContainer& container);
  static void RegisterScene(DiContainer& container);
  static void UnregisterScene(DiContainer& container);
};

}  // namespace platform
