#include "frontend/view/screen_report.h"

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
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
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

// Where an object belongs on the screen, found once per object of a report
// from its parent's: its panel (the outermost object with an enabled canvas
// group under its root canvas, else the root canvas's object), and the
// nearest input field and click handler at or above it.
struct Place {
  const platform::GameObject* panel = nullptr;
  bool panelIsGroup = false;
  const platform::GameObject* field = nullptr;
  const platform::GameObject* clicker = nullptr;
};

class Places {
 public:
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
    if (EnabledComponent<platform::IPointerClickHandler>(object)) place.clicker = &object;
    return places_.emplace(&object, place).first->second;
  }

 private:
  std::unordered_map<const platform::GameObject*, Place> places_;
};

std::string SpriteName(const platform::Image& image) {
  const auto& sprite = image.GetSprite();
  return sprite ? sprite->Name() : std::string();
}

// True when `object` lies under another click handler below `button` (an
// open dropdown's items under the dropdown): its texts are that one's.
bool UnderAnotherClicker(const platform::GameObject& object, const platform::GameObject& button) {
  for (const platform::Transform* at = &object.GetTransform(); at && at != &button.GetTransform(); at = at->Parent()) {
    if (EnabledComponent<platform::IPointerClickHandler>(at->GetGameObject())) return true;
  }
  return false;
}

// What a button says: its texts, else its picture, else its object's name.
std::string ButtonLabel(const platform::GameObject& button) {
  std::string label;
  for (const platform::Text* text : button.GetComponentsInChildren<platform::Text>()) {
    if (!text->IsActiveAndEnabled() || UnderAnotherClicker(text->GetGameObject(), button)) continue;
    const std::string line = OneLine(text->GetText());
    if (line.empty()) continue;
    if (!label.empty()) label += ' ';
    label += line;
  }
  if (!label.empty()) return label;
  for (const platform::Image* image : button.GetComponentsInChildren<platform::Image>()) {
    if (const std::string name = SpriteName(*image); !name.empty()) return name;
  }
  return CaptionFromName(button.Name());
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
std::string ElementLine(const UiElement& element) {
  if (const platform::Text* text = element.AsText()) {
    const std::string line = OneLine(text->GetText());
    return line.empty() ? std::string() : "\"" + line + "\"";
  }
  if (const platform::Image* image = element.AsImage()) {
    const std::string name = SpriteName(*image);
    if (image->FillAmount() < 1.0F) {
      return fmt::format("bar {} {}", name.empty() ? DisplayName(element.object->Name()) : name,
                         Percent(image->FillAmount()));
    }
    return name.empty() ? std::string() : "image " + name;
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
  Places places;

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
    if (const platform::GameObject* buttonObject = place.clicker) {
      if (!done.insert(buttonObject).second) continue;
      const glm::vec2 center = CenterOf(*buttonObject, element);
      // Covered buttons cannot be tapped: they are not offered.
      if (!events || events->ClickTargetAt(center) != buttonObject) continue;
      ReportButton button;
      button.number = static_cast<int>(report.buttons.size()) + 1;
      button.label = ButtonLabel(*buttonObject);
      button.tapPoint = center;
      button.object = const_cast<platform::GameObject*>(buttonObject);
      if (const auto* selectable = buttonObject->GetComponent<platform::Selectable>()) {
        button.interactable = selectable->IsInteractable();
      }
      panel.lines.push_back(fmt::format("[{}] {}{}", button.number, button.label,
                                        button.interactable ? "" : " (disabled)"));
      report.buttons.push_back(std::move(button));
      continue;
    }
    if (std::string line = ElementLine(element); !line.empty()) panel.lines.push_back(std::move(line));
  }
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
