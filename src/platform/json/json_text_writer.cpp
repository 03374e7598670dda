/*
 * Appends compact JSON to one string, with a single flag telling whether a comma goes before the
 * next key or value. Writing a value or closing an object sets it; opening an object or writing a
 * key clears it, so a value follows its colon directly.
 */
#include "platform/json/json_text_writer.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace platform {

void JsonTextWriter::BeforeValue() {
  if (needComma_) text_ += ',';
}

JsonTextWriter& JsonTextWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  needComma_ = false;
  return *this;
}

JsonTextWriter& JsonTextWriter::EndObject() {
  text_ += '}';
  needComma_ = true;
  return *this;
}

JsonTextWriter& JsonTextWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  text_ += ':';
  needComma_ = false;
  return *this;
}

JsonTextWriter& JsonTextWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
  needComma_ = true;
  return *this;
}

JsonTextWriter& JsonTextWriter::Int(std::int64_t value) {
  BeforeValue();
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room and its error code needs no check.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
  needComma_ = true;
  return *this;
}

void JsonTextWriter::Quoted(std::string_view value) {
  bool plain = true;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (plain) {
    text_ += '"';
    text_ += value;
    text_ += '"';
    return;
  }
  // Escapes and UTF-8 checks are rare in stored records: nlohmann-json
  // writes those texts itself, so they are exactly its own.
  text_ += nlohmann::json(value).dump();
}

}  // namespace platform
