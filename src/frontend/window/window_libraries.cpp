#include "frontend/window/window_libraries.h"

#include <string>

#include "platform/core/shared_library.h"

namespace frontend {
namespace {

// The names the libraries are installed under (their ABI versions).
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";
constexpr const char* kImgLibrary = "libSDL2_image-2.0.so.0";

// Opens `soname` and fills a table with `bindAll`; throws
// WindowLibraryMissing saying which library and what is missing.
template <typename Functions, typename BindAll>
Functions Open(const char* soname, const char* what, BindAll bindAll) {
  try {
    Functions functions;
    bindAll(platform::SharedLibrary::Open(soname), functions);
    return functions;
  } catch (const platform::SharedLibraryError& e) {
    throw WindowLibraryMissing(std::string("the ") + what + " cannot be used: " + e.what());
  }
}

}  // namespace

#define ZEPHLY_BIND(prefix, name) library.Bind(#prefix #name, table.name);
#define ZEPHLY_BIND_SDL(name) ZEPHLY_BIND(SDL_, name)
#define ZEPHLY_BIND_TTF(name) ZEPHLY_BIND(TTF_, name)
#define ZEPHLY_BIND_IMG(name) ZEPHLY_BIND(IMG_, name)

// Each table is filled once; when its library cannot be opened the next
// call tries again.

const SdlFunctions& Sdl() {
  static const SdlFunctions functions = Open<SdlFunctions>(
      kSdlLibrary, "window library", [](const platform::SharedLibrary& library, SdlFunctions& table) {
        ZEPHLY_SDL_FUNCTIONS(ZEPHLY_BIND_SDL)
      });
  return functions;
}

const TtfFunctions& Ttf() {
  Sdl();
  static const TtfFunctions functions = Open<TtfFunctions>(
      kTtfLibrary, "font library", [](const platform::SharedLibrary& library, TtfFunctions& table) {
        ZEPHLY_TTF_FUNCTIONS(ZEPHLY_BIND_TTF)
      });
  return functions;
}

const ImgFunctions& Img() {
  Sdl();
  static const ImgFunctions functions = Open<ImgFunctions>(
      kImgLibrary, "image library", [](const platform::SharedLibrary& library, ImgFunctions& table) {
        ZEPHLY_IMG_FUNCTIONS(ZEPHLY_BIND_IMG)
      });
  return functions;
}

}  // namespace frontend
