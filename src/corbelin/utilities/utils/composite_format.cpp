/*
 * Expands a composite format in one left-to-right scan that copies literal characters, undoubles
 * braces and replaces each item with the text of its argument. An item is cut into index, width
 * and format; strings pass straight through, while numbers go to a standard letter format or a
 * custom pattern. The F, N and P formats and the custom patterns share one digit routine that
 * rounds decimal text by hand, so they agree on ties and on when a minus sign is dropped.
 * Malformed input throws FormatError, so no partial text is returned.
 */
#include "corbelin/utilities/utils/composite_format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace corbelin {

namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Inserts "," between groups of three digits of an unsigned digit string.
std::string Grouped(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: for "1234567"
    // that is before i = 1 and i = 4, giving "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fixed-point text of |value| with `decimals` decimals, split at the point.
// Halves round away from zero, as the format syntax's own runtime does.
void FixedDigits(double value, int decimals, std::string& integer, std::string& fraction) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(magnitude)) {
    integer = std::isnan(magnitude) ? "NaN" : "Infinity";
    fraction.clear();
    return;
  }
  // Enough digits beyond the cut that a tie is seen as one.
  const std::string text = fmt::format("{:.{}f}", magnitude, decimals + 20);
  const std::size_t dot = text.find('.');
  // Joins the kept digits without the point so that a carry can run from the fraction into the
  // integer part. The first digit cut off decides the rounding: 0.125 with 2 decimals keeps "012",
  // sees 5 and becomes 0.13, while 2.675 is held slightly below the tie, sees 4 and stays 2.67.
  std::string digits = text.substr(0, dot) + text.substr(dot + 1, static_cast<std::size_t>(decimals));
  const bool roundUp = text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5';
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
        continue;
      }
      ++digits[i];
      break;
    }
    // A first digit of '0' after the carry loop has reached the front means that every digit was
    // 9. 9.99 with 1 decimal goes from "99" to "00" to "100"; counting the decimals from the end
    // then splits it into "10" and "0".
    if (i == 0 && digits[0] == '0') digits.insert(digits.begin(), '1');
  }
  const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
  integer = digits.substr(0, integerLength);
  fraction = digits.substr(integerLength);
}

// Judges the sign by the rounded digits: -0.004 with 2 decimals leaves only zeros and loses its
// minus. The letters of "Infinity" are not '0', so negative infinity keeps it.
bool IsNegativeText(double value, const std::string& integer, const std::string& fraction) {
  if (!std::signbit(value) || value == 0) return false;
  // A value that rounds to zero is written without a sign.
  for (char c : integer + fraction) {
    if (c != '0') return true;
  }
  return false;
}

std::string FixedText(double value, int decimals, bool groups) {
  std::string integer;
  std::string fraction;
  FixedDigits(value, decimals, integer, fraction);
  std::string out = IsNegativeText(value, integer, fraction) ? "-" : "";
  out += groups ? Grouped(integer) : integer;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

// A custom numeric pattern of '0', '#', '.', ',' and literal characters.
std::string CustomText(double value, std::string_view pattern) {
  const std::size_t firstPlaceholder = pattern.find_first_of("0#.");
  // Without a digit placeholder or point the pattern is plain text, and the value does not appear
  // in the result.
  if (firstPlaceholder == std::string_view::npos) return std::string(pattern);
  const std::size_t lastPlaceholder = pattern.find_last_of("0#.,");
  const std::string_view prefix = pattern.substr(0, firstPlaceholder);
  const std::string_view suffix = pattern.substr(lastPlaceholder + 1);
  const std::string_view body = pattern.substr(firstPlaceholder, lastPlaceholder + 1 - firstPlaceholder);

  const std::size_t dot = body.find('.');
  const std::string_view integerPattern = body.substr(0, dot);
  const std::string_view fractionPattern = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
  int minIntegerDigits = 0;
  bool groups = false;
  for (std::size_t i = 0; i < integerPattern.size(); ++i) {
    if (integerPattern[i] == '0') ++minIntegerDigits;
    // A comma counts only when more of the integer pattern follows it: "#,0" groups, while "0,.0"
    // does not.
    if (integerPattern[i] == ',' && i + 1 < integerPattern.size()) groups = true;
  }
  int minDecimals = 0;
  int maxDecimals = 0;
  for (char c : fractionPattern) {
    // A '0' also makes the '#' places before it compulsory, so "0.#0" needs two decimals. "0.0#"
    // needs one and allows two: the value is rounded to two, then trailing zeros are trimmed down
    // to one, so 1.5 gives "1.5" and 1.25 gives "1.25".
    if (c == '0') minDecimals = ++maxDecimals;
    if (c == '#') ++maxDecimals;
  }

  std::string integer;
  std::string fraction;
  FixedDigits(value, maxDecimals, integer, fraction);
  const bool negative = IsNegativeText(value, integer, fraction);
  while (static_cast<int>(fraction.size()) > minDecimals && !fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  // '#' placeholders drop a leading zero; '0' placeholders pad.
  if (integer == "0" && minIntegerDigits == 0) integer.clear();
  while (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(integer.begin(), '0');

  std::string out(prefix);
  if (negative) out += '-';
  out += groups ? Grouped(integer) : integer;
  // The point is written only when decimals follow it, so the pattern "0." turns 3.2 into "3".
  if (!fraction.empty()) out += "." + fraction;
  out += suffix;
  return out;
}

// Reads the digits after the format letter: "F" gives the fallback and "F3" gives 3. The limit is
// tested inside the loop, so a long run of digits throws before the int can overflow.
int PrecisionOf(std::string_view spec, int fallback) {
  if (spec.size() <= 1) return fallback;
  int precision = 0;
  for (char c : spec.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) throw FormatError(std::string(kBadFormat));
    precision = precision * 10 + (c - '0');
    if (precision > 99) throw FormatError(std::string(kBadFormat));
  }
  return precision;
}

// Expects a number; ItemText returns strings before they get here, since the last std::get would
// throw on one.
std::string NumberText(const FormatArgument& arg, std::string_view spec) {
  const bool isInteger = std::holds_alternative<std::int64_t>(arg);
  const double number = isInteger   ? static_cast<double>(std::get<std::int64_t>(arg))
                        : std::holds_alternative<float>(arg) ? static_cast<double>(std::get<float>(arg))
                                                              : std::get<double>(arg);
  if (spec.empty() || ((spec[0] == 'G' || spec[0] == 'g') && spec.size() == 1)) {
    if (isInteger) return std::to_string(std::get<std::int64_t>(arg));
    // Formatted as a float on purpose: widened to double, 0.1f would print as 0.10000000149011612
    // instead of 0.1.
    if (std::holds_alternative<float>(arg)) return fmt::format("{}", std::get<float>(arg));
    return fmt::format("{}", number);
  }
  const char kind = spec[0];
  // A letter alone or followed by a digit selects a standard format, and an unknown letter there
  // throws; other specs, such as "0.0" or "#,0", are custom patterns.
  const bool standard = std::isalpha(static_cast<unsigned char>(kind)) &&
                        (spec.size() == 1 || std::isdigit(static_cast<unsigned char>(spec[1])));
  if (!standard) return CustomText(number, spec);
  switch (kind) {
    case 'F':
    case 'f':
      return FixedText(number, PrecisionOf(spec, 2), false);
    case 'N':
    case 'n':
      return FixedText(number, PrecisionOf(spec, 2), true);
    case 'P':
    case 'p':
      // Scaling comes before rounding, so 0.1234 with P1 becomes 12.34 and then "12.3 %".
      return FixedText(number * 100, PrecisionOf(spec, 2), true) + " %";
    case 'D':
    case 'd': {
      if (!isInteger) throw FormatError("Format specifier was invalid.");
      const std::int64_t v = std::get<std::int64_t>(arg);
      // Negates in unsigned arithmetic because the smallest 64-bit integer has no positive
      // counterpart in the signed type. The sign is added after the padding, so -5 with D3 gives
      // "-005".
      const unsigned long long magnitude =
          v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
      std::string digits = std::to_string(magnitude);
      while (static_cast<int>(digits.size()) < PrecisionOf(spec, 0)) digits.insert(digits.begin(), '0');
      return (v < 0 ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
      if (!isInteger) throw FormatError("Format specifier was invalid.");
      // Negative numbers show their two's complement, as 64-bit values.
      const auto v = static_cast<std::uint64_t>(std::get<std::int64_t>(arg));
      std::string digits = kind == 'X' ? fmt::format("{:X}", v) : fmt::format("{:x}", v);
      while (static_cast<int>(digits.size()) < PrecisionOf(spec, 0)) digits.insert(digits.begin(), '0');
      return digits;
    }
    default:
      throw FormatError("Format specifier was invalid.");
  }
}

std::string ItemText(const FormatArgument& arg, std::string_view spec) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  return NumberText(arg, spec);
}

}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<FormatArgument>& args) {
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // The scan has already stepped past the brace that closes an item, so one met here belongs to
    // the literal text and must be doubled.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatError(std::string(kBadFormat));
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // An item ends at the first closing brace, so its format cannot contain one.
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw FormatError(std::string(kBadFormat));
    const std::string_view item = format.substr(i + 1, close - i - 1);
    i = close + 1;

    // The colon is split off first so that a comma inside the format, as in "{0:#,0}", is not
    // taken for a width. "{1,6:0.0}" gives index 1, width 6 and format "0.0".
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const std::size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    if (indexText.empty()) throw FormatError(std::string(kBadFormat));
    std::size_t index = 0;
    for (char d : indexText) {
      if (!std::isdigit(static_cast<unsigned char>(d))) throw FormatError(std::string(kBadFormat));
      index = index * 10 + static_cast<std::size_t>(d - '0');
      // Stops a long index before it can overflow. Smaller ones that name no argument fail below
      // with the index message instead.
      if (index > 1'000'000) throw FormatError(std::string(kBadFormat));
    }
    if (index >= args.size()) throw FormatError(std::string(kBadIndex));
    int width = 0;
    if (comma != std::string_view::npos) {
      const std::string alignment(head.substr(comma + 1));
      char* end = nullptr;
      const long parsed = std::strtol(alignment.c_str(), &end, 10);
      // The whole alignment must be consumed: "{0,-8}" passes, while "{0,}" and "{0,8x}" throw.
      if (alignment.empty() || end != alignment.c_str() + alignment.size()) {
        throw FormatError(std::string(kBadFormat));
      }
      width = static_cast<int>(parsed);
    }

    std::string text = ItemText(args[index], spec);
    // The width is a minimum, so longer text is kept whole. "2.5" gets three spaces in front for
    // width 6 and three behind for -6.
    const auto pad = static_cast<std::size_t>(std::abs(width));
    if (text.size() < pad) {
      const std::string fill(pad - text.size(), ' ');
      text = width > 0 ? fill + text : text + fill;
    }
    out += text;
  }
  return out;
}

}  // namespace corbelin
