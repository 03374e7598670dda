/*
 * Checks that MD5Utils hashes a file's bytes to 32 upper-case hex digits and turns failures into
 * empty text plus one logged exception. Each test writes its inputs into a directory of its own,
 * which is removed afterwards.
 */
#include "corbelin/utilities/utils/md5_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log_console.h"

namespace corbelin {
namespace {

namespace fs = std::filesystem;

class MD5UtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps the tests of this fixture out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("md5_utils_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    platform::LogConsole::Instance().Clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the path is returned for hashing. Binary mode prevents newline translation, which would
    // change the digest.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path dir_;
};

TEST_F(MD5UtilsTest, DigestsKnownContents) {
  struct Case {
    std::string bytes;
    std::string digest;
  };
  // The last input passes its length explicitly, since a plain literal would end at the zero byte.
  const std::vector<Case> cases = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
      {std::string("\0\xFF", 2), "D07D34EFAC6328007AD67C7E0A985E00"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string path = Write("f" + std::to_string(i), cases[i].bytes);
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(path), cases[i].digest);
  }
  // Larger than one read buffer.
  EXPECT_EQ(MD5Utils::GetMD5HashFromFile(Write("big", std::string(200000, 'a'))).size(), 32u);
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());
}

TEST_F(MD5UtilsTest, AFailureLogsAnExceptionAndGivesEmptyText) {
  // A missing file fails on opening. On some platforms a directory opens and fails only when read,
  // so read errors have to be noticed as well.
  for (const std::string& path : {(dir_ / "missing").string(), dir_.string()}) {
    platform::LogConsole::Instance().Clear();
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(path), "") << path;
    const auto entries = platform::LogConsole::Instance().Entries();
    // Exactly one entry is required before entries[0] is used.
    ASSERT_EQ(entries.size(), 1u) << path;
    EXPECT_EQ(entries[0].kind, platform::LogKind::Exception);
    EXPECT_NE(entries[0].text.find(path), std::string::npos) << entries[0].text;
  }
}

}  // namespace
}  // namespace corbelin
