// Replays the archive fuzz corpus through the fuzz entry, so the sanitizer
// build checks every saved input without a fuzzing compiler.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "corbelin/blueprint/archive/blueprint_archive_fuzz_entry.h"
#include "support/source_tree.h"

namespace corbelin::blueprint {
namespace {

TEST(BlueprintArchiveCorpusTest, EveryCorpusInputRunsClean) {
  namespace fs = std::filesystem;
  const fs::path dir = test_support::ShippedResources().parent_path() / "fuzz" / "corpus" / "blueprint_archive";
  std::vector<fs::path> inputs;
  if (fs::is_directory(dir)) {
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  ASSERT_FALSE(inputs.empty()) << "the seed corpus is missing";
  std::size_t tables = 0;
  for (const auto& path : inputs) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NO_THROW(tables += fuzz::RunBlueprintArchive(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                         bytes.size()));
  }
  // Some seeds hold tables, so the replay reaches the record reader too.
  EXPECT_GT(tables, 0u);
}

}  // namespace
}  // namespace corbelin::blueprint
