#include "corbelin/blueprint/csv/csv_reader.h"

#include <algorithm>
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

std::size_t CountLines(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Calls `found(at)` for each `c` in the text.
  auto each = [&](char c, auto&& found) {
    for (const char* at = begin; at != end; ++at) {
      at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
      if (!at) break;
      found(at);
    }
  };
  std::size_t count = 1;
  each('\n', [&](const char*) { ++count; });
  // A CR ends a line too unless an LF follows (a CRLF is counted once).
  each('\r', [&](const char* at) {
    if (at + 1 == end || at[1] != '\n') ++count;
  });
  return count;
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
// The high bit of every byte of `word` below `limit` (an ASCII value): the
// candidates, among which the stop characters are looked up.
template <unsigned char limit>
inline std::uint64_t BytesBelow(std::uint64_t word) {
  std::uint64_t atLeast = (word & ~kHighs) + kOnes * static_cast<unsigned char>(0x80 - limit);
  return ~(atLeast | word) & kHighs;
}
inline std::size_t ByteAt(std::uint64_t mask) { return static_cast<std::size_t>(std::countr_zero(mask)) / 8; }

// Finds the ends of the unquoted cells of a row: ",", a line break or a
// quote (all below "-"). The candidates of the current word are kept from
// cell to cell, so a row of short cells is scanned once.
class CellEndScanner {
 public:
  CellEndScanner(const char* data, std::size_t size) : data_(data), size_(size) {}
  // Starts over at `from`.
  void Reset(std::size_t from) {
    base_ = from;
    mask_ = Candidates(from);
  }
  // The next stop after the last one found (or at or after the reset
  // position); the text size at the end of the text.
  std::size_t Next() {
    for (;;) {
      for (; mask_; mask_ &= mask_ - 1) {
        std::size_t at = base_ + ByteAt(mask_);
        if (kStops.stop[static_cast<unsigned char>(data_[at])]) {
          mask_ &= mask_ - 1;
          return at;
        }
      }
      base_ += 8;
      if (base_ >= size_) return size_;
      mask_ = Candidates(base_);
    }
  }

 private:
  std::uint64_t Candidates(std::size_t at) const {
    if (at >= size_) return 0;
    std::uint64_t word = 0;
    if (kWordScan && at + 8 <= size_) return BytesBelow<'-'>(LoadWord(data_ + at));
    // The last bytes: a zero-padded word, candidates past the end dropped.
    std::size_t count = std::min<std::size_t>(size_ - at, 8);
    if constexpr (kWordScan) {
      std::memcpy(&word, data_ + at, count);
      std::uint64_t valid = count == 8 ? ~0ull : (1ull << (8 * count)) - 1;
      return BytesBelow<'-'>(word) & valid;
    } else {
      for (std::size_t i = 0; i < count; ++i)
        if (static_cast<unsigned char>(data_[at + i]) < '-') word |= 0x80ull << (8 * i);
      return word;
    }
  }

  const char* data_;
  std::size_t size_;
  std::size_t base_ = 0;
  std::uint64_t mask_ = 0;
};

inline bool IsQuoteOrBreak(char c) { return c == '"' || c == '\n' || c == '\r'; }

// The first position at or after `p` holding a quote or a line break (all
// below "#").
inline std::size_t FindQuoteOrBreak(const char* data, std::size_t p, std::size_t size) {
  if constexpr (kWordScan) {
    for (; p + 8 <= size; p += 8) {
      for (std::uint64_t mask = BytesBelow<'#'>(LoadWord(data + p)); mask; mask &= mask - 1) {
        std::size_t at = p + ByteAt(mask);
        if (IsQuoteOrBreak(data[at])) return at;
      }
    }
  }
  while (p < size && !IsQuoteOrBreak(data[p])) ++p;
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
  scratchUsed_ = 0;

  CellEndScanner scanner(data, size);
  bool rescan = true;  // the scanner is not at p
  for (;;) {
    if (p < size && data[p] == '"') {
      p = ParseQuotedCell(p);
      if (p < size && data[p] != ',' && data[p] != '\n' && data[p] != '\r')
        Fail(cells.size(), "unexpected character after a closing quote");
      rescan = true;
    } else {
      const std::size_t start = p;
      if (rescan) {
        scanner.Reset(p);
        rescan = false;
      }
      p = scanner.Next();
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

// The quoted cell at `p` (its opening quote), up to the closing quote; ""
// stands for one quote. Returns the position after the closing quote.
std::size_t CsvReader::ParseQuotedCell(std::size_t p) {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  auto& cells = row_.cells_;
  const std::size_t column = cells.size() + 1;
  // The next quote at or after `from`, counting the line breaks before it.
  auto nextQuote = [&](std::size_t from) {
    std::size_t at = FindQuoteOrBreak(data, from, size);
    while (at < size && data[at] != '"') {
      // CRLF counts once, through its LF.
      if (data[at] == '\n' || at + 1 >= size || data[at + 1] != '\n') ++line_;
      at = FindQuoteOrBreak(data, at + 1, size);
    }
    if (at >= size) Fail(column, "a quoted cell is not closed");
    return at;
  };
  const std::size_t start = p + 1;
  std::size_t quote = nextQuote(start);
  if (quote + 1 >= size || data[quote + 1] != '"') {
    cells.emplace_back(data + start, quote - start);
    return quote + 1;
  }
  // Doubled quotes: find the closing quote, then unescape the text into the
  // scratch buffer in one pass (every quote inside is the first of a pair).
  std::size_t end = quote;
  do {
    end = nextQuote(end + 2);
  } while (end + 1 < size && data[end + 1] == '"');
  const std::size_t scratchStart = scratchUsed_;
  if (scratchUsed_ + (end - start) > scratch_.size())
    scratch_.resize(std::max(scratch_.size() * 2, scratchUsed_ + (end - start) + 64));
  char* out = scratch_.data() + scratchUsed_;
  for (std::size_t i = start; i < end; ++i) {
    *out++ = data[i];
    if (data[i] == '"') ++i;
  }
  scratchUsed_ = static_cast<std::size_t>(out - scratch_.data());
  scratchCells_.push_back({cells.size(), scratchStart});
  cells.emplace_back(data + start, scratchUsed_ - scratchStart);  // the pointer is set once the row is complete
  return end + 1;
}

}  // namespace corbelin::blueprint
