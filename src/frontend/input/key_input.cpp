/*
 * Routes key actions to whichever input field or event system is current at the moment of the
 * call; nothing is cached between calls. The bool results tell the caller whether there was a
 * receiver.
 */
#include "frontend/input/key_input.h"

#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace frontend {

bool TypeIntoFocusedField(std::string_view utf8) {
  platform::InputField* field = platform::InputField::Focused();
  if (!field) return false;
  field->Type(utf8);
  return true;
}

bool EraseInFocusedField() {
  platform::InputField* field = platform::InputField::Focused();
  // The null check comes first, so no focus reads as false, just like a field with nothing to
  // erase.
  return field && field->EraseLastCharacter();
}

bool SubmitFocusedField() {
  platform::InputField* field = platform::InputField::Focused();
  if (!field) return false;
  field->Submit();
  return true;
}

bool PressBackKey() {
  platform::EventSystem* events = platform::EventSystem::Current();
  if (!events) return false;
  events->InjectBackKey();
  return true;
}

}  // namespace frontend
