#include "halvane/extension/string_to_text_dictionary.h"

#include <memory>
#include <stdexcept>

#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

void StringToTextDictionary::SetReward(const std::map<std::string, int>& finalValue,
                                       std::function<std::string(int)> contentFunc, float duration) {
  for (const auto& [id, end] : finalValue) {
    const int start = currencyIdToRewardValue.try_emplace(id, 0).first->second;
    auto current = std::make_shared<int>(start);
    // The tween may outlive this dictionary (its view went away): it keeps a
    // handle to the label, never the dictionary.
    const auto found = find(id);
    const bool hasLabel = found != this->end();
    const platform::ObjectRef<platform::Text> label = hasLabel ? found->second : nullptr;
    // A structured binding is captured through a copy (clang before 16
    // cannot capture one by name).
    platform::TweenInt([current] { return *current; },
                       [current, hasLabel, label, contentFunc, key = id](int value) {
                         if (!hasLabel) throw std::out_of_range("No label for " + key + " in the reward texts");
                         *current = value;
                         if (platform::Text* text = label.Get()) text->SetText(contentFunc(value));
                       },
                       end, duration);
    currencyIdToRewardValue[id] = end;
  }
}

}  // namespace halvane
