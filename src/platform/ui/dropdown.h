#pragma once
// A dropdown list: options of which one is chosen (its index is the value).
// Its caption, the first text on or under its object (outside the open
// list), shows the chosen option. A click opens the list under it: one item
// per option, each an image with the option's text that takes clicks, drawn
// over the rest of the UI; a click on an item chooses that option and
// closes the list, a click on the dropdown while it is open closes it. The
// front ends draw and list the items as they draw any image, text and
// button. Closing the dropdown's object closes the list.
//
// The notifying setter reports a change to the OnValueChanged observers;
// setting the value it already has reports nothing. Values are kept inside
// the options (0 without options). A copy (an instantiated dropdown) has
// the options and the value, no observers and no open list.

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class Text;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  // [SECTION] Options
  const std::vector<OptionData>& Options() const { return options_; }
  // Removes every option; the value goes back to 0 without a report.
  void ClearOptions();
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);

  // [SECTION] Value
  int Value() const { return value_; }
  // Kept inside the options; reports a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Shows the chosen option's text on the caption (and on an open list).
  void RefreshShownValue();
  Observable<int> OnValueChanged() const { return valueChanged_.AsObservable(); }

  // [SECTION] The list
  // Height of one item of the list, in the canvas's reference units.
  float ItemHeight() const { return itemHeight_; }
  void SetItemHeight(float height) { itemHeight_ = height; }
  bool IsExpanded() const;
  // Opens the list (nothing while the dropdown is not active, enabled and
  // interactable, or has no options); opening it again rebuilds it.
  void Show();
  void Hide();
  // The open list's object, or null.
  GameObject* List() const { return list_.Get(); }

  void OnPointerClick(const PointerEventData& eventData) override;
  // Chooses option `index` from the open list and closes it.
  void OnSelectItem(int index);

 protected:
  // A copy made while the original's list was open drops that list's copy.
  void Awake() override;
  void OnDisable() override { Hide(); }

 private:
  void Set(int value, bool notify);
  Text* Caption() const;

  std::vector<OptionData> options_;
  int value_ = 0;
  float itemHeight_ = 80.0F;
  ObjectRef<GameObject> list_;
  Subject<int> valueChanged_;
};

// One item of an open dropdown list: a click chooses its option.
class DropdownItem : public Cloneable<DropdownItem>, public IPointerClickHandler {
 public:
  ObjectRef<Dropdown> owner;
  int index = 0;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace platform
