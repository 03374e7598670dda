/*
 * Keeps one text per field and a single program-wide pointer to the focused field. Typing and
 * erasing work only on the focused field, while setting the text works on any; both end in
 * Changed, which updates the elements on screen before observers hear of it. Focus moves through
 * ActivateInputField and DeactivateInputField, and the latter reports the end of the edit. A
 * copied field remembers its source object until Awake, where its element references are moved to
 * its own hierarchy.
 */
#include "platform/ui/input_field.h"

#include <type_traits>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

InputField* gFocused = nullptr;

bool IsLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters of this
  // block.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;  // Latin letters with marks
  if (c >= 0x386 && c <= 0x3FF) return c != 0x387;             // Greek
  return c >= 0x400 && c <= 0x4FF;                             // Cyrillic
}

// Covers only letters whose capital lies exactly 0x20 below, since ToUpper subtracts that: 0x436
// gives 0x416. Final sigma, 0x3C2, is left out because no capital sits at 0x3A2.
bool IsLowerCaseLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
         (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F);
}

// The upper-case form of the letters IsLowerCaseLetter names: each sits
// 0x20 above its capital in these blocks.
char32_t ToUpper(char32_t c) { return IsLowerCaseLetter(c) ? c - 0x20 : c; }

bool IsNameSeparator(char32_t c) { return c == U' ' || c == U'-' || c == U'\''; }

}  // namespace

InputField::InputField(const InputField& other)
    : Cloneable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      copiedFrom_(&other.GetGameObject()),
      validation_(other.validation_),
      characterLimit_(other.characterLimit_) {}

InputField::~InputField() {
  if (gFocused == this) gFocused = nullptr;
}

InputField* InputField::Focused() { return gFocused; }

void InputField::Awake() {
  // References to the elements below the object this field was copied
  // from go to the same places below this one.
  const GameObject* source = copiedFrom_.Get();
  if (!source || source == &GetGameObject()) return;
  const auto rebound = [&](auto& reference) {
    auto* target = reference.Get();
    // A target outside the source's hierarchy is shared on purpose of the check: the copy keeps
    // pointing at the same element.
    if (!target || !target->GetTransform().IsChildOf(source->GetTransform())) return;
    std::vector<int> path;
    // Indices are gathered from the target upwards, so they are walked in reverse below: child 2
    // of child 0 is stored as 2, 0 and followed as 0, then 2.
    for (const Transform* at = &target->GetTransform(); at != &source->GetTransform(); at = at->Parent()) {
      path.push_back(at->GetSiblingIndex());
    }
    Transform* place = &GetTransform();
    for (auto index = path.rbegin(); index != path.rend(); ++index) {
      if (*index >= place->ChildCount()) {
        // The copy has no child at this place, so the reference is cleared rather than left on the
        // source's element.
        reference = nullptr;
        return;
      }
      place = &place->GetChild(*index);
    }
    using Target = std::remove_pointer_t<decltype(target)>;
    const std::vector<Target*> theirs = target->GetGameObject().template GetComponents<Target>();
    const std::vector<Target*> mine = place->GetGameObject().template GetComponents<Target>();
    reference = nullptr;
    // An object may hold several components of the type, so the match is by position: the second
    // one there becomes the second one here. Without a counterpart the reference stays null.
    for (std::size_t i = 0; i < theirs.size() && i < mine.size(); ++i) {
      if (theirs[i] == target) reference = mine[i];
    }
  };
  rebound(textComponent_);
  rebound(placeholder_);
  Refresh();
}

void InputField::SetText(std::string text) {
  const std::string before = text_;
  text_ = Limited(std::move(text));
  // Compared after the cut: with a limit of 3, setting "abcd" over "abc" refreshes the elements
  // but reports nothing.
  Changed(text_ != before);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
  Changed(false);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Cuts the present text to the new limit, and reports a change only if that shortened it.
  SetText(text_);
}

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ == 0) return text;
  // The limit counts code points, not bytes, so a cut never splits a multi-byte character.
  const std::vector<char32_t> points = utf8::Decode(text);
  if (static_cast<int>(points.size()) <= characterLimit_) return text;
  std::string cut;
  for (int i = 0; i < characterLimit_; ++i) utf8::Append(cut, points[static_cast<std::size_t>(i)]);
  return cut;
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable() || gFocused == this) return;
  // The previous field's end-of-edit observers run before this field takes the focus.
  if (InputField* previous = gFocused) previous->DeactivateInputField();
  gFocused = this;
}

void InputField::DeactivateInputField() {
  if (gFocused != this) return;
  // Cleared before reporting, so an observer that calls back into this method returns at once and
  // the edit is reported once.
  gFocused = nullptr;
  endEdit_.OnNext(text_);
}

int InputField::Type(std::string_view utf8Text) {
  if (!IsFocused()) return 0;
  int typed = 0;
  for (char32_t c : utf8::Decode(utf8Text)) {
    // Counted anew for each character, as refused ones take up no room.
    if (characterLimit_ > 0 && CharacterCount() >= characterLimit_) break;
    if (AppendValidated(text_, c, validation_)) ++typed;
  }
  // One report for the whole call, however many characters went in.
  if (typed > 0) Changed(true);
  return typed;
}

bool InputField::EraseLastCharacter() {
  if (!IsFocused() || !utf8::PopBack(text_)) return false;
  Changed(true);
  return true;
}

void InputField::Submit() { DeactivateInputField(); }

bool InputField::AppendValidated(std::string& text, char32_t c, CharacterValidation validation) {
  if (c < 0x20 || c == 0x7F) return false;  // control characters never go in
  if (validation == CharacterValidation::None) {
    utf8::Append(text, c);
    return true;
  }
  const std::vector<char32_t> points = utf8::Decode(text);
  const char32_t previous = points.empty() ? 0 : points.back();
  if (IsLetter(c)) {
    // An apostrophe does not start a word: "anne-marie" becomes "Anne-Marie", but "o'neil" becomes
    // "O'neil".
    const bool startsWord = points.empty() || previous == U' ' || previous == U'-';
    utf8::Append(text, startsWord ? ToUpper(c) : c);
    return true;
  }
  // With empty text `previous` is 0, which is no letter, so a separator can neither come first nor
  // follow another.
  if (IsNameSeparator(c) && IsLetter(previous)) {
    utf8::Append(text, c);
    return true;
  }
  return false;
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnDestroy() {
  if (gFocused == this) gFocused = nullptr;
}

void InputField::Changed(bool notify) {
  Refresh();
  if (notify) valueChanged_.OnNext(text_);
}

void InputField::Refresh() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

int InputField::CharacterCount() const { return utf8::Length(text_); }

}  // namespace platform
