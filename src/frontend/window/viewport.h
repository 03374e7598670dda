#pragma once
// How the game's screen sits in the window: the game keeps its own screen
// size (its canvases' reference resolution) and is scaled to fit the window,
// centred, with bars on the sides that do not fit. Game points have their
// origin at the lower left; window pixels at the upper left.

#include <algorithm>

#include <glm/vec2.hpp>

namespace frontend {

struct Viewport {
  glm::vec2 screen{1080.0F, 1920.0F};  // the game's screen in its pixels
  float scale = 1.0F;                  // window pixels per game pixel
  glm::vec2 offset{0.0F, 0.0F};        // window pixel of the screen's upper left

  // The screen of `screen` game pixels fitted into a window of `window` pixels.
  static Viewport Fit(const glm::vec2& screen, const glm::vec2& window) {
    Viewport v;
    v.screen = screen;
    if (screen.x <= 0.0F || screen.y <= 0.0F || window.x <= 0.0F || window.y <= 0.0F) return v;
    v.scale = std::min(window.x / screen.x, window.y / screen.y);
    v.offset = (window - screen * v.scale) * 0.5F;
    return v;
  }

  glm::vec2 ToWindow(const glm::vec2& game) const {
    return {offset.x + game.x * scale, offset.y + (screen.y - game.y) * scale};
  }
  glm::vec2 ToGame(const glm::vec2& window) const {
    return {(window.x - offset.x) / scale, screen.y - (window.y - offset.y) / scale};
  }
};

}  // namespace frontend
