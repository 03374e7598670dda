#pragma once
// Writes JSON text straight from a record's members, without building a
// document first. The text is the one nlohmann-json's dump() gives for the
// same document (compact, object members in key order, the same escapes),
// so stored texts do not change with the way they were written.
//
// The caller writes each object's members in nlohmann-json's key order
// (byte-wise ascending), keys made from numbers included ("10" before "9").

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class JsonTextWriter {
 public:
  JsonTextWriter& BeginObject();
  JsonTextWriter& EndObject();
  // The next member's key; the member's value follows.
  JsonTextWriter& Key(std::string_view key);
  JsonTextWriter& String(std::string_view value);
  JsonTextWriter& Int(std::int64_t value);

  JsonTextWriter& Member(std::string_view key, std::string_view value) { return Key(key).String(value); }
  JsonTextWriter& Member(std::string_view key, std::int64_t value) { return Key(key).Int(value); }

  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  void BeforeValue();
  // Text in quotes, escaped as nlohmann-json escapes it; throws as its dump()
  // throws on text that is not UTF-8.
  void Quoted(std::string_view value);

  std::string text_;
  bool needComma_ = false;
};

}  // namespace platform
