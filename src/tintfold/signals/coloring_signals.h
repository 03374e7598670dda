#pragma once
// The coloring scene's signals. Each is made anew for every firing and
// delivered at once on the firing (main) thread.

#include <optional>
#include <string>

namespace tintfold {

// The page's undo button (after its interstitial): the tracing or painting
// state steps back.
struct UndoSignal {};

// The page's tap-to-start button, or the waiting state itself on every
// entry after the first: tracing begins.
struct TapToStartSignal {};

// A gallery picture has been loaded and placed.
struct GalleryStartedSignal {
  int ID = 0;
};

// The brush takes the sprites of this item of the template item table (none:
// the player has no chosen brush, and the brush keeps its sprites).
struct ChangeBrushSignal {
  std::optional<std::string> BrushID;
};

// A level or picture load begins: the machine rests in its void state.
struct EnterVoidStateSignal {};

}  // namespace tintfold
