#pragma once
// The shared headers of the main-scene screen templates, for the catalogs
// that build those screens: the settings button and coin counter of every
// PellucorBaseScreenView, and the cat's life-stat header (age text, heaven
// and hell bars with their fly targets, portrait, effect anchor) of a
// TovrelleStatScreenView. Each adds the objects under `root` (the view's
// template root) and sets the view's fields to them.

#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/base/tovrelle_stat_screen_view.h"

namespace pellucor {

// A coin counter on `coins`.
halvane::HalvaneCurrencyView& AddCurrencyView(platform::GameObject& coins);
void AddSharedHeader(platform::GameObject& root, PellucorBaseScreenView& view);
// The shared header too.
void AddLifeStatHeader(platform::GameObject& root, TovrelleStatScreenView& view);

}  // namespace pellucor
