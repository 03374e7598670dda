#pragma once
// Maps from ids to UI elements, kept in configuration as serializable
// dictionaries. StringToTextDictionary also counts reward values up on its
// labels.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "corbelin/config/custom_types/serializable_dictionaries.h"
#include "corbelin/config/custom_types/serializable_dictionary.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace halvane {

class StringToTextDictionary : public corbelin::SerializableDictionary<std::string, platform::ObjectRef<platform::Text>> {
 public:
  // The last value shown per id.
  std::unordered_map<std::string, int> currencyIdToRewardValue;

  // For each id of `finalValue`, counts its label up (in game time, over
  // `duration` seconds) from the last value shown for it (0 the first time)
  // to the new value, writing contentFunc(value) into the label it had when
  // the count started at every step. An id without a label fails with
  // std::out_of_range at the first step.
  void SetReward(const std::map<std::string, int>& finalValue, std::function<std::string(int)> contentFunc,
                 float duration);
  // Forgets the values shown, so the next SetReward counts from 0.
  void Reset() { currencyIdToRewardValue.clear(); }
};

class StringToButtonDictionary
    : public corbelin::SerializableDictionary<std::string, platform::ObjectRef<platform::Button>> {};

using StringToIntDictionary = corbelin::StringToIntDictionary;

}  // namespace halvane
