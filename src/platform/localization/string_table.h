#pragma once
// One localization string table: texts by entry key, one column per locale
// code. The text form is CSV with a header row "Key,<code>,<code>,..." and
// one row per entry; cells may be quoted ("a, b", "say ""hi""").

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class StringTable {
 public:
  // Reads the CSV text of table `name`. Throws std::runtime_error naming the
  // table for text that does not read (no header, an unclosed quote). A
  // repeated key keeps its first row; blank lines and rows without a key are
  // passed over.
  static StringTable Parse(std::string name, std::string_view csv);

  const std::string& Name() const { return name_; }
  // The locale codes of the columns, in file order.
  const std::vector<std::string>& LocaleCodes() const { return codes_; }
  bool HasLocale(std::string_view localeCode) const;

  // The text of `key` in the column of `localeCode`; none when the key or the
  // column is missing or the cell is empty.
  std::optional<std::string> GetEntry(std::string_view localeCode, std::string_view key) const;

 private:
  std::string name_;
  std::vector<std::string> codes_;
  std::unordered_map<std::string, std::vector<std::string>> rows_;
};

}  // namespace platform
