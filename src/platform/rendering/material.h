#pragma once
// Materials and shader property ids. A material is a name, a main colour
// and shader properties by id; copying one makes a new material (its own
// identity) with the same values, as a renderer's own instance would be.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace platform {

class Texture;

class Shader {
 public:
  // The same id for the same name for the whole process; ids start at 1.
  static int PropertyToID(std::string_view name);
};

class Material : public Object {
 public:
  explicit Material(std::string name = "Material", Color color = Color::White())
      : name_(std::move(name)), color_(color) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = delete;

  const std::string& Name() const { return name_; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // The main texture; null until one is set.
  const std::shared_ptr<const Texture>& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<const Texture> texture) { mainTexture_ = std::move(texture); }

  // Integer and float properties by shader property id; unset reads 0.
  void SetInt(int id, int value) { ints_[id] = value; }
  int GetInt(int id) const;
  bool HasInt(int id) const { return ints_.contains(id); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  float GetFloat(int id) const;

 private:
  std::string name_;
  Color color_;
  std::map<int, int> ints_;
  std::map<int, float> floats_;
  std::shared_ptr<const Texture> mainTexture_;
};

}  // namespace platform
