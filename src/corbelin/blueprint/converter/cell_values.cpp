/*
 * Parses and prints the URI and decimal values of blueprint cells. Both parsers return none for
 * bad text instead of throwing, leaving the error to the caller. A decimal is held as a digit
 * string, a scale and a sign, so no binary rounding occurs; printing and comparison rely on the
 * normal form that Parse leaves.
 */
#include "corbelin/blueprint/converter/cell_values.h"

#include <cctype>

namespace corbelin::blueprint {

std::optional<Uri> Uri::TryCreate(std::string_view text) {
  const std::size_t colon = text.find(':');
  // The scheme and the rest must both be non-empty: ":x" and "http:" give none.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return std::nullopt;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  // Reading as unsigned char lets bytes above 0x7F, such as UTF-8 text, pass.
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7F) return std::nullopt;
  Uri uri;
  uri.text_ = std::string(text);
  return uri;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  Decimal value;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    value.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string digits;
  int scale = 0;
  bool point = false;
  bool any = false;
  for (char c : text) {
    // A second point fails this test and ends in the else branch, so "1.2.3" gives none.
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
      if (point) ++scale;
    } else {
      return std::nullopt;
    }
  }
  // Rejects text without digits, such as "", "-" or ".".
  if (!any) return std::nullopt;
  // Leading zeros go, so the size limit counts significant digits only: "0.05" collects "005" and
  // keeps "5" with scale 2.
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  // Comparing as text is valid because both strings have 29 digits.
  if (digits.size() > 29 || scale > 28 || (digits.size() == 29 && digits > "79228162514264337593543950335"))
    return std::nullopt;
  value.digits_ = digits;
  value.scale_ = scale;
  // Zero carries no sign: "-0.00" prints as "0.00".
  if (digits == "0") value.negative_ = false;
  return value;
}

std::string Decimal::ToString() const {
  std::string digits = digits_;
  // Pads until one digit stands before the point: "5" with scale 2 becomes "005", printed as
  // "0.05".
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
  std::string out = negative_ ? "-" : "";
  if (scale_ == 0) return out + digits;
  const std::size_t whole = digits.size() - static_cast<std::size_t>(scale_);
  return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

bool operator==(const Decimal& a, const Decimal& b) {
  // Bring both to the larger scale and compare the digit strings.
  auto scaled = [](const Decimal& d, int scale) {
    // For 1.5 and 1.50 the common scale is 2; "15" gains a zero and both become "150". Zero
    // collapses to "0" at any scale.
    std::string digits = d.digits_ + std::string(static_cast<std::size_t>(scale - d.scale_), '0');
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
  };
  const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
  const std::string da = scaled(a, scale);
  const std::string db = scaled(b, scale);
  return da == db && (da == "0" || a.negative_ == b.negative_);
}

}  // namespace corbelin::blueprint
