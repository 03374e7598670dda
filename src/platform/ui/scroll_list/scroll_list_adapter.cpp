/*
 * Turns a list of item heights into rows and answers where a row starts, how tall the content is
 * and which items a window shows. Offsets grow downwards from 0, and each query adds up rows
 * afresh, so a changed size needs no other update here.
 */
#include "platform/ui/scroll_list/scroll_list_adapter.h"

namespace platform::detail {

void ScrollListLayout::Reset(int count, float defaultSize) {
  sizes_.assign(static_cast<std::size_t>(count), defaultSize);
}

void ScrollListLayout::SetSize(int index, float size) {
  if (index < 0 || index >= Count()) throw std::out_of_range("No item " + std::to_string(index) + " in the list");
  sizes_[static_cast<std::size_t>(index)] = size;
}

float ScrollListLayout::RowHeight(int row, int perRow) const {
  float height = 0.0F;
  const int first = row * perRow;
  // The last row may be short: 5 items at 3 per row leave items 3 and 4 in row 1.
  for (int i = first; i < std::min(first + perRow, Count()); ++i) height = std::max(height, Size(i));
  return height;
}

float ScrollListLayout::RowTop(int row, int perRow, float spacing) const {
  float top = 0.0F;
  for (int r = 0; r < row && r < RowCount(perRow); ++r) top += RowHeight(r, perRow) + spacing;
  return top;
}

float ScrollListLayout::TotalHeight(int perRow, float spacing) const {
  const int rows = RowCount(perRow);
  if (rows == 0) return 0.0F;
  // No spacing follows the last row: three rows of 50 with spacing 10 make 120 + 50 = 170.
  return RowTop(rows - 1, perRow, spacing) + RowHeight(rows - 1, perRow);
}

void ScrollListLayout::VisibleRange(float top, float height, int perRow, float spacing, int& first,
                                    int& last) const {
  first = 0;
  last = 0;
  const int rows = RowCount(perRow);
  float rowTop = 0.0F;
  int firstRow = -1;
  int endRow = 0;
  for (int r = 0; r < rows; ++r) {
    const float rowBottom = rowTop + RowHeight(r, perRow);
    // A row that only touches an edge is out: with those rows, top 50 and height 60 show row 1
    // alone (60 to 110).
    if (rowBottom > top && rowTop < top + height) {
      if (firstRow < 0) firstRow = r;
      endRow = r + 1;
    } else if (firstRow >= 0) {
      break;
    }
    rowTop = rowBottom + spacing;
  }
  if (firstRow < 0) return;
  first = firstRow * perRow;
  last = std::min(endRow * perRow, Count());
}

}  // namespace platform::detail
