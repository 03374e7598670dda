#pragma once
// Helpers for the stand-in view templates of the asset catalogs: named
// objects with rect transforms, laid out by anchors so that a front end can
// draw them and a tester can tap them. Every object made here is a template
// (in the template store) until the asset library copies it.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace corbelin::view_template {

platform::RectTransform& RectOf(platform::GameObject& object);

// A child filling the part of `parent` between the anchor fractions `min`
// and `max` (x and y from 0 to 1, y upwards).
platform::GameObject& Area(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max);
// A child filling `parent`.
platform::GameObject& Stretched(platform::GameObject& parent, const std::string& name);

platform::Text& TextIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                       const std::string& text = {});
platform::Image& ImageIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max);
// An image with a button, and a label "Label" over it when `label` is given.
platform::Button& ButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                           const std::string& label = {});
// A slider from 0 to 1 over a "Fill" image that takes no touches.
platform::Slider& SliderIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max);

// The folder of the shipped pictures under the resources: the file
// "<name>.png" there is the picture `name`.
inline constexpr const char* kPicturesFolder = "Pictures";

// The shipped picture `name` as a sprite named `name` (whatever else the key
// `name` stands for in the asset catalog); null when there is no such file.
// Copies asked for while one is in use share it.
std::shared_ptr<const platform::Sprite> ShippedPicture(const std::string& name);

// The shipped picture `name` for a template's sprite field; where there is
// none, a stand-in of one pixel named `name`.
std::shared_ptr<const platform::Sprite> PlainSprite(const std::string& name);

// An image showing PlainSprite(`picture`) that takes no touches, keeping
// the picture's shape (or stretched over the area, as a bar is).
platform::Image& PictureIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                           const std::string& picture, bool keepShape = true);

// A full-screen view root named `key`: a canvas group, a screen transition
// of `seconds` intro and outro, and, for a popup, a backdrop image that
// takes the touches around it.
platform::GameObject& ViewRoot(const std::string& key, double seconds, bool backdrop);

}  // namespace corbelin::view_template
