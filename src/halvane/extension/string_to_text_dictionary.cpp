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
    // A structured binding is captured through a copy (clang before 16
    // cannot capture one by name).
    auto labelOf = [this, key = id] {
      auto it = find(key);
      if (it == this->end()) throw std::out_of_range("No label for " + key + " in the reward texts");
      return it->second;
    };
    platform::TweenInt([current] { return *current; },
                       [current, labelOf, contentFunc](int value) {
                         *current = value;
                         if (platform::Text* label = labelOf().Get()) label->SetText(contentFunc(value));
                       },
                       end, duration);
    currencyIdToRewardValue[id] = end;
  }
}

}  // namespace halvane
