#pragma once
// The window's system libraries (video, fonts, images), opened at their
// first use: a run without a window never maps them nor the many libraries
// they need. Every call into them goes through these tables,
//   Sdl().CreateWindow(...), Ttf().OpenFont(...), Img().Load_RW(...),
// each function of the type the library's header declares.
// The first call of Sdl(), Ttf() or Img() opens its library; when the
// library is missing or lacks a function it throws WindowLibraryMissing, a
// WindowUnavailable, so the game plays in the terminal instead. Main thread.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "frontend/window/window_unavailable.h"

namespace frontend {

class WindowLibraryMissing : public WindowUnavailable {
 public:
  using WindowUnavailable::WindowUnavailable;
};

#define ZEPHLY_SDL_FUNCTIONS(X)                                                                            \
  X(ConvertSurfaceFormat) X(CreateRGBSurfaceWithFormat) X(CreateRGBSurfaceWithFormatFrom) X(CreateRenderer) \
  X(CreateTexture) X(CreateTextureFromSurface) X(CreateWindow) X(DestroyRenderer) X(DestroyTexture) X(DestroyWindow)        \
  X(FillRect) X(FreeSurface) X(GetCurrentVideoDriver) X(GetDisplayUsableBounds) X(GetError)                \
  X(GetRendererInfo) X(GetRendererOutputSize) X(GetWindowDisplayMode) X(InitSubSystem)         \
  X(PollEvent) X(QueryTexture) X(QuitSubSystem) X(RWFromConstMem) X(RenderCopy) X(RenderCopyF)             \
  X(RenderClear) X(RenderFillRect) X(RenderGeometry) X(RenderPresent) X(RenderReadPixels) X(RenderSetClipRect) X(SetHint) \
  X(SetRenderDrawBlendMode) X(SetRenderDrawColor) X(SetRenderTarget) X(SetTextureAlphaMod) X(SetTextureBlendMode)             \
  X(SetSurfaceBlendMode) X(SetTextureColorMod) X(SoftStretchLinear) X(StartTextInput) X(StopTextInput) X(UpperBlit)

#define ZEPHLY_TTF_FUNCTIONS(X)                                                                        \
  X(CloseFont) X(FontHeight) X(FontLineSkip) X(Init) X(OpenFont) X(Quit) X(RenderUTF8_Blended) X(SizeUTF8)

#define ZEPHLY_IMG_FUNCTIONS(X) X(Load_RW) X(SavePNG)

#define ZEPHLY_LIBRARY_FUNCTION(prefix, name) decltype(&::prefix##name) name = nullptr;
#define ZEPHLY_SDL_FUNCTION(name) ZEPHLY_LIBRARY_FUNCTION(SDL_, name)
#define ZEPHLY_TTF_FUNCTION(name) ZEPHLY_LIBRARY_FUNCTION(TTF_, name)
#define ZEPHLY_IMG_FUNCTION(name) ZEPHLY_LIBRARY_FUNCTION(IMG_, name)

struct SdlFunctions {
  ZEPHLY_SDL_FUNCTIONS(ZEPHLY_SDL_FUNCTION)
};
struct TtfFunctions {
  ZEPHLY_TTF_FUNCTIONS(ZEPHLY_TTF_FUNCTION)
};
struct ImgFunctions {
  ZEPHLY_IMG_FUNCTIONS(ZEPHLY_IMG_FUNCTION)
};

#undef ZEPHLY_SDL_FUNCTION
#undef ZEPHLY_TTF_FUNCTION
#undef ZEPHLY_IMG_FUNCTION
#undef ZEPHLY_LIBRARY_FUNCTION

// The video library (windows, renderers, surfaces, events).
const SdlFunctions& Sdl();
// The font library; opens the video library first.
const TtfFunctions& Ttf();
// The image library; opens the video library first.
const ImgFunctions& Img();

}  // namespace frontend
