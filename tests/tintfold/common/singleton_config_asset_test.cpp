/*
 * Checks how the configuration singleton finds its asset in the resources folder, and when it
 * keeps or refuses one. Each test points the global resources root at its own temporary folder and
 * clears the shared log, so the error counts start at zero.
 */
#include "tintfold/common/singleton_config_asset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/temp_dir.h"
#include "tintfold/gameplay/game_global_configuration.h"

namespace tintfold {
namespace {

class SingletonConfigAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(dir.Path());
    platform::LogConsole::Instance().Clear();
  }
  // Runs before `dir` is destroyed, so the root does not outlive the folder.
  void TearDown() override { platform::Resources::ResetRoot(); }
  void Write(const std::string& name) {
    // The material is named after the file, which tells a test which file was loaded. The
    // temporary stream closes at the end of the statement, so the text is written before any
    // search.
    std::ofstream(dir.Path() / name) << R"({"$asset": "GameGlobalConfiguration", "LineMaterial": {"name": ")" << name
                                     << R"("}})";
  }
  static int Errors(const std::string& text) {
    int count = 0;
    for (const auto& entry : platform::LogConsole::Instance().Entries()) {
      if (entry.kind == platform::LogKind::Error && entry.text == text) ++count;
    }
    return count;
  }
  platform::TempDir dir{"singleton-config"};
};

TEST_F(SingletonConfigAssetTest, NoneGivesNothingAndIsSearchedForAgain) {
  EXPECT_EQ(GameGlobalConfiguration::Instance(), nullptr);
  EXPECT_EQ(Errors("No instance of GameGlobalConfiguration found in Resources folder."), 1);
  Write("config.json");
  const auto found = GameGlobalConfiguration::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->LineMaterial->Name(), "config.json");
  EXPECT_EQ(found->DotMesh, nullptr);
  // Kept: a second file does not change the instance.
  Write("second.json");
  EXPECT_EQ(GameGlobalConfiguration::Instance(), found);
}

TEST_F(SingletonConfigAssetTest, TwoInstancesGiveNothingAndAnErrorEveryTime) {
  Write("a.json");
  Write("b.json");
  EXPECT_EQ(GameGlobalConfiguration::Instance(), nullptr);
  // A refused search is not remembered, so the second call logs again.
  EXPECT_EQ(GameGlobalConfiguration::Instance(), nullptr);
  EXPECT_EQ(Errors("Multiple instances of GameGlobalConfiguration found in Resources folder."), 2);
}

}  // namespace
}  // namespace tintfold
