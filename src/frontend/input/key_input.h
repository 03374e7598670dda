#pragma once
// Keys the player presses, handed to the engine: typed text into the input
// field that has the focus, and the back key into the UI event system.

#include <string_view>

namespace frontend {

// Types `utf8` into the focused input field; false when no field has the
// focus.
bool TypeIntoFocusedField(std::string_view utf8);
// Backspace in the focused field; false when there is none or it was empty.
bool EraseInFocusedField();
// Enter: ends the edit of the focused field; false when there is none.
bool SubmitFocusedField();
// The back key (Escape); false when there is no event system to tell.
bool PressBackKey();

}  // namespace frontend
