// Replays the fuzz corpus (and the shipped tables) through the fuzz entry, so
// the sanitizer build checks every saved input without a fuzzing compiler.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "csv_record_reader_fuzz_entry.h"
#include "support/source_tree.h"

namespace corbelin::blueprint {
namespace {

std::vector<std::filesystem::path> Inputs() {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  const fs::path resources = test_support::ShippedResources();
  for (const fs::path& dir : {resources.parent_path() / "fuzz" / "corpus" / "csv_record_reader",
                              resources / "BlueprintData"}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  return inputs;
}

TEST(CsvRecordReaderCorpusTest, EveryCorpusInputRunsClean) {
  auto inputs = Inputs();
  EXPECT_FALSE(inputs.empty()) << "the seed corpus is missing";
  for (const auto& path : inputs) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NO_THROW(fuzz::RunCsvRecordReader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
}

}  // namespace
}  // namespace corbelin::blueprint
