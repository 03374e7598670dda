#pragma once
// Converters of numbers, booleans and strings. Numbers use the invariant
// syntax whatever the process locale: "." as decimal point, no grouping.

#include <cfloat>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include <fmt/format.h>

#include "corbelin/blueprint/converter/type_converter.h"

namespace corbelin::blueprint {

namespace detail {
// Short plain decimals ("-12.375") as std::from_chars reads them, without its
// general machinery: when the digits and the power of ten are both exact in
// T, one division gives the correctly rounded value. False when the text is
// not of that form (from_chars decides then).
template <std::floating_point T>
bool ParseShortDecimal(std::string_view text, T& out) {
  // Digits that fit the significand, and powers of ten that are exact.
  constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 7 : 15;
  constexpr int kMaxPower = sizeof(T) == sizeof(float) ? 10 : 22;
  static constexpr T kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (text.size() > static_cast<std::size_t>(kMaxDigits) + 2) return false;  // more digits than fit
  const char* p = text.data();
  const char* end = p + text.size();
  bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int count = 0;
  int fraction = 0;
  const char* first = p;
  for (; p != end && *p >= '0' && *p <= '9'; ++p, ++count) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  if (p == first) return false;
  if (p != end) {
    if (*p != '.') return false;
    const char* point = ++p;
    for (; p != end && *p >= '0' && *p <= '9'; ++p, ++count) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    fraction = static_cast<int>(p - point);
    if (fraction == 0 || p != end) return false;
  }
  if (count > kMaxDigits || fraction > kMaxPower) return false;
  T value = static_cast<T>(digits) / kPowers[fraction];
  out = negative ? -value : value;
  return true;
}

// Short plain integers ("-1234") as std::from_chars reads them: no more
// digits than always fit T, so no overflow check is needed. False when the
// text is not of that form (from_chars decides then).
template <std::integral T>
bool ParseShortInteger(std::string_view text, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    return false;
  } else {
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = false;
    if constexpr (std::is_signed_v<T>) {
      negative = p != end && *p == '-';
      if (negative) ++p;
    }
    const auto count = static_cast<std::size_t>(end - p);
    if (count == 0 || count > static_cast<std::size_t>(std::numeric_limits<T>::digits10)) return false;
    std::uint64_t value = 0;
    for (; p != end; ++p) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0');
      if (digit > 9) return false;
      value = value * 10 + digit;
    }
    out = negative ? static_cast<T>(-static_cast<std::int64_t>(value)) : static_cast<T>(value);
    return true;
  }
}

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
  // Rounding in the precision of T (no wider evaluation) makes the short form exact.
  if constexpr (std::is_floating_point_v<T> && FLT_EVAL_METHOD == 0 && std::numeric_limits<T>::is_iec559)
    if (ParseShortDecimal(text, out)) return true;
  if constexpr (std::is_integral_v<T>)
    if (ParseShortInteger(text, out)) return true;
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

// float and double. Writes the round-trip form ("R": the shortest text that
// reads back to the same value); should the largest value of the type not
// read back in that form, every value is written with 9 (float) or 17
// (double) significant digits instead. The choice is made once.
template <std::floating_point T>
class FloatConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    T value{};
    if (!detail::ParseNumber(text, value)) this->Fail(text);
    return value;
  }
  std::string ConvertToString(const T& value) const override {
    if (defaultFormat() == "R") return fmt::format("{}", value);
    return fmt::format(sizeof(T) == sizeof(float) ? "{:.9g}" : "{:.17g}", value);
  }
  // "R", or "G9" / "G17" when the round-trip form fails for the type.
  static const std::string& defaultFormat() {
    static const std::string format = [] {
      const T largest = std::numeric_limits<T>::max();
      T back{};
      const bool roundTrips = detail::ParseNumber(fmt::format("{}", largest), back) && back == largest;
      return std::string(roundTrips ? "R" : (sizeof(T) == sizeof(float) ? "G9" : "G17"));
    }();
    return format;
  }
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

// The registry's number converters under their names.
using ByteConverter = IntegerConverter<unsigned char>;
using SByteConverter = IntegerConverter<signed char>;
using Int16Converter = IntegerConverter<std::int16_t>;
using UInt16Converter = IntegerConverter<std::uint16_t>;
using Int32Converter = IntegerConverter<std::int32_t>;
using UInt32Converter = IntegerConverter<std::uint32_t>;
using Int64Converter = IntegerConverter<std::int64_t>;
using UInt64Converter = IntegerConverter<std::uint64_t>;
using SingleConverter = FloatConverter<float>;
using DoubleConverter = FloatConverter<double>;

}  // namespace corbelin::blueprint
