#pragma once
// The serializable dictionaries that configuration records hold as fields
// (stored as "keys" and "values"; see serializable_dictionary.h).

#include <string>

#include "corbelin/config/ad_types.h"
#include "corbelin/config/custom_types/serializable_dictionary.h"

namespace corbelin {

// Ad-unit ids per placement (custom banner, interstitial, rewarded and
// rewarded-interstitial ids of the ad-network settings).
class Dictionary_AdPlacement_AdId : public SerializableDictionary<AdPlacement, AdId> {
 public:
  Dictionary_AdPlacement_AdId() = default;
};

// MREC ad-unit ids per anchor position.
class Dictionary_AdViewPosition_AdId : public SerializableDictionary<AdViewPosition, AdId> {
 public:
  Dictionary_AdViewPosition_AdId() = default;
};

class StringAdIdSerializableDictionary : public SerializableDictionary<std::string, AdId> {
 public:
  StringAdIdSerializableDictionary() = default;
};

class StringStringSerializableDictionary : public SerializableDictionary<std::string, std::string> {
 public:
  StringStringSerializableDictionary() = default;
};

// A number per id (reward amounts of the racing event, for example).
class StringToIntDictionary : public SerializableDictionary<std::string, int> {};

// A flag per number (daily-reward settings).
class IntToBooleanSerializable : public SerializableDictionary<int, bool> {};

}  // namespace corbelin
