#pragma once
// Converters of single characters, byte arrays, date-times (format "o"),
// date-times with offset, GUIDs, URIs and decimals. Where a cell does not
// have the converter's own syntax it is read as JSON of the value, and
// values are written as JSON, unless said otherwise.

#include <string>
#include <string_view>

#include "corbelin/blueprint/converter/cell_values.h"
#include "corbelin/blueprint/converter/enum_names.h"
#include "corbelin/blueprint/converter/type_converter.h"
#include "platform/core/random.h"
#include "platform/json/date_time.h"
#include "platform/json/date_time_offset.h"

namespace corbelin::blueprint {

// A text of two or more characters is trimmed first; then exactly one
// character.
class CharConverter final : public TypeConverter<char> {
 public:
  char ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const char& value) const override;
};

enum class ByteArrayConverterOptions : std::int32_t { None = 0, Hexadecimal = 1, Base64 = 2, HexDashes = 4, HexInclude0x = 8 };
constexpr ByteArrayConverterOptions operator|(ByteArrayConverterOptions a, ByteArrayConverterOptions b) {
  return static_cast<ByteArrayConverterOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasOption(ByteArrayConverterOptions set, ByteArrayConverterOptions option) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(option)) != 0;
}

// Hexadecimal pairs (optionally after "0x", optionally "-"-separated) or
// Base64. Throws std::invalid_argument when Base64 is combined with a
// hexadecimal option.
class ByteArrayConverter final : public TypeConverter<ByteArray> {
 public:
  explicit ByteArrayConverter(ByteArrayConverterOptions options = ByteArrayConverterOptions::Hexadecimal |
                                                                  ByteArrayConverterOptions::HexInclude0x);
  ByteArray ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const ByteArray& value) const override;

  ByteArrayConverterOptions options() const { return options_; }
  const std::string& HexStringPrefix() const { return hexStringPrefix_; }
  std::uint8_t ByteLength() const { return byteLength_; }

 private:
  ByteArrayConverterOptions options_;
  std::string hexStringPrefix_;
  std::uint8_t byteLength_;
};

// Date-times in format "o" ("2024-02-15T18:32:17.0000000Z", with an offset,
// or with no zone), adjusted to UTC. An empty cell, other text and dates
// before 1753-01-01 or after 9999-12-31 23:59:59 give none (the minimum
// date-time) without error; none is written as the empty cell.
class DateConverter final : public TypeConverter<platform::DateTime> {
 public:
  explicit DateConverter(std::string dateFormat = "o") : dateFormat_(std::move(dateFormat)) {}
  platform::DateTime ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const platform::DateTime& value) const override;
  const std::string& dateFormat() const { return dateFormat_; }
  // The value in format "o": seven fraction digits and its zone.
  static std::string FormatRoundTrip(const platform::DateTime& value);

 private:
  std::string dateFormat_;
};

// "2024-02-15T18:32:17+02:00" and the other ISO 8601 forms (no zone: the
// device's offset).
class DateTimeOffsetConverter final : public TypeConverter<platform::DateTimeOffset> {
 public:
  platform::DateTimeOffset ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const platform::DateTimeOffset& value) const override;
};

// "d" (8-4-4-4-12), "n" (32 digits), "b" ({d}), "p" ((d)) and "x"
// ({0x........,0x....,0x....,{0x..,...}}) forms, in any letter case.
class GuidConverter final : public TypeConverter<platform::Guid> {
 public:
  platform::Guid ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const platform::Guid& value) const override;
  static std::optional<platform::Guid> Parse(std::string_view text);
};

class UriConverter final : public TypeConverter<Uri> {
 public:
  Uri ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const Uri& value) const override;
};

class DecimalConverter final : public TypeConverter<Decimal> {
 public:
  Decimal ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const Decimal& value) const override { return value.ToString(); }
};

}  // namespace corbelin::blueprint

CORBELIN_FLAGS_ENUM_NAMES(corbelin::blueprint::ByteArrayConverterOptions, None, Hexadecimal, Base64, HexDashes,
                          HexInclude0x)
