// Replays the JSON-cell fuzz corpus, and cells at the quick reader's edges,
// through the fuzz entry: the cell parser's quick reader and nlohmann-json
// must agree on each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "json_cell_fuzz_entry.h"
#include "support/source_tree.h"

namespace corbelin::blueprint {
namespace {

void RunCell(const std::string& bytes) {
  fuzz::RunJsonCell(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(JsonCellCorpusTest, EveryCorpusInputAgrees) {
  namespace fs = std::filesystem;
  const fs::path corpus = test_support::ShippedResources().parent_path() / "fuzz" / "corpus" / "json_cell";
  ASSERT_TRUE(fs::is_directory(corpus)) << "the seed corpus is missing";
  int inputs = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    EXPECT_NO_THROW(RunCell(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>())));
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

// Cells at the quick reader's edges, where a second parser most easily
// drifts from the first.
TEST(JsonCellCorpusTest, CellsAtTheQuickReadersEdgesAgree) {
  const std::vector<std::string> cells = {
      "0", "-0", "-0.0", "0.0", "1E5", "1e-7", "123456789012345678", "-123456789012345678",
      "1234567890123456789", "4.9406564584124654e-324", "1.7976931348623157e308", "1e309",
      "\"\"", "\"\x7f\"", "\"\\u0000\"", "\"tab\there\"", "[]", "{}", "[,]", "[1,]", "{\"a\"}", "{\"a\":}",
      "nul", "truex", "-", "1.", ".5", "+1", "01", "1e", "1e+", " 7 ", "\xef\xbb\xbf" "7",
      std::string(32, '[') + std::string(32, ']'), std::string(33, '[') + std::string(33, ']'),
      "{\"$type\":1}", "[{\"k\":[{\"$type\":\"x\"}]}]", "{\"a\":1,\"a\":[2]}",
  };
  for (const std::string& cell : cells) {
    SCOPED_TRACE(cell);
    EXPECT_NO_THROW(RunCell(cell));
  }
}

}  // namespace
}  // namespace corbelin::blueprint
