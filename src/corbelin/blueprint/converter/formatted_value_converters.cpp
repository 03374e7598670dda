/*
 * Turns the text of one cell into a character, byte array, date-time, GUID, URI or decimal, and
 * such values back into text. Most readers here try their own syntax first and hand the cell to
 * the JSON parser only when that fails, so plain and quoted cells both work. Byte arrays never
 * fall back to JSON, and dates answer unreadable text with a default value instead of an error.
 * The byte array options are checked and turned into a character stride once, in the constructor,
 * and both reading and writing depend on them.
 */
#include "corbelin/blueprint/converter/formatted_value_converters.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/converter/json_converter.h"
#include "platform/core/base64.h"
#include "platform/loop/clock.h"

namespace corbelin::blueprint {

namespace {

// The cell read as JSON of a string; false when it is not one.
bool JsonString(std::string_view text, std::string_view memberType, std::string& out) {
  // ParseJsonCell throws ConversionError on text that is not JSON, so false here means valid JSON
  // of another type: 42 returns false, while a bare abc throws. Callers therefore try their own
  // syntax before calling this.
  const nlohmann::json json = detail::ParseJsonCell(text, memberType);
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for other characters; callers must
// test for a negative result before combining digits.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// [SECTION] CharConverter

char CharConverter::ConvertFromString(std::string_view text) const {
  // A single character is left untrimmed so that a cell holding one blank still reads as that
  // blank.
  std::string_view value = text.size() >= 2 ? TrimBlanks(text) : text;
  if (value.size() == 1) return value[0];
  std::string json;
  // The size counts bytes, so a quoted character that takes several UTF-8 bytes is refused.
  if (JsonString(text, QualifiedTypeName<char>(), json) && json.size() == 1) return json[0];
  Fail(text);
}

// The quotes that dump() adds keep a blank or a quote character intact; reading goes back through
// the JSON step.
std::string CharConverter::ConvertToString(const char& value) const { return nlohmann::json(std::string(1, value)).dump(); }

// [SECTION] ByteArrayConverter

ByteArrayConverter::ByteArrayConverter(ByteArrayConverterOptions options) : options_(options) {
  using enum ByteArrayConverterOptions;
  if (HasOption(options, Base64) &&
      (HasOption(options, Hexadecimal) || HasOption(options, HexDashes) || HasOption(options, HexInclude0x))) {
    // Only the options that are set are listed, so Base64 with HexDashes ends the message with
    // "Base64, HexDashes".
    std::string names;
    for (const auto& entry : EnumNames<ByteArrayConverterOptions>::kEntries) {
      if (entry.value != None && HasOption(options, entry.value)) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    throw std::invalid_argument(
        "ByteArrayConverter must be configured exclusively with HexDecimal options, or exclusively with Base64 "
        "options.  Was " +
        names);
  }
  const bool dashes = HasOption(options, HexDashes);
  // Despite its name this is the separator written between bytes, not something put before the
  // whole text.
  hexStringPrefix_ = dashes ? "-" : "";
  // The distance from one byte's first digit to the next one's: two digits, plus the dash if there
  // is one.
  byteLength_ = dashes ? 3 : 2;
}

ByteArray ByteArrayConverter::ConvertFromString(std::string_view text) const {
  if (HasOption(options_, ByteArrayConverterOptions::Base64)) {
    if (auto bytes = platform::DecodeBase64(text)) return {*bytes};
    Fail(text);
  }
  if (text.empty()) Fail(text);  // an absent cell: JSON, which fails
  std::string_view digits = text;
  std::size_t count = 0;
  if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
    // The size still includes "0x", hence minus one. Without dashes "0x0AFF" gives (6 - 1) / 2 = 2
    // bytes, with dashes "0x0A-FF" gives (7 - 1) / 3 = 2, and a bare "0x" gives an empty array.
    count = (text.size() - 1) / byteLength_;
  } else {
    // The added one stands in for the dash that the last byte lacks: "0A-FF" gives (5 + 1) / 3 =
    // 2.
    count = (text.size() + 1) / byteLength_;
  }
  ByteArray out;
  out.bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * byteLength_;
    // Without dashes an odd digit count is rounded up, so it is caught here: "ABC" gives 2 bytes,
    // and the second would need the digit at index 3.
    if (at + 1 >= digits.size()) Fail(text);
    const int high = HexValue(digits[at]);
    const int low = HexValue(digits[at + 1]);
    if (high < 0 || low < 0) Fail(text);
    out.bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return out;
}

std::string ByteArrayConverter::ConvertToString(const ByteArray& value) const {
  if (HasOption(options_, ByteArrayConverterOptions::Base64)) return platform::EncodeBase64(value.bytes);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = HasOption(options_, ByteArrayConverterOptions::HexInclude0x) ? "0x" : "";
  for (std::size_t i = 0; i < value.bytes.size(); ++i) {
    if (i) out += hexStringPrefix_;
    out += kHex[value.bytes[i] >> 4];
    out += kHex[value.bytes[i] & 0x0F];
  }
  return out;
}

// [SECTION] DateConverter

namespace {
// "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z", "+HH:MM", "-HH:MM" or nothing.
bool HasRoundTripShape(std::string_view text) {
  // Each 'd' stands for any digit and the other characters must match exactly. Fewer than seven
  // fraction digits fail, even where the ISO 8601 parser might accept the text.
  static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.ddddddd";
  if (text.size() < kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != kShape[i]) return false;
  }
  const std::string_view zone = text.substr(kShape.size());
  if (zone.empty() || zone == "Z") return true;
  return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':';
}
}  // namespace

platform::DateTime DateConverter::ConvertFromString(std::string_view text) const {
  if (text.empty() || !HasRoundTripShape(text)) return {};
  std::optional<platform::DateTime> parsed = platform::DateTime::ParseIso8601(text);
  if (!parsed) return {};
  const auto year = static_cast<int>(parsed->Date().year());
  // The year is tested as written in the cell, before the shift to UTC.
  if (year < 1753) return {};
  // Without a zone there is no offset to subtract, so the date-time stays as written and keeps its
  // Unspecified kind.
  if (parsed->Kind() == platform::DateTimeKind::Unspecified) return *parsed;
  // Shifted on the tick scale, so years past the nanosecond clock's range
  // are adjusted too.
  return platform::DateTime::FromWall(parsed->Wall() - parsed->Offset(), platform::DateTimeKind::Utc);
}

std::string DateConverter::FormatRoundTrip(const platform::DateTime& value) {
  using namespace std::chrono;
  const auto wall = value.Wall();
  // floor, not truncation, keeps the time of day non-negative before 1970: one hour before the
  // epoch becomes the previous day at 23:00.
  const auto day = floor<days>(wall);
  const year_month_day date{day};
  const auto time = wall - day;
  const auto h = duration_cast<hours>(time);
  const auto m = duration_cast<minutes>(time - h);
  const auto s = duration_cast<seconds>(time - h - m);
  // The remainder stays in the unit of Wall(), and the seven-digit field relies on that being 100
  // ns: half a second is 5000000.
  const auto ticks = (time - h - m - s).count();
  std::string zone;
  if (value.Kind() == platform::DateTimeKind::Utc) {
    zone = "Z";
  } else if (value.Kind() == platform::DateTimeKind::Local) {
    const auto offset = value.Offset().count();
    // The sign is split off first, so that -90 minutes prints as -01:30 and not with a sign on
    // both parts.
    const auto magnitude = offset < 0 ? -offset : offset;
    zone = fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), h.count(), m.count(),
                     s.count(), ticks, zone);
}

std::string DateConverter::ConvertToString(const platform::DateTime& value) const {
  // The default value is what reading gives for an empty cell, so it goes back to an empty cell.
  if (value == platform::DateTime()) return {};
  const std::string text = FormatRoundTrip(value);
  // The value's text must read back as a date; otherwise nothing is written.
  if (!platform::DateTime::ParseIso8601(text)) return {};
  return text;
}

// [SECTION] DateTimeOffsetConverter

platform::DateTimeOffset DateTimeOffsetConverter::ConvertFromString(std::string_view text) const {
  std::string_view value = TrimBlanks(text);
  std::optional<platform::DateTime> parsed = platform::DateTime::ParseIso8601(value);
  if (!parsed) {
    std::string json;
    if (JsonString(text, QualifiedTypeName<platform::DateTimeOffset>(), json)) parsed = platform::DateTime::ParseIso8601(json);
    if (!parsed) Fail(text);
  }
  // A stated zone is kept with its wall time, not converted to UTC. Without one, the clock's local
  // offset at the time of reading is attached.
  switch (parsed->Kind()) {
    case platform::DateTimeKind::Utc: return {parsed->Wall(), std::chrono::minutes(0)};
    case platform::DateTimeKind::Local: return {parsed->Wall(), parsed->Offset()};
    default: return {parsed->Wall(), platform::CurrentClock().LocalOffset()};
  }
}

std::string DateTimeOffsetConverter::ConvertToString(const platform::DateTimeOffset& value) const {
  const platform::DateTime local = platform::DateTime::FromWall(value.wall, platform::DateTimeKind::Local, value.offset);
  return nlohmann::json(local.ToIso8601()).dump();
}

// [SECTION] GuidConverter

std::optional<platform::Guid> GuidConverter::Parse(std::string_view text) {
  // Every accepted form must leave exactly 32 hexadecimal digits here, because the loop at the end
  // indexes them without checking.
  std::string digits;
  auto hexOnly = [](std::string_view part) {
    for (char c : part)
      if (HexValue(c) < 0) return false;
    return true;
  };
  // Appends digits while it checks, so a refusal can leave some behind; both callers then return
  // at once.
  auto dashed = [&](std::string_view d) -> bool {
    if (d.size() != 36 || d[8] != '-' || d[13] != '-' || d[18] != '-' || d[23] != '-') return false;
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (i == 8 || i == 13 || i == 18 || i == 23) continue;
      if (HexValue(d[i]) < 0) return false;
      digits += d[i];
    }
    return true;
  };
  if (text.size() == 32 && hexOnly(text)) {
    digits = std::string(text);
  } else if (text.size() == 36) {
    if (!dashed(text)) return std::nullopt;
  } else if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    if (!dashed(text.substr(1, 36))) return std::nullopt;
  } else if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
    // {0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}
    std::string_view rest = text.substr(1, text.size() - 2);
    // Digits in each group, 32 in all. Groups must have their full width, so 0x1 is refused where
    // 0x0001 is expected.
    const std::array<std::size_t, 11> widths{8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2};
    for (std::size_t i = 0; i < widths.size(); ++i) {
      // The last eight groups sit in their own inner braces, which open before the fourth group.
      if (i == 3) {
        if (rest.empty() || rest.front() != '{') return std::nullopt;
        rest.remove_prefix(1);
      }
      if (rest.size() < 2 + widths[i] || rest[0] != '0' || (rest[1] != 'x' && rest[1] != 'X')) return std::nullopt;
      std::string_view part = rest.substr(2, widths[i]);
      if (!hexOnly(part)) return std::nullopt;
      digits += part;
      rest.remove_prefix(2 + widths[i]);
      if (i + 1 < widths.size()) {
        if (rest.empty() || rest.front() != ',') return std::nullopt;
        rest.remove_prefix(1);
      }
    }
    // The outer brace was cut off above, so only the inner closing one may remain.
    if (rest != "}") return std::nullopt;
  } else {
    return std::nullopt;
  }
  platform::Guid guid;
  for (std::size_t i = 0; i < 16; ++i) {
    const auto byte = static_cast<std::uint64_t>(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    // Bytes enter in written order, the first eight into high:
    // 00112233-4455-6677-8899-aabbccddeeff gives high 0x0011223344556677 and low
    // 0x8899aabbccddeeff.
    if (i < 8) guid.high = (guid.high << 8) | byte;
    else guid.low = (guid.low << 8) | byte;
  }
  return guid;
}

platform::Guid GuidConverter::ConvertFromString(std::string_view text) const {
  // This has to come before JSON: 32 decimal digits are a valid GUID but would parse as a JSON
  // number.
  if (auto guid = Parse(TrimBlanks(text))) return *guid;
  std::string json;
  if (JsonString(text, QualifiedTypeName<platform::Guid>(), json)) {
    if (auto guid = Parse(json)) return *guid;
  }
  Fail(text);
}

std::string GuidConverter::ConvertToString(const platform::Guid& value) const {
  return nlohmann::json(value.ToString()).dump();
}

// [SECTION] UriConverter

Uri UriConverter::ConvertFromString(std::string_view text) const {
  if (auto uri = Uri::TryCreate(text)) return *uri;
  std::string json;
  if (JsonString(text, QualifiedTypeName<Uri>(), json)) {
    if (auto uri = Uri::TryCreate(json)) return *uri;
  }
  Fail(text);
}

std::string UriConverter::ConvertToString(const Uri& value) const { return nlohmann::json(value.ToString()).dump(); }

// [SECTION] DecimalConverter

Decimal DecimalConverter::ConvertFromString(std::string_view text) const {
  if (auto value = Decimal::Parse(text)) return *value;
  // JSON: a number written as JSON text reads as the same decimal.
  const nlohmann::json json = detail::ParseJsonCell(text, QualifiedTypeName<Decimal>());
  // dump() spells the parsed number, not the cell's text, so 1e3 becomes 1000.0 before the second
  // attempt. A quoted number is not accepted here.
  if (json.is_number()) {
    if (auto value = Decimal::Parse(json.dump())) return *value;
  }
  Fail(text);
}

}  // namespace corbelin::blueprint
