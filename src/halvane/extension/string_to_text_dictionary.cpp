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
    auto labelOf = [this, id] {
      auto it = find(id);
      if (it == this->end()) throw std::out_of_range("No label for " + id + " in the reward texts");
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
