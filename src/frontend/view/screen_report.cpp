#include "frontend/view/screen_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <map>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "frontend/text/rich_text.h"
#include "frontend/view/ui_walk.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "frontend/view/object_points.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// A text on one line: colour tags dropped, line breaks shown as " / ".
std::string OneLine(const std::string& text) {
  std::string out;
  bool space = false;
  for (char c : StripColorTags(text)) {
    if (c == '\n') {
      out += " / ";
      space = false;
      continue;
    }
    if (c == '\r' || c == '\t' || c == ' ') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

template <class T>
T* EnabledComponent(const platform::GameObject& object) {
  for (T* match : object.GetComponents<T>()) {
    if (auto* component = dynamic_cast<platform::Component*>(match); component && component->IsActiveAndEnabled()) {
      return match;
    }
  }
  return nullptr;
}

// What the row holding `button` shows beside it: the first picture the game
// names, else the first text, of the nearest ancestor (below its screen)
// that shows anything besides the button; empty when there is none.
std::string RowName(const platform::GameObject& button, const IGameStatus* status) {
  const auto outside = [&button](const platform::Component& part) {
    for (const platform::Transform* t = &part.GetGameObject().GetTransform(); t; t = t->Parent()) {
      if (&t->GetGameObject() == &button) return false;
    }
    return true;
  };
  for (const platform::Transform* up = button.GetTransform().Parent(); up; up = up->Parent()) {
    const platform::GameObject& row = up->GetGameObject();
    if (row.GetComponent<platform::Canvas>() || row.GetComponent<platform::CanvasGroup>()) break;
    if (status) {
      for (const platform::Image* image : row.GetComponentsInChildren<platform::Image>()) {
        if (!image->IsActiveAndEnabled() || !outside(*image)) continue;
        const auto& sprite = image->GetSprite();
        const std::string key = sprite ? sprite->Name() : DisplayName(image->GetGameObject().Name());
        if (std::string name = status->PictureName(key); !name.empty()) return name;
      }
    }
    for (const platform::Text* text : row.GetComponentsInChildren<platform::Text>()) {
      if (!text->IsActiveAndEnabled() || !outside(*text)) continue;
      if (std::string line = OneLine(text->GetText()); !line.empty()) return line;
    }
  }
  return {};
}

// Object names that say nothing about what a bar measures.
bool GenericBarPartName(const std::string& name) {
  static const std::set<std::string> kParts = {"Slider", "Fill", "Background", "Bar", "Handle", "Fill Area"};
  return kParts.contains(DisplayName(name));
}

std::string SpriteName(const platform::Image& image) {
  const auto& sprite = image.GetSprite();
  return sprite ? sprite->Name() : std::string();
}

// True when a button shows nothing of its own: no text, no picture.
bool BareButton(const platform::GameObject& button) {
  for (const platform::Text* text : button.GetComponentsInChildren<platform::Text>()) {
    if (text->IsActiveAndEnabled() && !OneLine(text->GetText()).empty()) return false;
  }
  for (const platform::Image* image : button.GetComponentsInChildren<platform::Image>()) {
    if (image->IsActiveAndEnabled() && !SpriteName(*image).empty()) return false;
  }
  return true;
}

// Where an object belongs on the screen, found once per object of a report
// from its parent's: its panel (the outermost object with an enabled canvas
// group under its root canvas, else the root canvas's object), and the
// nearest input field and click handler at or above it.
struct Place {
  const platform::GameObject* panel = nullptr;
  bool panelIsGroup = false;
  const platform::GameObject* field = nullptr;
  const platform::GameObject* clicker = nullptr;
  const platform::Slider* slider = nullptr;
};

class Places {
 public:
  // A bar's root is its slider's object, or that object's parent when the
  // slider's object is only called "Slider" (its background and its
  // neighbours belong to the bar too; their texts are still listed).
  explicit Places(const platform::SceneManager& scenes) {
    for (const platform::Slider* slider : scenes.FindObjectsOfType<platform::Slider>()) {
      if (!slider->IsActiveAndEnabled()) continue;
      const platform::GameObject* root = &slider->GetGameObject();
      if (const platform::Transform* parent = root->GetTransform().Parent();
          parent && GenericBarPartName(root->Name()) && !parent->GetGameObject().GetComponent<platform::Canvas>() &&
          !parent->GetGameObject().GetComponent<platform::CanvasGroup>()) {
        root = &parent->GetGameObject();
      }
      barRoots_.emplace(root, slider);
    }
  }

  // The object whose pictures and texts label `button`: the item holding
  // it when it is the item's bare button, else the button itself.
  const platform::GameObject& LabelRoot(const platform::GameObject& button) {
    const platform::Transform* parent = button.GetTransform().Parent();
    return parent && ItemButton(parent->GetGameObject()) == &button ? parent->GetGameObject() : button;
  }

  const Place& Of(const platform::GameObject& object) {
    if (auto it = places_.find(&object); it != places_.end()) return it->second;
    Place place;
    const platform::Transform* parent = object.GetTransform().Parent();
    const auto* canvas = object.GetComponent<platform::Canvas>();
    if (!parent || (canvas && canvas->IsRootCanvas())) {
      place.panel = &object;
    } else {
      place = Of(parent->GetGameObject());
      if (!place.panelIsGroup && !canvas && EnabledComponent<platform::CanvasGroup>(object)) {
        place.panel = &object;
        place.panelIsGroup = true;
      }
    }
    if (EnabledComponent<platform::InputField>(object)) place.field = &object;
    if (EnabledComponent<platform::IPointerClickHandler>(object)) {
      place.clicker = &object;
    } else if (parent && !place.clicker) {
      // The picture and texts beside an item's bare button are what the
      // button shows.
      if (const platform::GameObject* button = ItemButton(parent->GetGameObject())) place.clicker = button;
    }
    if (auto bar = barRoots_.find(&object); bar != barRoots_.end()) place.slider = bar->second;
    return places_.emplace(&object, place).first->second;
  }

 private:
  // The one bare button among the direct children of `item`, which is no
  // screen of its own; null when there is none or more than one.
  const platform::GameObject* ItemButton(const platform::GameObject& item) {
    if (auto it = itemButtons_.find(&item); it != itemButtons_.end()) return it->second;
    const platform::GameObject* found = nullptr;
    if (!item.GetComponent<platform::Canvas>() && !item.GetComponent<platform::CanvasGroup>()) {
      int clickers = 0;
      for (const platform::Transform* child : item.GetTransform().Children()) {
        const platform::GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || !EnabledComponent<platform::IPointerClickHandler>(object)) continue;
        ++clickers;
        found = &object;
      }
      if (clickers != 1 || !BareButton(*found)) found = nullptr;
    }
    return itemButtons_.emplace(&item, found).first->second;
  }

  std::unordered_map<const platform::GameObject*, Place> places_;
  std::unordered_map<const platform::GameObject*, const platform::Slider*> barRoots_;
  std::unordered_map<const platform::GameObject*, const platform::GameObject*> itemButtons_;
};

// True when `object` is a dropdown or lies in one (an option of its list).
bool InDropdown(const platform::GameObject& object) {
  for (const platform::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    if (at->GetGameObject().GetComponent<platform::Dropdown>()) return true;
  }
  return false;
}

// True when `object` lies under another click handler below `button` (an
// open dropdown's items under the dropdown): its texts and pictures are
// that one's.
bool UnderAnotherClicker(const platform::GameObject& object, const platform::GameObject& button) {
  for (const platform::Transform* at = &object.GetTransform(); at && at != &button.GetTransform(); at = at->Parent()) {
    if (EnabledComponent<platform::IPointerClickHandler>(at->GetGameObject())) return true;
  }
  return false;
}

// The picture a button shows, by the name the game gives it; else its key
// when the button has nothing else to say (`fallbackToKey`).
std::string ButtonPicture(const platform::GameObject& button, const IGameStatus* status, bool fallbackToKey) {
  std::string firstKey;
  for (const platform::Image* image : button.GetComponentsInChildren<platform::Image>()) {
    if (!image->IsActiveAndEnabled() || UnderAnotherClicker(image->GetGameObject(), button)) continue;
    const std::string key = SpriteName(*image);
    if (key.empty()) continue;
    if (status) {
      if (std::string name = status->PictureName(key); !name.empty()) return name;
    }
    if (firstKey.empty()) firstKey = key;
  }
  return fallbackToKey ? firstKey : std::string();
}

// What a button says (`button` or the item holding it): the name of the
// picture it shows, then its texts; else its picture's key; else nothing.
std::string ButtonLabel(const platform::GameObject& button, const IGameStatus* status) {
  std::string texts;
  for (const platform::Text* text : button.GetComponentsInChildren<platform::Text>()) {
    if (!text->IsActiveAndEnabled() || UnderAnotherClicker(text->GetGameObject(), button)) continue;
    const std::string line = OneLine(text->GetText());
    if (line.empty()) continue;
    if (!texts.empty()) texts += ' ';
    texts += line;
  }
  std::string label = ButtonPicture(button, status, texts.empty());
  // A text that already names the picture says it once.
  if (!label.empty() && texts.starts_with(label)) label.clear();
  if (!texts.empty()) label += (label.empty() ? "" : " ") + texts;
  return label;
}

// A bar's name: its object's, or its nearest ancestor's that says more
// than "Slider" or "Fill".
std::string BarName(const platform::GameObject& object) {
  for (const platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const platform::GameObject& at = t->GetGameObject();
    if (at.GetComponent<platform::Canvas>()) break;
    if (!GenericBarPartName(at.Name())) return CaptionFromName(at.Name());
  }
  return CaptionFromName(object.Name());
}

// "[######----]": a bar of ten cells, filled to `fraction`.
std::string BarCells(float fraction) {
  const int full = static_cast<int>(std::lround(std::clamp(fraction, 0.0F, 1.0F) * 10.0F));
  return "[" + std::string(static_cast<std::size_t>(full), '#') + std::string(static_cast<std::size_t>(10 - full), '-') +
         "]";
}

std::string BarNumber(float value) {
  if (std::abs(value - std::round(value)) < 0.005F) return fmt::format("{}", static_cast<long>(std::lround(value)));
  return fmt::format("{:.1f}", value);
}

// "bar Hunger Bar [###-------] 15/50": a slider with its value; one whose
// range is 0 to 1 as a percentage.
std::string SliderLine(const platform::Slider& slider) {
  const float fraction = slider.NormalizedValue();
  const bool unitRange = slider.MinValue() == 0.0F && slider.MaxValue() == 1.0F;
  const std::string value = unitRange ? fmt::format("{}%", static_cast<int>(std::lround(fraction * 100.0F)))
                                      : BarNumber(slider.Value()) + "/" + BarNumber(slider.MaxValue());
  return fmt::format("bar {} {} {}", BarName(slider.GetGameObject()), BarCells(fraction), value);
}

// True when `element` is a text of a bar's item that lies outside the
// slider's own object.
bool TextBesideBar(const UiElement& element, const platform::Slider& slider) {
  if (!element.AsText()) return false;
  const platform::Transform* sliderTransform = &slider.GetGameObject().GetTransform();
  for (const platform::Transform* at = &element.object->GetTransform(); at; at = at->Parent()) {
    if (at == sliderTransform) return false;
  }
  return true;
}

glm::vec2 CenterOf(const platform::GameObject& object, const UiElement& fallback) {
  if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&object.GetTransform())) {
    return rect->WorldRect().Center();
  }
  return fallback.Center();
}

std::string Percent(float fraction) { return fmt::format("{}%", static_cast<int>(std::lround(fraction * 100.0F))); }

// The line of one element that is neither a button's nor a field's part;
// empty for a plain panel.
std::string ElementLine(const UiElement& element, const IGameStatus* status) {
  if (const platform::Text* text = element.AsText()) {
    const std::string line = OneLine(text->GetText());
    return line.empty() ? std::string() : "\"" + line + "\"";
  }
  if (const platform::Image* image = element.AsImage()) {
    const std::string name = SpriteName(*image);
    if (image->FillAmount() < 1.0F) {
      return fmt::format("bar {} {} {}", name.empty() ? BarName(*element.object) : name,
                         BarCells(image->FillAmount()), Percent(image->FillAmount()));
    }
    // A picture the game names: by its sprite, or (a picture object made
    // for one key) by its object's name.
    const std::string key = name.empty() ? DisplayName(element.object->Name()) : name;
    const std::string readable = status ? status->PictureName(key) : std::string();
    if (name.empty()) return readable.empty() ? std::string() : "image " + readable;
    return readable.empty() ? "image " + name : "image " + name + " (" + readable + ")";
  }
  if (const platform::RawImage* raw = element.AsRawImage()) {
    const auto& texture = raw->GetTexture();
    return texture ? "image " + texture->Name() : std::string();
  }
  return {};
}

std::string FieldLine(const ReportField& field) {
  std::string line = field.text.empty() ? "field (empty)" : "field \"" + field.text + "\"";
  if (!field.placeholder.empty()) line += " placeholder \"" + field.placeholder + "\"";
  if (field.focused) line += " [typing]";
  return line;
}

}  // namespace

std::string DisplayName(const std::string& objectName) {
  std::string name = objectName;
  static constexpr std::string_view kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  const auto last = name.find_last_not_of(' ');
  return last == std::string::npos ? name : name.substr(0, last + 1);
}

std::string CaptionFromName(const std::string& objectName) {
  const std::string name = DisplayName(objectName);
  // Words: split at '_', '-', spaces and where a capital follows a small letter.
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::exchange(word, {}));
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_' || c == '-' || c == ' ') {
      flush();
      continue;
    }
    const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0) flush();
    word += c;
  }
  flush();
  // "Btn" and "Button" say nothing on a button.
  std::erase_if(words, [](const std::string& w) {
    std::string lower;
    for (char c : w) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "btn" || lower == "button";
  });
  std::string caption;
  for (std::string& w : words) {
    w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    if (!caption.empty()) caption += ' ';
    caption += w;
  }
  return caption.empty() ? name : caption;
}

ScreenReport BuildScreenReport(const platform::SceneManager& scenes, const IGameStatus* status) {
  ScreenReport report;
  report.scene = scenes.ActiveScene().Name();
  const platform::EventSystem* events = platform::EventSystem::Current();
  std::map<const platform::GameObject*, std::size_t> panels;
  std::set<const platform::GameObject*> done;  // buttons and fields already listed
  std::vector<std::pair<std::size_t, std::size_t>> buttonLines;  // panel and line of each button
  Places places(scenes);

  for (const UiElement& element : CollectUiElements()) {
    const Place& place = places.Of(*element.object);
    const platform::GameObject& panelObject = *place.panel;
    auto [at, added] = panels.try_emplace(&panelObject, report.panels.size());
    if (added) report.panels.push_back({DisplayName(panelObject.Name()), {}});
    ReportPanel& panel = report.panels[at->second];

    if (const platform::GameObject* fieldObject = place.field) {
      if (!done.insert(fieldObject).second) continue;
      const auto* field = EnabledComponent<platform::InputField>(*fieldObject);
      ReportField entry;
      entry.text = field->GetText();
      if (const auto* placeholder = dynamic_cast<const platform::Text*>(field->Placeholder())) {
        entry.placeholder = OneLine(placeholder->GetText());
      }
      entry.focused = field->IsFocused();
      entry.tapPoint = CenterOf(*fieldObject, element);
      entry.object = const_cast<platform::GameObject*>(fieldObject);
      panel.lines.push_back(FieldLine(entry));
      report.fields.push_back(std::move(entry));
      continue;
    }
    if (const platform::Slider* slider = place.slider) {
      if (done.insert(&slider->GetGameObject()).second) panel.lines.push_back(SliderLine(*slider));
      // The bar's own pictures say no more than its line; a text beside it
      // (the multiplier under a marker, the coins it pays) does.
      if (!place.clicker && !TextBesideBar(element, *slider)) continue;
    }
    if (const platform::GameObject* buttonObject = place.clicker) {
      if (!done.insert(buttonObject).second) continue;
      const glm::vec2 center = CenterOf(*buttonObject, element);
      // Covered buttons cannot be tapped: they are not offered.
      if (!events || events->ClickTargetAt(center) != buttonObject) continue;
      ReportButton button;
      button.number = static_cast<int>(report.buttons.size()) + 1;
      button.label = ButtonLabel(places.LabelRoot(*buttonObject), status);
      if (button.label.empty()) button.label = CaptionFromName(buttonObject->Name());
      button.tapPoint = center;
      button.object = const_cast<platform::GameObject*>(buttonObject);
      if (const auto* selectable = buttonObject->GetComponent<platform::Selectable>()) {
        button.interactable = selectable->IsInteractable();
      }
      buttonLines.push_back({at->second, panel.lines.size()});
      panel.lines.emplace_back();  // written once every label is known
      report.buttons.push_back(std::move(button));
      continue;
    }
    if (std::string line = ElementLine(element, status); !line.empty()) panel.lines.push_back(std::move(line));
  }
  // Buttons that read alike ("Buy" on every row of a shop) are told apart by
  // what their row shows. An open dropdown reads as its chosen option, as
  // does that option in its list: both stay as they are.
  std::map<std::string, int> sameLabel;
  for (const ReportButton& button : report.buttons) ++sameLabel[button.label];
  for (std::size_t i = 0; i < report.buttons.size(); ++i) {
    ReportButton& button = report.buttons[i];
    if (sameLabel[button.label] > 1) {
      const platform::GameObject* object = button.object.Get();
      if (object && !InDropdown(*object)) {
        if (std::string row = RowName(*object, status); !row.empty()) button.label += " (" + row + ")";
      }
    }
    const auto [panelIndex, lineIndex] = buttonLines[i];
    report.panels[panelIndex].lines[lineIndex] =
        fmt::format("[{}] {}{}", button.number, button.label, button.interactable ? "" : " (disabled)");
  }
  report.world = TouchableWorldObjects(scenes);
  if (status) report.status = status->Fields();
  return report;
}

std::string ScreenReport::Format() const {
  std::string out = "== " + scene + " ==\n";
  for (const ReportPanel& panel : panels) {
    if (panel.lines.empty()) continue;
    out += panel.title + "\n";
    for (const std::string& line : panel.lines) out += "  " + line + "\n";
  }
  if (!world.empty()) {
    out += "world:";
    for (std::size_t i = 0; i < world.size(); ++i) out += (i == 0 ? " " : ", ") + world[i];
    out += "\n";
  }
  if (!status.empty()) out += "status: " + FormatStatus(status) + "\n";
  return out;
}

const ReportButton* ScreenReport::Button(int number) const {
  if (number < 1 || number > static_cast<int>(buttons.size())) return nullptr;
  return &buttons[static_cast<std::size_t>(number) - 1];
}

}  // namespace frontend
