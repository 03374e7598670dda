#pragma once
// The CSV reader of blueprint tables: UTF-8 (a byte-order mark is skipped),
// "," between cells, CRLF, LF or CR line ends, standard quoting (a quoted cell
// may hold ",", line breaks and doubled quotes). Blank lines and lines whose
// first character is "#" are skipped. The first line read is the header.
//
// Cells are views into the text when they can be (no copy); a quoted cell
// with doubled quotes is unescaped into the reader's own buffer. A row and
// its cells stay valid until the next Read(). Malformed text throws
// BlueprintFormatError naming the table, row, line and column; nothing else
// of the input can make the reader fail.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace corbelin::blueprint {

// The column names of one table read. Also keeps, per record type, what the
// readers worked out from the header (column indices and converters), so a
// table of many rows works that out once.
class CsvHeader {
 public:
  CsvHeader() = default;
  explicit CsvHeader(std::vector<std::string> names);

  const std::vector<std::string>& Names() const { return names_; }
  // The index of the first column of exactly this name (case-sensitive), or -1.
  int IndexOf(std::string_view name) const;

  // The cached value for `key`, made by `make()` the first time. Not thread
  // safe: one header belongs to one read on one thread.
  template <class T, class Make>
  T& Cached(const void* key, Make&& make) const {
    for (auto& [k, v] : cache_)
      if (k == key) return *static_cast<T*>(v.get());
    auto made = std::shared_ptr<T>(make());
    T& ref = *made;
    cache_.emplace_back(key, std::move(made));
    return ref;
  }

 private:
  std::vector<std::string> names_;
  mutable std::vector<std::pair<const void*, std::shared_ptr<void>>> cache_;
};

// One row of cells. Cells past the end of a short row read as empty.
class CsvRow {
 public:
  std::size_t Size() const { return cells_.size(); }
  std::string_view Cell(std::size_t index) const {
    return index < cells_.size() ? cells_[index] : std::string_view{};
  }
  std::span<const std::string_view> Cells() const { return cells_; }
  // 1-based row number in the file, the header being row 1.
  std::size_t RowNumber() const { return rowNumber_; }
  // 1-based physical line on which the row starts.
  std::size_t Line() const { return line_; }
  const CsvHeader& Header() const { return *header_; }
  std::string_view TableName() const { return table_; }

 private:
  friend class CsvReader;
  std::vector<std::string_view> cells_;
  std::size_t rowNumber_ = 0;
  std::size_t line_ = 0;
  const CsvHeader* header_ = nullptr;
  std::string_view table_;
};

// The number of line ends in `text` (LF, CRLF or a lone CR), plus one: a
// cheap upper bound of its rows.
std::size_t CountLines(std::string_view text);

class CsvReader {
 public:
  // `text` must outlive the reader and its rows. `tableName` names the table
  // in error messages.
  CsvReader(std::string_view text, std::string tableName);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Reads the header row; false when the text holds no row at all.
  bool ReadHeader();
  // Moves to the next data row; false at the end of the text.
  bool Read();

  const CsvRow& Row() const { return row_; }
  const CsvHeader& Header() const { return header_; }
  const std::string& TableName() const { return table_; }

 private:
  bool ParseRow();
  std::size_t ParseQuotedCell(std::size_t p);
  [[noreturn]] void Fail(std::size_t column, const std::string& what) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t rowNumber_ = 0;
  std::string table_;
  CsvHeader header_;
  CsvRow row_;
  // Unescaped cells live in scratch_, which may grow while the row is parsed:
  // their views are set once the row is complete.
  struct ScratchCell {
    std::size_t cell;
    std::size_t offset;
  };
  std::vector<ScratchCell> scratchCells_;
  std::vector<char> scratch_;
  std::size_t scratchUsed_ = 0;
};

}  // namespace corbelin::blueprint
