#pragma once
// Text helpers. Culture rules are invariant: the same text gives the same
// result on every device.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace corbelin {

class StringExtension {
 public:
  // Every upper-case letter after the first character gets "_" before it,
  // then the whole text is lower-cased: "EventName" -> "event_name",
  // "ABTest" -> "a_b_test", "Already_Snake" -> "already__snake". Text is
  // UTF-8; letter case follows Unicode for every script, with the same
  // (language-independent) rules on every device, so analytics names never
  // depend on the device's language. Malformed bytes are kept as they are.
  static std::string ToSnakeCase(std::string_view text);
  // The text without the ASCII white space (" \t\n\v\f\r") at either end.
  static std::string Trim(std::string_view text);

  // The value as compact JSON (the serializer's default settings).
  template <class T>
  static std::string ToJson(const T& value) {
    return nlohmann::json(value).dump();
  }
};

}  // namespace corbelin
