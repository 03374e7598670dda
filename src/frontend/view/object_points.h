#pragma once
// Where the player sees a named object: a UI object at its rectangle's
// centre, an object of the world where the main camera shows it. Names
// match as they are, else without "(Clone)" and case aside; the first
// active object in creation order wins.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/rect.h"

namespace platform {
class GameObject;
class SceneManager;
}  // namespace platform

namespace frontend {

// The active object named `name`, or null.
platform::GameObject* FindObjectByName(const platform::SceneManager& scenes, const std::string& name);

// The screen point (pixels, origin lower left) of the object named `name`;
// none with `error` set when there is no such object or no camera shows it.
std::optional<glm::vec2> ScreenPointOf(const platform::SceneManager& scenes, const std::string& name,
                                       std::string& error);

// The screen rectangle (pixels, origin lower left) the object named `name`
// covers: a UI object's rectangle, else the extent of what a world object
// draws (of what its children draw when it draws nothing itself) as the
// main camera shows it; none with
// `error` set when there is no such object or nothing of it is drawn.
std::optional<platform::Rect> ScreenRectOf(const platform::SceneManager& scenes, const std::string& name,
                                           std::string& error);

// True when the object named `name` is there and not faded out (a UI
// object's canvas groups leave it some alpha).
bool ShownOnScreen(const platform::SceneManager& scenes, const std::string& name);

// The names of the world objects a finger can press now, as `drag` and
// `scrub` take them: each object with a solid collider that physics does not
// move, that draws something or holds a kinematic body of its own (placed to
// be pressed), that the main camera shows and that no UI covers at its
// point; each name once, in the order the colliders came into play.
std::vector<std::string> TouchableWorldObjects(const platform::SceneManager& scenes);

}  // namespace frontend
