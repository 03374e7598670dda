#include "corbelin/blueprint/converter/json_converter.h"

#include "corbelin/blueprint/converter/json_cell_detail.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace corbelin::blueprint::detail {

namespace {

// Reads the common, simple form of a JSON cell straight into a document:
// ASCII strings without escapes, integers of up to 18 digits, floats that
// convert exactly, literals, and modest nesting. Anything else (escapes,
// other bytes, huge numbers, deep nesting, a "$type" key, malformed text) is
// left to the full parser, so what this reads is exactly what the full
// parser makes of the same text.
class SimpleJsonReader {
 public:
  explicit SimpleJsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // True when the whole text was read into `out`.
  bool Read(nlohmann::json& out) {
    SkipBlanks();
    if (!Value(out, 0)) return false;
    SkipBlanks();
    return p_ == end_;
  }

 private:
  static constexpr int kMaxDepth = 32;

  void SkipBlanks() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  bool Value(nlohmann::json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth);
      case '[': return Array(out, depth);
      case '"': {
        std::string_view text;
        if (!String(text)) return false;
        out = std::string(text);
        return true;
      }
      case 't': return Literal("true", out, true);
      case 'f': return Literal("false", out, false);
      case 'n': return Literal("null", out, nullptr);
      default: return Number(out);
    }
  }

  template <class V>
  bool Literal(std::string_view word, nlohmann::json& out, V value) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    out = value;
    return true;
  }

  // A quoted string of printable ASCII without escapes; the view is its text.
  bool String(std::string_view& text) {
    ++p_;  // the opening quote
    const char* start = p_;
    while (p_ != end_) {
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        text = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
      ++p_;
    }
    return false;
  }

  bool Object(nlohmann::json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    out = nlohmann::json::object();
    auto& object = out.get_ref<nlohmann::json::object_t&>();
    SkipBlanks();
    if (Take('}')) return true;
    for (;;) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string_view key;
      if (!String(key) || key == "$type") return false;
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      // A repeated key keeps its last value, as the full parser does.
      if (!Value(object[std::string(key)], depth + 1)) return false;
      SkipBlanks();
      if (Take('}')) return true;
      if (!Take(',')) return false;
      SkipBlanks();
    }
  }

  bool Array(nlohmann::json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    out = nlohmann::json::array();
    auto& array = out.get_ref<nlohmann::json::array_t&>();
    SkipBlanks();
    if (Take(']')) return true;
    for (;;) {
      if (!Value(array.emplace_back(), depth + 1)) return false;
      SkipBlanks();
      if (Take(']')) return true;
      if (!Take(',')) return false;
      SkipBlanks();
    }
  }

  // JSON number syntax; integers become signed when negative and unsigned
  // otherwise, as the full parser types them.
  bool Number(nlohmann::json& out) {
    const char* start = p_;
    bool negative = Take('-');
    const char* digits = p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    const char* integerEnd = p_;
    bool isFloat = false;
    if (Take('.')) {
      isFloat = true;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      isFloat = true;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (!isFloat) {
      if (integerEnd - digits > 18) return false;  // may not fit: the full parser decides
      std::uint64_t value = 0;
      for (const char* d = digits; d != integerEnd; ++d) value = value * 10 + static_cast<std::uint64_t>(*d - '0');
      if (negative) out = -static_cast<std::int64_t>(value);
      else out = value;
      return true;
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(start, p_, value);
    if (ec != std::errc() || ptr != p_) return false;
    out = value;
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

bool ReadSimpleJsonCell(std::string_view text, nlohmann::json& out) { return SimpleJsonReader(text).Read(out); }

nlohmann::json ParseJsonCell(std::string_view text, std::string_view memberType) {
  {
    nlohmann::json simple;
    if (ReadSimpleJsonCell(text, simple)) return simple;
  }
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw ConversionError(ConversionFailedMessage(text, memberType));
  // Walk without recursion: a deep document must not exhaust the stack.
  std::vector<const nlohmann::json*> pending{&json};
  while (!pending.empty()) {
    const nlohmann::json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      if (node->contains("$type"))
        throw ConversionError(fmt::format("{}    Reason: \"$type\" is not accepted in a blueprint cell\n",
                                          ConversionFailedMessage(text, memberType)));
      for (const auto& item : node->items()) pending.push_back(&item.value());
    } else if (node->is_array()) {
      for (const auto& item : *node) pending.push_back(&item);
    }
  }
  return json;
}

}  // namespace corbelin::blueprint::detail

namespace corbelin::blueprint {

const nlohmann::json& JsonDocumentCache::Parse(std::string_view text, std::string_view memberType) {
  if (auto found = documents_.find(text); found != documents_.end()) return found->second;
  nlohmann::json json = detail::ParseJsonCell(text, memberType);
  if (text.size() > kMaxText) {
    uncached_ = std::move(json);
    return uncached_;
  }
  if (documents_.size() >= kMaxEntries) documents_.clear();
  return documents_.emplace(std::string(text), std::move(json)).first->second;
}

}  // namespace corbelin::blueprint
