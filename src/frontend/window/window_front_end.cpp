/*
 * Opens a window with a renderer, runs the game loop in it and paints a frame when the picture may
 * differ from the one shown. Each turn handles the pending events, steps the engine, gathers what
 * the frame shows and hashes it; an unchanged hash skips the drawing. Input, painters and hash
 * share one viewport, fitted anew when the window's size changes. The painters draw with one
 * renderer, texture cache and text renderer, so they are built after these and released before
 * them.
 */
#include "frontend/window/window_front_end.h"

#include "frontend/window/window_libraries.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#include <glm/common.hpp>

#include "frontend/input/key_input.h"
#include "frontend/view/ui_walk.h"
#include "frontend/window/quad_drawer.h"
#include "frontend/window/system_library_allocations.h"
#include "frontend/window/text_renderer.h"
#include "frontend/window/texture_cache.h"
#include "frontend/window/camera_target_painter.h"
#include "frontend/window/ui_painter.h"
#include "frontend/window/world_painter.h"
#include "platform/core/application.h"
#include "platform/core/device.h"
#include "platform/engine.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// The longest frame stepped after a stall (a dragged window, a debugger).
constexpr double kLongestFrame = 0.1;
// Around the game's screen (bars) and behind the world.
constexpr SDL_Color kBars{24, 20, 28, 255};
constexpr SDL_Color kBackground{226, 238, 246, 255};

// SDL's channels of 0 to 255 become 0 to 1: 255 gives 1.0, and 24 gives about 0.094.
platform::Color ToColor(const SDL_Color& c) {
  return {static_cast<float>(c.r) / 255.0F, static_cast<float>(c.g) / 255.0F, static_cast<float>(c.b) / 255.0F,
          static_cast<float>(c.a) / 255.0F};
}

// A portrait window most of the display's height tall.
glm::ivec2 FittedWindowSize() {
  SDL_Rect usable{0, 0, 1080, 1920};
  // When the bounds cannot be read, the 720 by 1280 area leads to a window of 648 by 1152.
  if (Sdl().GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
  // Nine tenths of the usable height at 9:16, cut to whole pixels: 1040 usable rows give 936 high
  // and 526 wide.
  int height = static_cast<int>(usable.h * 0.9);
  int width = height * 9 / 16;
  // On a display too narrow for that, the width decides: 400 columns by 1000 rows give 506 wide at
  // first, then 400 by 711.
  if (width > usable.w) {
    width = usable.w;
    height = width * 16 / 9;
  }
  return {std::max(width, 180), std::max(height, 320)};
}

}  // namespace

bool Screenshot::SavePng(const std::filesystem::path& path, std::string* error) const {
  // The surface only refers to the screenshot's pixels, so they must stay in place until it is
  // freed. The cast is there because SDL takes a pointer to writable pixels; a row is four bytes a
  // pixel with no padding.
  SDL_Surface* surface = Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = Sdl().GetError();
    return false;
  }
  const bool saved = Img().SavePNG(surface, path.string().c_str()) == 0;
  if (!saved && error) *error = Sdl().GetError();
  // Freeing the surface leaves the pixels alone, as they belong to the screenshot. The error text
  // is copied before this call.
  Sdl().FreeSurface(surface);
  return saved;
}

// Video, fonts, window, renderer and painters are opened in that order. A constructor that throws
// gets no destructor call, so the failure branches below close by hand what is already open, the
// newest first. The engine is held by reference and must outlive the window.
WindowFrontEnd::WindowFrontEnd(platform::Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {
  const SystemLibraryAllocations systemLibraries;
  // A software renderer draws straight into the window system's image of
  // the window, not through an accelerated texture (which on a machine
  // without a graphics card is itself drawn in software).
  if (options_.softwareRenderer) Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowUnavailable(std::string("no display can be opened: ") + Sdl().GetError());
  }
  if (Ttf().Init() != 0) {
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowUnavailable(std::string("the font library does not start: ") + Sdl().GetError());
  }
  glm::ivec2 size{options_.width, options_.height};
  // One side of zero or less drops both: 800 by 0 gives the fitted size, not a window 800 wide.
  if (size.x <= 0 || size.y <= 0) size = FittedWindowSize();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = Sdl().CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags);
  if (!window_) {
    // Copied before the cleanup, because SDL keeps its error text in a buffer that later calls may
    // overwrite.
    const std::string why = Sdl().GetError();
    Ttf().Quit();
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowUnavailable("the window cannot be opened: " + why);
  }
  Uint32 rendererFlags = options_.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options_.vsync && !options_.softwareRenderer) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = Sdl().CreateRenderer(window_, -1, rendererFlags);
  // A machine without an accelerated renderer still gets a window, drawn in software. If software
  // was asked for in the first place, there is nothing else to try.
  if (!renderer_ && !options_.softwareRenderer) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    const std::string why = Sdl().GetError();
    Sdl().DestroyWindow(window_);
    Ttf().Quit();
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowUnavailable("nothing can draw into the window: " + why);
  }
  // This mode holds for fills and for geometry without a texture, such as the world's meshes;
  // textures carry a blend mode of their own.
  Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  bool software = options_.softwareRenderer;
  // Asks what the renderer is, not what was requested: waiting for the refresh may have been
  // refused, and the fallback above may have led to software. Run paces itself by the first
  // answer, and the quad drawer is told the second.
  if (Sdl().GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    software = software || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  SDL_DisplayMode mode{};
  // SDL reports a rate of 0 when it does not know it; the default of 60 then stays.
  if (Sdl().GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
  // The order follows the references handed on: a painter may only be built once the objects it is
  // given exist.
  textures_ = std::make_unique<TextureCache>(renderer_);
  texts_ = std::make_unique<TextRenderer>(renderer_);
  quads_ = std::make_unique<QuadDrawer>(renderer_, *textures_, software);
  ui_ = std::make_unique<UiPainter>(renderer_, *quads_, *textures_, *texts_);
  world_ = std::make_unique<WorldPainter>(renderer_, *quads_, *textures_, *texts_);
  cameraTargets_ = std::make_unique<CameraTargetPainter>(renderer_, *world_, *textures_);
  // The hook is static and holds a plain pointer to the text renderer, so the destructor must take
  // it away before that goes. Font sizes are rounded to whole pixels: 27.6 is measured as 28.
  platform::Text::SetMeasurer([texts = texts_.get()](const platform::Text& text) {
    return texts->Measure(text.GetText(), static_cast<int>(std::lround(text.FontSize())));
  });
  Sdl().StartTextInput();
  UpdateViewport();
}

// The measurer goes first, since layout could otherwise still call into a released text renderer.
// Painters then go before the caches they refer to, and all of these before the renderer, because
// SDL frees a renderer's textures along with it.
WindowFrontEnd::~WindowFrontEnd() {
  platform::Text::SetMeasurer(nullptr);
  // Released by hand, as members are destroyed only after the destructor's body, when the renderer
  // would be gone already.
  cameraTargets_.reset();
  world_.reset();
  ui_.reset();
  quads_.reset();
  texts_.reset();
  textures_.reset();
  const SystemLibraryAllocations systemLibraries;
  Sdl().StopTextInput();
  Sdl().DestroyRenderer(renderer_);
  Sdl().DestroyWindow(window_);
  Ttf().Quit();
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontEnd::Run(const std::function<bool()>& shouldStop) {
  using Clock = std::chrono::steady_clock;
  engine_.loop.SetTargetFrameRate(refreshRate_);
  // Whole microseconds: 60 frames a second give 16666.
  const auto frameLength = std::chrono::microseconds(1'000'000 / std::max(1, refreshRate_));
  auto& application = platform::Application::Instance();
  auto last = Clock::now();
  // A scene's first frame comes right after the frame that loaded it, not a
  // paced frame later: a new screen (the loading screen first) shows sooner.
  bool sceneLoaded = false;
  // The callback writes to a local of Run, so it must not be called after Run has returned. The
  // handle is a local declared after the flag and is therefore destroyed before it.
  const platform::Subscription loads =
      engine_.scenes.SceneLoaded().Subscribe([&sceneLoaded](platform::Scene*) { sceneLoaded = true; });
  while (!application.IsQuitting()) {
    if (!PumpEvents()) break;
    const auto now = Clock::now();
    // Time runs from the start of one turn to the start of the next, so drawing and sleeping count
    // too. A turn of 16 ms steps 0.016; a stall of 3 s steps 0.1 and the rest is dropped.
    engine_.loop.Step(std::min(kLongestFrame, std::chrono::duration<double>(now - last).count()));
    last = now;
    const bool drawn = DrawIfChanged();
    if (shouldStop && shouldStop()) break;
    // A present waits for the display's refresh only when there was one.
    if (std::exchange(sceneLoaded, false)) continue;
    // The wake-up time counts from the start of the turn, so the work done is taken off: 10 ms of
    // work at 60 frames a second leaves about 6.7 ms of sleep, and a time already past means none.
    // Without this, a turn that presents nothing would run straight into the next.
    if (!vsync_ || !drawn) std::this_thread::sleep_until(now + frameLength);
  }
}

// The queue is emptied even when a request to close is in it. The closed flag is not set back, so
// later calls keep returning false.
bool WindowFrontEnd::PumpEvents() {
  SDL_Event event;
  while (Sdl().PollEvent(&event)) HandleEvent(event);
  return !closed_;
}

void WindowFrontEnd::HandleEvent(const SDL_Event& event) {
  auto& application = platform::Application::Instance();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // The window system may have lost the picture, so the next DrawIfChanged paints even when
      // the signature is the same.
      repaint_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) application.ReportPause(true);
      // SDL also sends this when a maximised window returns to its normal size, so the end of a
      // pause is reported only if there is one.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED && application.IsPaused()) application.ReportPause(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.ReportFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !application.HasFocus()) application.ReportFocus(true);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        // The pointer works in game points. At scale 0.5 with a bar 100 pixels wide on the left,
        // the window pixel (50, 480) becomes (-100, 960) on a screen 1920 high: a press on a bar
        // lies outside the screen.
        pointer_.Down(ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      }
      break;
    case SDL_MOUSEMOTION:
      // A finger that does not touch has no position, so movement without a press is dropped.
      if (pointer_.IsDown()) {
        pointer_.Move(ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointer_.Up(ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      }
      break;
    // SDL delivers finished UTF-8 text here, with layout and shift applied. The key cases below
    // therefore deal only with keys that yield no text.
    case SDL_TEXTINPUT:
      TypeIntoFocusedField(event.text.text);
      break;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          PressBackKey();
          break;
        case SDLK_BACKSPACE:
          EraseInFocusedField();
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          SubmitFocusedField();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// A window of 1000 by 960 with a screen of 1080 by 1920 gives scale 0.5 and bars 230 wide. An
// output size of zero leaves scale 1 and no offset, so ToGame does not divide by zero.
void WindowFrontEnd::UpdateViewport() {
  int w = 0;
  int h = 0;
  Sdl().GetRendererOutputSize(renderer_, &w, &h);
  const glm::vec2 screen(static_cast<float>(platform::Device::ScreenWidth()),
                         static_cast<float>(platform::Device::ScreenHeight()));
  viewport_ = Viewport::Fit(screen, {static_cast<float>(w), static_cast<float>(h)});
}

// One snapshot serves both the signature and the drawing, so both see the same elements, labels
// and caret. At 3.2 s the caret shows (6 half-seconds, even); at 3.7 s it is hidden (7).
WindowFrontEnd::Frame WindowFrontEnd::Gather() const {
  Frame frame;
  frame.ui = CollectUiElements();
  frame.labels = platform::ImmediateGui::TakeLabels();
  // Blinks on the game's clock, half a second on and off.
  frame.caret = platform::InputField::Focused() &&
                static_cast<long>(engine_.loop.Time().unscaledTime * 2.0) % 2 == 0;
  return frame;
}

// Values are folded in one after another, so their order counts as well as their content.
// Addresses stand for identity, which makes the result meaningful only within this run. Whatever
// newly affects the picture must be mixed in here, or its change alone brings no repaint.
std::uint64_t WindowFrontEnd::Signature(const Frame& frame) const {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 1099511628211ULL; };
  // Mixes the bits of the float: 0.25 and 0.5 stay different, where a conversion to a whole number
  // would make both 0.
  auto mixFloat = [&mix](float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mix(bits);
  };
  auto mixText = [&mix](const std::string& text) { mix(std::hash<std::string>{}(text)); };
  mixFloat(viewport_.scale);
  mixFloat(viewport_.offset.x);
  mixFloat(viewport_.offset.y);
  mix(frame.caret ? 1 : 0);
  if (const platform::InputField* field = platform::InputField::Focused()) mixText(field->GetText());
  for (const UiElement& e : frame.ui) {
    mix(reinterpret_cast<std::uintptr_t>(e.graphic));
    for (const glm::vec2& corner : e.corners) {
      mixFloat(corner.x);
      mixFloat(corner.y);
    }
    mixFloat(e.color.r);
    mixFloat(e.color.g);
    mixFloat(e.color.b);
    mixFloat(e.color.a);
    if (const platform::Image* image = e.AsImage()) {
      mix(reinterpret_cast<std::uintptr_t>(image->GetSprite().get()));
      if (image->GetSprite() && image->GetSprite()->GetTexture()) {
        // The address alone says nothing about a texture altered in place, so its apply count is
        // mixed in too.
        mix(static_cast<std::uint64_t>(image->GetSprite()->GetTexture()->ApplyCount()));
      }
      mixFloat(image->FillAmount());
      mix(image->PreserveAspect() ? 1 : 0);
    } else if (const platform::RawImage* raw = e.AsRawImage()) {
      mix(reinterpret_cast<std::uintptr_t>(raw->GetTexture().get()));
      if (raw->GetTexture()) mix(static_cast<std::uint64_t>(raw->GetTexture()->ApplyCount()));
    } else if (const platform::Text* text = e.AsText()) {
      mixText(text->GetText());
    }
  }
  for (const platform::GuiLabel& label : frame.labels) {
    mixText(label.text);
    mixFloat(label.rect.x);
    mixFloat(label.rect.y);
  }
  // The world continues the same running value, as the function passed on refers to it.
  world_->AddToSignature(engine_.scenes, mix);
  return h;
}

// The repaint flag starts out true, so the first frame is drawn whatever its signature. Run uses
// the result to decide whether it must sleep.
bool WindowFrontEnd::DrawIfChanged() {
  const Frame frame = Gather();
  const std::uint64_t signature = Signature(frame);
  if (!repaint_ && signature == shown_) return false;
  repaint_ = false;
  shown_ = signature;
  DrawFrame(frame);
  Present();
  return true;
}

// Neither presents nor updates the remembered signature, so a later DrawIfChanged still compares
// with the last frame it drew itself.
void WindowFrontEnd::Draw() { DrawFrame(Gather()); }

// Later layers cover earlier ones: background, bars, world, UI, labels.
void WindowFrontEnd::DrawFrame(const Frame& frame) {
  // The render textures first: the screen shows them.
  cameraTargets_->Paint(engine_.scenes);
  // The screen's background and the bars beside it as opaque fills (the
  // quad drawer's are copies on a software renderer, cheaper than its clear).
  int w = 0;
  int h = 0;
  Sdl().GetRendererOutputSize(renderer_, &w, &h);
  quads_->FillRect({0, 0, w, h}, ToColor(kBackground));
  // For a window 1000 wide with scale 0.5 and offset 230, the screen ends at 770 and the right bar
  // takes the remaining 230 columns.
  const float right = viewport_.offset.x + viewport_.screen.x * viewport_.scale;
  const float bottom = viewport_.offset.y + viewport_.screen.y * viewport_.scale;
  const SDL_FRect bars[4] = {{0, 0, viewport_.offset.x, static_cast<float>(h)},
                             {right, 0, static_cast<float>(w) - right, static_cast<float>(h)},
                             {0, 0, static_cast<float>(w), viewport_.offset.y},
                             {0, bottom, static_cast<float>(w), static_cast<float>(h) - bottom}};
  for (const SDL_FRect& bar : bars) {
    // Both edges are rounded and the size is their difference. A bar from 769.5 that is 230.5 wide
    // covers 770 to 1000; rounding the width alone would give 231 and pass the edge.
    const SDL_Rect whole{static_cast<int>(std::lround(bar.x)), static_cast<int>(std::lround(bar.y)),
                         static_cast<int>(std::lround(bar.x + bar.w)) - static_cast<int>(std::lround(bar.x)),
                         static_cast<int>(std::lround(bar.y + bar.h)) - static_cast<int>(std::lround(bar.y))};
    quads_->FillRect(whole, ToColor(kBars));
  }
  // A null list tells the painters to note nothing. The list is cleared only while recording, so
  // the last recorded frame stays readable after recording is turned off.
  DrawList* record = recording_ ? &drawList_ : nullptr;
  if (record) record->Clear();
  world_->Draw(engine_.scenes, viewport_, record);
  ui_->Draw(frame.ui, viewport_, frame.caret, record);
  DrawOverlayLabels(frame.labels);
  // Frames end only after the labels, which still lay out their text through the text renderer.
  texts_->EndFrame();
  textures_->EndFrame();
  quads_->EndFrame();
}

void WindowFrontEnd::DrawOverlayLabels(const std::vector<platform::GuiLabel>& labels) {
  for (const platform::GuiLabel& label : labels) {
    // A label without a font size gets 28 game pixels, which is 14 window pixels at scale 0.5.
    const float size = static_cast<float>(label.style.fontSize > 0 ? label.style.fontSize : 28) * viewport_.scale;
    const glm::vec2 box(label.rect.width * viewport_.scale, label.rect.height * viewport_.scale);
    // The layout box is at least one font size each way, so a label with an empty rectangle still
    // has room.
    const TextImage* image = texts_->Layout(label.text, glm::max(box, glm::vec2(size)), static_cast<int>(size));
    if (!image) continue;
    // Labels are placed from the screen's upper left.
    const glm::vec2 at = viewport_.offset + glm::vec2(label.rect.x, label.rect.y) * viewport_.scale;
    const auto& c = label.style.textColor;
    // SDL keeps the tint on the texture until it is set again, so colour and alpha are set before
    // each copy. Clamping comes first, as a float beyond the range of a byte has no defined
    // conversion.
    Sdl().SetTextureColorMod(image->texture, static_cast<Uint8>(std::clamp(c.r, 0.0F, 1.0F) * 255),
                           static_cast<Uint8>(std::clamp(c.g, 0.0F, 1.0F) * 255),
                           static_cast<Uint8>(std::clamp(c.b, 0.0F, 1.0F) * 255));
    Sdl().SetTextureAlphaMod(image->texture, static_cast<Uint8>(std::clamp(c.a, 0.0F, 1.0F) * 255));
    // One factor for both sides keeps the letters' shape, and the 1 prevents enlarging: an image
    // of 200 by 20 in a box of 100 by 30 is drawn at 100 by 10.
    const float shrink = std::min({1.0F, std::max(box.x, size) / static_cast<float>(image->width),
                                   std::max(box.y, size) / static_cast<float>(image->height)});
    const SDL_FRect dst{at.x, at.y, static_cast<float>(image->width) * shrink, static_cast<float>(image->height) * shrink};
    Sdl().RenderCopyF(renderer_, image->texture, nullptr, &dst);
    if (recording_) {
      drawList_.Add(DrawnText{label.text, image->layout.lines,
                              {at.x, at.y, std::max(box.x, size), std::max(box.y, size)}, {dst.x, dst.y, dst.w, dst.h},
                              "label", DrawnLayer::Overlay});
    }
  }
}

Screenshot WindowFrontEnd::Capture() const {
  Screenshot shot;
  Sdl().GetRendererOutputSize(renderer_, &shot.width, &shot.height);
  // Sized before the read, which writes straight into the vector at four bytes a pixel.
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  Sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), shot.width * 4);
  return shot;
}

void WindowFrontEnd::Present() { Sdl().RenderPresent(renderer_); }

}  // namespace frontend
