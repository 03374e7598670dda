/*
 * Checks how the data folder is chosen, made absolute and created, and which failures raise
 * StorageError. A fake environment lookup is passed to the resolving functions, so the results
 * don't depend on the variables of the machine running the tests. Creation is tested on real paths
 * inside temporary folders.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/storage/storage_error.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

// The returned lookup owns its map, so it can outlive the argument. A variable set to "" comes
// back as an empty string rather than nullopt, which lets the table test that case separately from
// a missing variable.
EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DataFolderTest, FirstMatchingSourceWins) {
  // An explicit folder or ZEPHLY_DATA_DIR is used as given, while the shared bases get a
  // subfolder: "/xdg" becomes "/xdg/zephly" and "/h" becomes "/h/.local/share/zephly".
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> chosen;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const std::map<std::string, std::string> all = {
      {"ZEPHLY_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/cat"}};
  const Case cases[] = {
      {"the chosen folder beats everything", "/opt/d", all, "/opt/d"},
      {"env beats XDG", {}, all, "/env/dir"},
      {"XDG beats HOME", {}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/cat"}}, "/xdg/zephly"},
      {"HOME last", {}, {{"HOME", "/home/cat"}}, "/home/cat/.local/share/zephly"},
      {"empty env counts as unset", {}, {{"ZEPHLY_DATA_DIR", ""}, {"XDG_DATA_HOME", ""},
                                         {"HOME", "/h"}}, "/h/.local/share/zephly"},
      {"relative XDG is ignored", {}, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
       "/h/.local/share/zephly"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveDataFolder(c.chosen, FakeEnv(c.env)), std::filesystem::path(c.expected))
        << c.name;
  }
}

TEST(DataFolderTest, RelativeChoicesBecomeAbsolute) {
  const auto folder = ResolveDataFolder("rel/dir", FakeEnv({}));
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder, std::filesystem::current_path() / "rel/dir");
}

TEST(DataFolderTest, UnresolvableChoicesAreErrors) {
  const std::map<std::string, std::string> home = {{"HOME", "/h"}};
  // An empty path is still a choice that was made, so it fails instead of falling back to HOME,
  // which is set here.
  EXPECT_THROW(ResolveDataFolder(std::filesystem::path(), FakeEnv(home)), StorageError);
  EXPECT_THROW(ResolveDataFolder(std::nullopt, FakeEnv({})), StorageError);
}

TEST(DataFolderTest, PrepareCreatesTheFolderAndItsParents) {
  TempDir tmp("data-folder-test");
  const auto wanted = tmp.Path() / "a" / "b" / "zephly";
  EXPECT_EQ(PrepareDataFolder(wanted, FakeEnv({})), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  // An existing folder is fine.
  EXPECT_EQ(PrepareDataFolder(std::nullopt, FakeEnv({{"ZEPHLY_DATA_DIR", wanted.string()}})), wanted);
}

TEST(DataFolderTest, CreateFailuresNameTheFolder) {
  TempDir tmp("data-folder-test");
  const auto file = tmp.Path() / "file";
  std::ofstream(file) << "x";
  // Neither path can become a directory: the first is already a regular file, and the second would
  // need that file as its parent. The temporary stream above closes at the end of its statement,
  // so the file exists by now.
  for (const auto& folder : {file, file / "below"}) {
    try {
      CreateDataFolder(folder);
      ADD_FAILURE() << "created " << folder;
    } catch (const StorageError& e) {
      EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform
