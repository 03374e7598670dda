#pragma once
// Converters of numbers, booleans and strings. Numbers use the invariant
// syntax whatever the process locale: "." as decimal point, no grouping.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "corbelin/blueprint/converter/type_converter.h"

namespace corbelin::blueprint {

namespace detail {
// Strict number syntax: optional blanks around, an optional "+" or "-" sign,
// the whole text consumed, no overflow.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  }
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace detail

// 8- to 64-bit, signed and unsigned integers. Writes the decimal text.
template <std::integral T>
class IntegerConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    T value{};
    if (!detail::ParseNumber(text, value)) this->Fail(text);
    return value;
  }
  std::string ConvertToString(const T& value) const override { return fmt::format("{}", value); }
};

// float and double. Writes the shortest text that reads back to the same value.
template <std::floating_point T>
class FloatConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    T value{};
    if (!detail::ParseNumber(text, value)) this->Fail(text);
    return value;
  }
  std::string ConvertToString(const T& value) const override { return fmt::format("{}", value); }
};

// "true"/"false" in any letter case with blanks around, or 1 and 0.
class BooleanConverter final : public TypeConverter<bool> {
 public:
  bool ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const bool& value) const override { return value ? "true" : "false"; }
};

// The cell text unchanged. Writes blank-only text as the empty string.
class StringConverter final : public TypeConverter<std::string> {
 public:
  std::string ConvertFromString(std::string_view text) const override { return std::string(text); }
  std::string ConvertToString(const std::string& value) const override {
    return TrimBlanks(value).empty() ? std::string() : value;
  }
};

}  // namespace corbelin::blueprint
