/*
 * Collects label calls in one program-wide list; taking the labels moves them out and leaves an
 * empty list for the next pass.
 */
#include "platform/ui/immediate_gui.h"

#include <utility>

namespace platform {

namespace {
std::vector<GuiLabel>& Drawn() {
  static std::vector<GuiLabel> labels;
  return labels;
}
}  // namespace

void ImmediateGui::Label(const GuiRect& rect, std::string text, const GuiStyle& style) {
  Drawn().push_back(GuiLabel{rect, std::move(text), style});
}

std::vector<GuiLabel> ImmediateGui::TakeLabels() { return std::exchange(Drawn(), {}); }

}  // namespace platform
