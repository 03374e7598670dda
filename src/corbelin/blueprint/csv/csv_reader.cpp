#include "corbelin/blueprint/csv/csv_reader.h"

#include "corbelin/blueprint/blueprint_errors.h"

namespace corbelin::blueprint {

CsvHeader::CsvHeader(std::vector<std::string> names) : names_(std::move(names)) {}

int CsvHeader::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

CsvReader::CsvReader(std::string_view text, std::string tableName)
    : text_(text), table_(std::move(tableName)) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  row_.header_ = &header_;
  row_.table_ = table_;
}

bool CsvReader::ReadHeader() {
  if (!ParseRow()) return false;
  std::vector<std::string> names;
  names.reserve(row_.cells_.size());
  for (auto cell : row_.cells_) names.emplace_back(cell);
  spans_.reserve(names.size() + 1);
  header_ = CsvHeader(std::move(names));
  return true;
}

bool CsvReader::Read() { return ParseRow(); }

void CsvReader::Fail(std::size_t column, const std::string& what) const {
  throw BlueprintFormatError(table_, rowNumber_, row_.line_, column, what);
}

namespace {
// Characters that end an unquoted cell, or are not allowed in one.
struct StopTable {
  bool stop[256] = {};
  constexpr StopTable() {
    stop[static_cast<unsigned char>(',')] = true;
    stop[static_cast<unsigned char>('\n')] = true;
    stop[static_cast<unsigned char>('\r')] = true;
    stop[static_cast<unsigned char>('"')] = true;
  }
};
constexpr StopTable kStops;
}  // namespace

bool CsvReader::ParseRow() {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  std::size_t p = pos_;

  // Skip blank lines and comment lines.
  for (;;) {
    if (p >= size) {
      pos_ = p;
      return false;
    }
    char c = data[p];
    if (c == '\n') {
      ++p;
      ++line_;
    } else if (c == '\r') {
      ++p;
      if (p < size && data[p] == '\n') ++p;
      ++line_;
    } else if (c == '#') {
      while (p < size && data[p] != '\n' && data[p] != '\r') ++p;
    } else {
      break;
    }
  }

  ++rowNumber_;
  row_.rowNumber_ = rowNumber_;
  row_.line_ = line_;
  spans_.clear();
  scratch_.clear();

  for (;;) {
    const std::size_t column = spans_.size() + 1;
    if (p < size && data[p] == '"') {
      // Quoted cell: up to the closing quote; "" stands for one quote.
      ++p;
      std::size_t start = p;
      bool escaped = false;
      std::size_t scratchStart = scratch_.size();
      for (;;) {
        // One pass to the next quote, counting line breaks on the way.
        std::size_t quote = p;
        while (quote < size && data[quote] != '"') {
          char c = data[quote];
          if (c == '\n' || (c == '\r' && (quote + 1 >= size || data[quote + 1] != '\n'))) ++line_;
          ++quote;
        }
        if (quote >= size) Fail(column, "a quoted cell is not closed");
        if (quote + 1 < size && data[quote + 1] == '"') {
          if (!escaped) {
            escaped = true;
            scratch_.append(data + start, quote + 1 - start);
          } else {
            scratch_.append(data + p, quote + 1 - p);
          }
          p = quote + 2;
          continue;
        }
        if (escaped) {
          scratch_.append(data + p, quote - p);
          spans_.push_back({scratchStart, scratch_.size() - scratchStart, true});
        } else {
          spans_.push_back({start, quote - start, false});
        }
        p = quote + 1;
        break;
      }
      if (p < size && data[p] != ',' && data[p] != '\n' && data[p] != '\r')
        Fail(column, "unexpected character after a closing quote");
    } else {
      std::size_t start = p;
      while (p < size && !kStops.stop[static_cast<unsigned char>(data[p])]) ++p;
      if (p < size && data[p] == '"') Fail(column, "a quote inside an unquoted cell");
      spans_.push_back({start, p - start, false});
    }
    // Here p is at ",", a line end or the end of the text.
    if (p >= size) break;
    char c = data[p];
    if (c == ',') {
      ++p;
      continue;
    }
    ++p;
    if (c == '\r' && p < size && data[p] == '\n') ++p;
    ++line_;
    break;
  }
  pos_ = p;

  row_.cells_.clear();
  row_.cells_.reserve(spans_.size());
  for (const auto& s : spans_)
    row_.cells_.emplace_back(s.inScratch ? std::string_view(scratch_).substr(s.offset, s.length)
                                         : text_.substr(s.offset, s.length));
  return true;
}

}  // namespace corbelin::blueprint
