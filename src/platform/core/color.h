#pragma once
// The engine's four-channel colour: red, green, blue and alpha as floats,
// 1.0 being full. Channels are not clamped; whoever reads them decides.

namespace platform {

struct Color {
  float r = 0.0F;
  float g = 0.0F;
  float b = 0.0F;
  float a = 0.0F;

  static constexpr Color White() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
  static constexpr Color Black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
  static constexpr Color Red() { return {1.0F, 0.0F, 0.0F, 1.0F}; }
  static constexpr Color Green() { return {0.0F, 1.0F, 0.0F, 1.0F}; }
  static constexpr Color Blue() { return {0.0F, 0.0F, 1.0F, 1.0F}; }
  // Fully transparent black.
  static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
