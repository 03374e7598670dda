#pragma once
// Where the player sees a named object: a UI object at its rectangle's
// centre, an object of the world where the main camera shows it. Names
// match as they are, else without "(Clone)" and case aside; the first
// active object in creation order wins.

#include <optional>
#include <string>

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

}  // namespace frontend
