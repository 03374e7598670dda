#pragma once
// The catalogue's entries, shared by the files that draw its groups of
// pictures: each key with its size and the code that draws it.

#include <functional>
#include <map>
#include <string>

#include "picture_canvas.h"

namespace pictures {

struct PictureEntry {
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
};

using PictureEntries = std::map<std::string, PictureEntry>;

// The story's scenes: a backdrop for each place of a cut scene
// ("place_<name>") and the people of the story.
void AddScenePictures(PictureEntries& entries);

// The interface: bars and their frames, rating stars, the tutorial hand,
// the badges that fly to the cat's stats, the daily reward's cards, the
// cooking's order bubble, the feeding bowl, and the coloring's level icons
// and brushes.
void AddInterfacePictures(PictureEntries& entries);

}  // namespace pictures
