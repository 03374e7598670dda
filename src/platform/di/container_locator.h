#pragma once
// Where code outside injection finds the current container. Contexts
// register themselves while they live; the current container is the one of
// the last registered scene context still alive, else the project's.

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

  // Called by the contexts. A second live project container is refused with
  // std::logic_error. Unregistering what is not registered does nothing.
  static void RegisterProject(DiContainer& container);
  static void UnregisterProject(DiContainer& container);
  static void RegisterScene(DiContainer& container);
  static void UnregisterScene(DiContainer& container);
};

}  // namespace platform
