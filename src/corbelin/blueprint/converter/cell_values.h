#pragma once
// Value types that blueprint cells can hold besides numbers, text and
// collections: raw bytes, absolute URIs and exact decimal numbers.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbelin::blueprint {

// A byte array (a cell of hexadecimal pairs or Base64).
struct ByteArray {
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const ByteArray&, const ByteArray&) = default;
};

// An absolute URI: a scheme (a letter, then letters, digits, "+", "-" or
// "."), ":" and the rest, without blanks or control characters.
class Uri {
 public:
  // None when `text` is not an absolute URI.
  static std::optional<Uri> TryCreate(std::string_view text);
  const std::string& ToString() const { return text_; }
  std::string Scheme() const { return text_.substr(0, text_.find(':')); }
  friend bool operator==(const Uri&, const Uri&) = default;

 private:
  std::string text_;
};

// An exact decimal number: up to 28 significant digits and 28 after the
// point, kept as an integer mantissa and a scale (value = mantissa / 10^scale).
class Decimal {
 public:
  Decimal() = default;
  // Invariant syntax: blanks around, an optional sign, digits with an
  // optional "." (digits on at least one side). None otherwise or out of range.
  static std::optional<Decimal> Parse(std::string_view text);
  // The shortest text of the value as it was read ("1.50" stays "1.50").
  std::string ToString() const;
  int Scale() const { return scale_; }
  // Equal values compare equal whatever their scale (1.5 == 1.50).
  friend bool operator==(const Decimal& a, const Decimal& b);

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // without leading zeros (the value "0" is "0")
  int scale_ = 0;
};

}  // namespace corbelin::blueprint
