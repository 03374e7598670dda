/*
 * Turns CSV text into a table that finds a text by entry key and locale code. Parse sends the text
 * through ReadRows, takes the locale codes from the first row and brings each later row to the
 * same width. GetEntry relies on that width: the position it finds among the codes indexes the row
 * without a further check.
 */
#include "platform/localization/string_table.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

using Row = std::vector<std::string>;

// Splits CSV text into rows of cells; quoted cells may hold commas, line
// breaks and doubled quotes.
std::vector<Row> ReadRows(const std::string& table, std::string_view csv) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  // Tells a quote that opens a cell from one inside it: "a" in quotes reads as a, while 5" keeps
  // its quote as text.
  bool cellStarted = false;
  auto endCell = [&] {
    row.push_back(std::exchange(cell, {}));
    cellStarted = false;
  };
  auto endRow = [&] {
    endCell();
    // A blank line ends as one empty cell and is dropped; a line holding just a comma has two
    // cells and is kept here.
    const bool blank = row.size() == 1 && row[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row.clear();
  };
  std::size_t i = 0;
  if (csv.starts_with("\xEF\xBB\xBF")) i = 3;  // a byte-order mark
  for (; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && !cellStarted) {
      quoted = true;
      cellStarted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\n' || c == '\r') {
      // Windows line ends count as one break, because the line feed after a carriage return is
      // skipped.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell += c;
      cellStarted = true;
    }
  }
  if (quoted) throw std::runtime_error("String table " + table + ": a quoted cell is not closed");
  // Keeps a last line that has no line break; after a final break both are empty and no row is
  // added.
  if (!row.empty() || !cell.empty()) endRow();
  return rows;
}

}  // namespace

StringTable StringTable::Parse(std::string name, std::string_view csv) {
  StringTable table;
  table.name_ = std::move(name);
  std::vector<Row> rows = ReadRows(table.name_, csv);
  if (rows.empty() || rows.front().size() < 2) {
    throw std::runtime_error("String table " + table.name_ + ": no header row \"Key,<locale>,...\"");
  }
  table.codes_.assign(rows.front().begin() + 1, rows.front().end());
  for (std::size_t r = 1; r < rows.size(); ++r) {
    Row& row = rows[r];
    if (row.front().empty()) continue;
    std::string key = std::move(row.front());
    Row texts(row.begin() + 1, row.end());
    // With two codes, "k,a" gives the texts a and empty, and "k,a,b,c" loses c.
    texts.resize(table.codes_.size());
    table.rows_.try_emplace(std::move(key), std::move(texts));
  }
  return table;
}

bool StringTable::HasLocale(std::string_view localeCode) const {
  return std::find(codes_.begin(), codes_.end(), localeCode) != codes_.end();
}

std::optional<std::string> StringTable::GetEntry(std::string_view localeCode, std::string_view key) const {
  auto column = std::find(codes_.begin(), codes_.end(), localeCode);
  if (column == codes_.end()) return std::nullopt;
  auto row = rows_.find(std::string(key));
  if (row == rows_.end()) return std::nullopt;
  const std::string& text = row->second[static_cast<std::size_t>(column - codes_.begin())];
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace platform
