#include "tintfold/blueprints/coloring_blueprints.h"

namespace tintfold {

// The tables are built and destroyed here only, so their reader code (the
// vtables, record schemas and converters) is compiled once, in this source,
// rather than in every source that binds or looks up a table.
GalleryBlueprint::GalleryBlueprint() = default;
GalleryBlueprint::~GalleryBlueprint() = default;
MirravelLevelDataBlueprint::MirravelLevelDataBlueprint() = default;
MirravelLevelDataBlueprint::~MirravelLevelDataBlueprint() = default;

}  // namespace tintfold
