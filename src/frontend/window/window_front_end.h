#pragma once
// The game in a window: a portrait window that shows the game's screen
// (the device screen's size, scaled to fit), draws the world through its
// cameras, the UI trees on top and the immediate-mode labels over all, and
// measures texts for the layout with its font. It plays with the mouse as
// the finger
// (press, drag, release), typed text into the focused input field, Escape as
// the back key, Backspace and Enter in the field. Closing the window quits;
// minimising it sends the app to the background until it is restored.
//
// Frames follow the display: with a renderer that waits for the display's
// refresh, each present paces the loop; otherwise the loop sleeps to the
// display's refresh rate. The loop's target frame rate is set to that rate.
// A frame that would show exactly what the window shows already (nothing
// drawn moved, changed or came or went) is not drawn again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/input/pointer_input.h"
#include "frontend/view/ui_walk.h"
#include "frontend/window/draw_list.h"
#include "frontend/window/viewport.h"
#include "frontend/window/window_unavailable.h"
#include "platform/ui/immediate_gui.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {
class Engine;
}

namespace frontend {

class QuadDrawer;
class TextureCache;
class TextRenderer;
class UiPainter;
class WorldPainter;
class CameraTargetPainter;

struct WindowOptions {
  std::string title = "Zephly";
  // The window's size in pixels; 0 fits a portrait window to the display.
  int width = 0;
  int height = 0;
  // The renderer that draws in software (the same pixels everywhere).
  bool softwareRenderer = false;
  // Wait for the display's refresh at each present (when the renderer can).
  bool vsync = true;
  // A window nobody sees (tests); it still draws and takes events.
  bool hidden = false;
};

// The window's pixels, 0xAARRGGBB, row by row from the top.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Writes a PNG; false (with `error`) when it cannot.
  bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;
};

class WindowFrontEnd {
 public:
  // Opens the window; throws WindowUnavailable when no display can be opened.
  WindowFrontEnd(platform::Engine& engine, WindowOptions options = {});
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Runs frames until the window closes, the application quits, or
  // `shouldStop` returns true after a frame.
  void Run(const std::function<bool()>& shouldStop = {});

  // [SECTION] The pieces of a frame, for tests and benchmarks
  // Handles the window's pending events (mouse, keys, window); false once
  // the window was asked to close.
  bool PumpEvents();
  // Draws the current state into the back buffer.
  void Draw();
  // Draws and presents the current state when it differs from the frame
  // shown (or the window needs painting again); false when nothing changed.
  bool DrawIfChanged();
  // The back buffer's pixels (call between Draw and Present).
  Screenshot Capture() const;
  void Present();

  // While on, each drawn frame records what it drew (draw_list.h); off
  // until asked, as only tests need it.
  void RecordDrawList(bool on) { recording_ = on; }
  // What the frame drawn last recorded.
  const DrawList& LastDrawList() const { return drawList_; }

  PointerInput& Pointer() { return pointer_; }
  // How the game's screen sits in the window now.
  const Viewport& GetViewport() const { return viewport_; }
  // The window pixel of a game screen point, and back.
  glm::vec2 ToWindow(const glm::vec2& screen) const { return viewport_.ToWindow(screen); }
  glm::vec2 ToScreen(const glm::vec2& window) const { return viewport_.ToGame(window); }
  // The display's refresh rate the frames follow.
  int RefreshRate() const { return refreshRate_; }
  bool PacedByDisplay() const { return vsync_; }
  SDL_Window* Window() const { return window_; }

 private:
  // What one frame shows.
  struct Frame {
    std::vector<UiElement> ui;
    std::vector<platform::GuiLabel> labels;
    bool caret = false;  // the focused field's caret in its visible half-second
  };
  Frame Gather() const;
  // Changes whenever anything the frame shows changes.
  std::uint64_t Signature(const Frame& frame) const;
  void DrawFrame(const Frame& frame);
  void HandleEvent(const SDL_Event& event);
  void UpdateViewport();
  void DrawOverlayLabels(const std::vector<platform::GuiLabel>& labels);

  platform::Engine& engine_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> texts_;
  std::unique_ptr<QuadDrawer> quads_;
  std::unique_ptr<UiPainter> ui_;
  std::unique_ptr<WorldPainter> world_;
  std::unique_ptr<CameraTargetPainter> cameraTargets_;
  PointerInput pointer_;
  Viewport viewport_;
  int refreshRate_ = 60;
  bool vsync_ = false;
  bool closed_ = false;
  bool repaint_ = true;  // the window must be painted whatever the frame shows
  std::uint64_t shown_ = 0;
  bool recording_ = false;
  DrawList drawList_;
};

}  // namespace frontend
