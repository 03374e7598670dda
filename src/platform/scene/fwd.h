#pragma once
// Declarations of the scene graph's types, for headers that only name them.

#include <cstdint>

namespace platform {

using ObjectId = std::uint64_t;

class Object;
template <class T>
class ObjectRef;
class Component;
class Behaviour;
class GameObject;
class Transform;
class Camera;
class VirtualCamera;
class CameraBrain;

class Scene;
class SceneManager;

// How LoadScene treats the scenes already loaded.
enum class LoadSceneMode { Single, Additive };

}  // namespace platform
