#include "corbelin/blueprint/csv/csv_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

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
  row_.cells_.reserve(names.size() + 1);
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

// Eight bytes at a time: cells are short, so one word usually holds the end
// of the cell, and the search costs no branch per byte.
constexpr bool kWordScan = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

inline std::uint64_t LoadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}
// The high bit of each byte of `word` equal to `c`. Bytes above the lowest
// match may be flagged wrongly, so only the lowest flag is exact.
inline std::uint64_t MatchByte(std::uint64_t word, unsigned char c) {
  std::uint64_t x = word ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}
inline std::size_t LowestByte(std::uint64_t mask) { return static_cast<std::size_t>(std::countr_zero(mask)) / 8; }

// The first position at or after `p` holding ",", a line break or a quote.
inline std::size_t FindCellEnd(const char* data, std::size_t p, std::size_t size) {
  if constexpr (kWordScan) {
    for (; p + 8 <= size; p += 8) {
      std::uint64_t word = LoadWord(data + p);
      std::uint64_t mask = MatchByte(word, ',') | MatchByte(word, '"') | MatchByte(word, '\n') | MatchByte(word, '\r');
      if (mask) return p + LowestByte(mask);
    }
  }
  while (p < size && !kStops.stop[static_cast<unsigned char>(data[p])]) ++p;
  return p;
}

// The first position at or after `p` holding a quote or a line break.
inline std::size_t FindQuoteOrBreak(const char* data, std::size_t p, std::size_t size) {
  if constexpr (kWordScan) {
    for (; p + 8 <= size; p += 8) {
      std::uint64_t word = LoadWord(data + p);
      std::uint64_t mask = MatchByte(word, '"') | MatchByte(word, '\n') | MatchByte(word, '\r');
      if (mask) return p + LowestByte(mask);
    }
  }
  while (p < size && data[p] != '"' && data[p] != '\n' && data[p] != '\r') ++p;
  return p;
}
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
  auto& cells = row_.cells_;
  cells.clear();
  scratchCells_.clear();
  scratch_.clear();

  for (;;) {
    if (p < size && data[p] == '"') {
      const std::size_t column = cells.size() + 1;
      // Quoted cell: up to the closing quote; "" stands for one quote.
      ++p;
      const std::size_t start = p;
      bool escaped = false;
      const std::size_t scratchStart = scratch_.size();
      for (;;) {
        std::size_t quote = FindQuoteOrBreak(data, p, size);
        while (quote < size && data[quote] != '"') {
          // A line break inside the cell: CRLF counts once, through its LF.
          if (data[quote] == '\n' || quote + 1 >= size || data[quote + 1] != '\n') ++line_;
          quote = FindQuoteOrBreak(data, quote + 1, size);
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
          scratchCells_.push_back({cells.size(), scratchStart});
          cells.emplace_back(data + start, scratch_.size() - scratchStart);  // pointer set below
        } else {
          cells.emplace_back(data + start, quote - start);
        }
        p = quote + 1;
        break;
      }
      if (p < size && data[p] != ',' && data[p] != '\n' && data[p] != '\r')
        Fail(column, "unexpected character after a closing quote");
    } else {
      const std::size_t start = p;
      p = FindCellEnd(data, p, size);
      if (p < size && data[p] == '"') Fail(cells.size() + 1, "a quote inside an unquoted cell");
      cells.emplace_back(data + start, p - start);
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

  for (const auto& s : scratchCells_) cells[s.cell] = std::string_view(scratch_.data() + s.offset, cells[s.cell].size());
  return true;
}

}  // namespace corbelin::blueprint
