/*
 * Pins the exact asset keys built from names and ids, and checks that a disposable action runs at
 * most once.
 */
#include "tintfold/common/strings.h"

#include <gtest/gtest.h>

#include "tintfold/common/disposable_action.h"

namespace tintfold {
namespace {

TEST(StringsTest, AssetKeysAreBuiltFromTheirParts) {
  EXPECT_EQ(Strings::ToColoredBrushAddress("brush_crayon"), "brush_crayon.colored");
  EXPECT_EQ(Strings::ToBaseBrushAddress("brush_crayon"), "brush_crayon.base");
  EXPECT_EQ(Strings::ToIconLevelAddress("Level_3"), "Level_3.icon");
  EXPECT_EQ(Strings::ToGalleryAddress(12), "Gallery_12");
  EXPECT_EQ(Strings::ToGalleryImageAddress(7), "GalleryImage_7");
}

TEST(DisposableActionTest, TheActionRunsOnTheFirstDisposeOnly) {
  int runs = 0;
  DisposableAction action([&] { ++runs; });
  action.Dispose();
  action.Dispose();
  EXPECT_EQ(runs, 1);
  // The holder drops its action once it has run.
  EXPECT_FALSE(action.Action);
  DisposableAction empty;
  EXPECT_NO_THROW(empty.Dispose());
  // An action that disposes its own holder ends there.
  DisposableAction* self = nullptr;
  // The lambda captures `self` by reference, so the pointer can be set after the holder is built.
  DisposableAction reentrant([&] {
    ++runs;
    self->Dispose();
  });
  self = &reentrant;
  reentrant.Dispose();
  // One more than the earlier 1: the nested Dispose adds nothing.
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace tintfold
