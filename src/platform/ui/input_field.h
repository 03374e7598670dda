#pragma once
// A single-line text input. A click (tap) focuses it; while focused, typed
// text goes in at the end, one character at a time through the character
// validation and the character limit. Its text element shows the text; its
// placeholder shows while the text is empty. One field is focused at a time;
// the on-screen keyboard is up while one is (TouchScreenKeyboard).
//
// OnValueChanged reports every change of the text (typed or set);
// OnEndEdit reports the text when an edit ends (Submit, or focus lost).
// A copy (an instantiated field) has no observers and is not focused.

#include <string>
#include <string_view>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class Graphic;
class Text;

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
 public:
  enum class CharacterValidation {
    None,
    // Letters; a lower-case letter typed first, or right after a space or a
    // hyphen, becomes upper-case; a space, a hyphen or an apostrophe only
    // right after a letter; digits and other signs are refused.
    Name,
  };

  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  // The field that has the focus, or null.
  static InputField* Focused();

  const std::string& GetText() const { return text_; }
  // Replaces the text as it is (no validation, but cut to the limit) and
  // reports the change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // The element that shows the text, and the one shown while it is empty.
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  CharacterValidation GetCharacterValidation() const { return validation_; }
  void SetCharacterValidation(CharacterValidation validation) { validation_ = validation; }
  // The most characters the text may hold; 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool IsFocused() const { return Focused() == this; }
  // Takes the focus (ignored when not active, enabled and interactable).
  void ActivateInputField();
  // Gives the focus up, ending the edit.
  void DeactivateInputField();

  // Typing, for the front end: `utf8` goes in character by character, each
  // one validated. Returns how many characters went in. Ignored unless
  // focused.
  int Type(std::string_view utf8);
  // Removes the last character (backspace); false when there was none.
  bool EraseLastCharacter();
  // Ends the edit (Enter).
  void Submit();

  Observable<std::string> OnValueChanged() const { return valueChanged_.AsObservable(); }
  Observable<std::string> OnEndEdit() const { return endEdit_.AsObservable(); }

  // The text after `character` (a code point) is typed at the end of
  // `text` under `validation`, or nothing when it is refused. Exposed for
  // tests and for whoever validates pasted text.
  static bool AppendValidated(std::string& text, char32_t character, CharacterValidation validation);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  // A copy made from a template shows its text in its own text element and
  // placeholder, not in the template's.
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::string Limited(std::string text) const;
  void Changed(bool notify);
  void Refresh();
  int CharacterCount() const;

  std::string text_;
  ObjectRef<Text> textComponent_;
  ObjectRef<Graphic> placeholder_;
  ObjectRef<GameObject> copiedFrom_;
  CharacterValidation validation_ = CharacterValidation::None;
  int characterLimit_ = 0;
  Subject<std::string> valueChanged_;
  Subject<std::string> endEdit_;
};

// The phone's on-screen keyboard, as far as the game can see it.
class TouchScreenKeyboard {
 public:
  // True while an input field has the focus.
  static bool Visible() { return InputField::Focused() != nullptr; }
};

}  // namespace platform
