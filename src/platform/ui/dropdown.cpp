/*
 * Shows the chosen option in a caption and builds a list of clickable items below it while open. A
 * click on the dropdown toggles the list through Show and Hide; a click on an item reaches
 * OnSelectItem through the item's owner, which closes the list and sets the value. The list is
 * built anew on each Show, and RefreshShownValue rebuilds an open one, so changed options and
 * values reach it. list_ alone records whether it is open.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// The list draws and takes hits over everything else of its canvas.
constexpr int kListSortingOrder = 30000;
// Also the mark by which Awake finds leftover lists, so a direct child of a dropdown must not use
// this name for anything else.
constexpr const char* kListName = "Dropdown List";
const Color kItemColor{0.95F, 0.95F, 0.95F, 1.0F};
const Color kChosenItemColor{0.75F, 0.85F, 1.0F, 1.0F};

// A child of `parent` with a rect transform between the anchors `min` and
// `max` of the parent.
RectTransform& DropdownChild(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  GameObject& child = GameObject::Create<RectTransform>(name, &parent.GetScene());
  auto& rect = static_cast<RectTransform&>(child.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  // A zero size delta makes the child exactly fill the span between its anchors.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

}  // namespace

// list_ and valueChanged_ are left out, so a copy starts closed and without the source's
// subscribers.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable(other), options_(other.options_), value_(other.value_), itemHeight_(other.itemHeight_) {}

void Dropdown::Awake() {
  // A dropdown cloned while open brings a copy of the list that its own list_ does not know, and
  // it is removed here. The loop runs over a copy of the children because removing objects may
  // change the original.
  for (Transform* child : std::vector<Transform*>(GetTransform().Children())) {
    GameObject& object = child->GetGameObject();
    if (object.Name() == kListName && &object != list_.Get()) {
      object.SetActive(false);
      Destroy(object);
    }
  }
  RefreshShownValue();
}

// [SECTION] Options and value

void Dropdown::ClearOptions() {
  options_.clear();
  // Left at 4, the value would index past the end once AddOptions supplies only two entries.
  // Subscribers are not told of this reset.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  std::vector<OptionData> options;
  options.reserve(texts.size());
  for (const std::string& text : texts) options.push_back({text, nullptr});
  AddOptions(options);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  // With three options a value of 7 is kept as 2; with none everything becomes 0. Setting the
  // value already held does nothing, not even a notification.
  const int kept = std::clamp(value, 0, last);
  if (kept == value_) return;
  value_ = kept;
  RefreshShownValue();
  // Sent last, so subscribers already see the new value and caption.
  if (notify) valueChanged_.OnNext(value_);
}

Text* Dropdown::Caption() const {
  const GameObject* list = list_.Get();
  for (Text* text : GetGameObject().GetComponentsInChildren<Text>(true)) {
    // Item labels of an open list are texts below the dropdown too and must not be taken for the
    // caption.
    if (!list || !text->GetTransform().IsChildOf(list->GetTransform())) return text;
  }
  return nullptr;
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = Caption()) {
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
  }
  // Show closes the old list first, so this rebuilds it with the new highlight, or just closes it
  // when no options are left.
  if (IsExpanded()) Show();
}

// [SECTION] The list

bool Dropdown::IsExpanded() const { return static_cast<bool>(list_); }

void Dropdown::Show() {
  Hide();
  if (!IsActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
  GameObject& self = GetGameObject();
  const float count = static_cast<float>(options_.size());
  // Hangs from the dropdown's lower edge, as wide as the dropdown.
  RectTransform& list = DropdownChild(self, kListName, {0, 0}, {1, 0});
  // The pivot on the top edge makes the list grow downwards from the anchor line.
  list.SetPivot({0.5F, 1.0F});
  list.SetSizeDelta({0, itemHeight_ * count});
  auto& canvas = list.GetGameObject().AddComponent<Canvas>();
  // Without the override, EffectiveSortingOrder would return the parent canvas's order and ignore
  // the one set next.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kListSortingOrder);
  list_ = &list.GetGameObject();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Anchors divide the list from the top: of four options, item 1 spans 0.75 down to 0.5.
    const float top = 1.0F - static_cast<float>(i) / count;
    const float bottom = 1.0F - static_cast<float>(i + 1) / count;
    RectTransform& item = DropdownChild(list.GetGameObject(), "Item " + std::to_string(i) + ": " + options_[i].text,
                                        {0, bottom}, {1, top});
    auto& background = item.GetGameObject().AddComponent<Image>(options_[i].image);
    background.SetColor(static_cast<int>(i) == value_ ? kChosenItemColor : kItemColor);
    auto& choice = item.GetGameObject().AddComponent<DropdownItem>();
    choice.owner = this;
    choice.index = static_cast<int>(i);
    auto& label = DropdownChild(item.GetGameObject(), "Item Label", {0, 0}, {1, 1}).GetGameObject().AddComponent<Text>(
        options_[i].text);
    // Hits pass the label and land on the item's background image.
    label.SetRaycastTarget(false);
  }
}

void Dropdown::Hide() {
  // Gone from sight and from hits now, destroyed at the end of the frame
  // (an item's click may be running).
  if (GameObject* list = list_.Get()) {
    list->SetActive(false);
    Destroy(*list);
  }
  // Cleared at once, so IsExpanded is false although the object lives until the end of the frame.
  list_ = nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnSelectItem(int index) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Must come before SetValue, whose refresh would otherwise find the list open and build it
  // again.
  Hide();
  SetValue(index);
}

void DropdownItem::OnPointerClick(const PointerEventData& /*eventData*/) {
  // Chosen once: the dropdown closes the list, this item with it.
  if (Dropdown* dropdown = owner.Get()) dropdown->OnSelectItem(index);
}

}  // namespace platform
