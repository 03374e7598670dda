/*
 * Exercises InputField at two levels: the name validation on a plain string, and whole fields with
 * a text element, a placeholder and focus. Focus is a single static slot, read through Focused,
 * and typing changes a field's text while that field holds it. Tests therefore tap or activate a
 * field before typing, then check the text element, the placeholder, the notifications and the
 * on-screen keyboard that follow from it.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

// What typing `keys` one by one into an empty Name field leaves.
std::string TypedAsName(const std::string& keys) {
  std::string text;
  // Every char is widened to one code point without decoding UTF-8, so this helper suits ASCII
  // keys. The accented letter is tested apart, by its code point.
  for (char32_t c : std::u32string(keys.begin(), keys.end())) {
    InputField::AppendValidated(text, c, InputField::CharacterValidation::Name);
  }
  return text;
}

TEST(InputFieldNameTest, NamesTakeLettersCapitalisedAtWordStartsAndSingleSeparatorsAfterLetters) {
  // Each pair is the keys typed and the name left. In "mi- lo" the space is refused because a
  // hyphen precedes it, and the l after the hyphen becomes a capital, giving "Mi-Lo". In "r2d2"
  // both digits drop out, so the d directly follows the R and stays small.
  const std::pair<const char*, const char*> cases[] = {
      {"milo", "Milo"},
      {"mary-jane", "Mary-Jane"},
      {"o'neil", "O'neil"},          // after an apostrophe the letter stays as typed
      {"van der berg", "Van Der Berg"},
      {" -'milo", "Milo"},           // no separator before the first letter
      {"mi  lo", "Mi Lo"},           // never two separators in a row
      {"mi- lo", "Mi-Lo"},
      {"r2d2", "Rd"},                // digits are refused
      {"tom!?", "Tom"},
      {"McQueen", "McQueen"},        // capitals typed are kept
  };
  for (const auto& [keys, name] : cases) EXPECT_EQ(TypedAsName(keys), name) << keys;
  std::string accented;
  InputField::AppendValidated(accented, 0xE9, InputField::CharacterValidation::Name);  // é
  EXPECT_EQ(accented, "\xC3\x89");                                                     // É
}

struct InputFieldTest : ::testing::Test {
  UiFixture ui;
  // Members are initialised in the order of declaration, so the canvas has to come before the
  // field: MakeField parents its rectangle to it.
  Canvas& canvas = UiFixture::MakeCanvas("Canvas");
  InputField& field = MakeField("Field", 100);

  // Makes a 200 by 50 field at height 100 with its text and placeholder as children. The default
  // field spans x 100 to 300, which is why a click at (150, 120) lands on it.
  InputField& MakeField(const std::string& name, float x) {
    auto& rect = UiFixture::MakeRect(name, canvas.GetTransform(), x, 100, 200, 50);
    rect.GetGameObject().AddComponent<Image>();
    auto& made = rect.GetGameObject().AddComponent<InputField>();
    made.SetTextComponent(&UiFixture::MakeRect("Text", rect, 0, 0, 200, 50).GetGameObject().AddComponent<Text>());
    made.SetPlaceholder(&UiFixture::MakeRect("Hint", rect, 0, 0, 200, 50).GetGameObject().AddComponent<Text>());
    return made;
  }
};

TEST_F(InputFieldTest, ATapFocusesTheFieldAndOnlyTheFocusedFieldTakesTyping) {
  EXPECT_EQ(field.Type("abc"), 0);
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
  ui.events->InjectClick(150, 120);
  ui.Frame();
  ASSERT_TRUE(field.IsFocused());
  EXPECT_TRUE(TouchScreenKeyboard::Visible());

  std::vector<std::string> changes;
  std::vector<std::string> ends;
  // The lists are declared before the subscriptions that write to them, so they outlive both
  // handles.
  auto changed = field.OnValueChanged().Subscribe([&](const std::string& t) { changes.push_back(t); });
  auto ended = field.OnEndEdit().Subscribe([&](const std::string& t) { ends.push_back(t); });
  // Both characters go in with one call and cause one change notification, "ab"; the erase then
  // causes the second, "a".
  EXPECT_EQ(field.Type("ab"), 2);
  EXPECT_TRUE(field.EraseLastCharacter());
  EXPECT_EQ(field.GetText(), "a");
  EXPECT_EQ(field.TextComponent()->GetText(), "a");
  EXPECT_FALSE(field.Placeholder()->Enabled());

  InputField& other = MakeField("Other", 500);
  other.ActivateInputField();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(InputField::Focused(), &other);
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a"}));  // losing the focus ends the edit

  other.Submit();
  EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypedAndSetText) {
  field.SetCharacterLimit(3);
  field.ActivateInputField();
  EXPECT_EQ(field.Type("abcdef"), 3);
  EXPECT_EQ(field.GetText(), "abc");
  // Four two-byte letters are cut to three, six bytes in all, so the limit counts characters and
  // not bytes.
  field.SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(field.GetText(), "\xC3\xA9\xC3\xA9\xC3\xA9");
  field.SetText("");
  EXPECT_TRUE(field.Placeholder()->Enabled());
}

TEST_F(InputFieldTest, ADisabledOrDestroyedFieldLetsTheFocusGo) {
  field.ActivateInputField();
  field.GetGameObject().SetActive(false);
  EXPECT_EQ(InputField::Focused(), nullptr);
  field.GetGameObject().SetActive(true);
  field.ActivateInputField();
  // From here on the field reference dangles and must not be used; only static state is checked.
  DestroyImmediate(field.GetGameObject());
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
}

// A field copied from a template (as every screen's field is) shows what is
// typed in its own text element, and its own placeholder goes while the
// text is not empty; the template's stay as they were.
TEST_F(InputFieldTest, AFieldCopiedFromATemplateShowsItsTextInItsOwnElements) {
  GameObject& original = GameObject::CreateTemplate<RectTransform>("NameField");
  auto& templateField = original.AddComponent<InputField>();
  GameObject& shown = GameObject::CreateTemplate<RectTransform>("Text");
  shown.GetTransform().SetParent(&original.GetTransform(), false);
  GameObject& hint = GameObject::CreateTemplate<RectTransform>("Hint");
  hint.GetTransform().SetParent(&original.GetTransform(), false);
  templateField.SetTextComponent(&shown.AddComponent<Text>());
  templateField.SetPlaceholder(&hint.AddComponent<Text>("Simba"));

  GameObject& copy = Instantiate(original, &canvas.GetTransform());
  auto& copied = *copy.GetComponent<InputField>();
  ASSERT_NE(copied.TextComponent(), nullptr);
  // Text was parented first and Hint second, so they are children 0 and 1 of the copy. The copied
  // field must point at these and not at the template's elements.
  EXPECT_EQ(&copied.TextComponent()->GetGameObject(), &copy.GetTransform().GetChild(0).GetGameObject());
  EXPECT_EQ(&copied.Placeholder()->GetGameObject(), &copy.GetTransform().GetChild(1).GetGameObject());
  copied.ActivateInputField();
  copied.Type("Mochi");
  EXPECT_EQ(copied.TextComponent()->GetText(), "Mochi");
  EXPECT_FALSE(copied.Placeholder()->Enabled());
  EXPECT_EQ(templateField.TextComponent()->GetText(), "");
  EXPECT_TRUE(templateField.Placeholder()->Enabled());
}

}  // namespace
}  // namespace platform
