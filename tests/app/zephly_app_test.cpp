/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its
 * merged output and the files it leaves in a data folder. RunGame is the one way in; it returns
 * only after the process has ended, so a test can then open the folder's store and log itself.
 * Tests that need a folder make their own temporary one, which keeps them independent of each
 * other. The last test starts no process and calls the option parser directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "app/app_options.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace {

// An exitCode of -1 marks a run without a normal exit: the pipe could not be opened, or the
// process waited for was ended by a signal. Checks for 0 or 2 fail on it either way.
struct AppRunResult {
  int exitCode = -1;
  std::string output;
};

// Runs the game with `args`, standard input closed, and collects its output
// with its log (--verbose); `environment` ("NAME=value ...") is set for the
// game only.
AppRunResult RunGame(const std::string& args, const std::string& environment = "") {
  // The shell splits and interprets this string, so args must already be quoted as the shell
  // needs. With an environment it reads "env LD_DEBUG=files <app> ... --verbose"; env sets the
  // variable and then becomes the game. The final 2>&1 sends the error stream into the same pipe,
  // so log lines and refusals land in output too.
  const std::string command = (environment.empty() ? "" : "env " + environment + " ") + ZEPHLY_APP_PATH + " " + args +
                              " --verbose </dev/null 2>&1";
  AppRunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  // fgets takes at most 4095 characters at a time; a longer line arrives in pieces that are joined
  // again by the appends. The loop runs to the end of the stream before pclose, because closing
  // the pipe earlier could kill a game that is still writing.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
  // WEXITSTATUS takes the 2 out.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Two runs share one folder. Between them the test changes a stored setting, so the second run can
// only pass by keeping what it found.
TEST(ZephlyAppTest, BootsToTheMainSceneAndASecondRunReadsTheStoredDataBack) {
  platform::TempDir data;
  const std::string args = "--data-dir " + data.Path().string() + " --until-scene 1.MainScene --no-app-open-wait";

  AppRunResult first = RunGame(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Each scene change and the loading bar are reported, in order.
  const auto loading = first.output.find("Scene: 0.LoadingScene");
  const auto bar = first.output.find("Loading: 50%");
  const auto main = first.output.find("Scene: 1.MainScene");
  // A failed find gives npos, the largest value. Once main is known to be found, the two less-than
  // checks below also prove that bar and loading were found.
  ASSERT_NE(main, std::string::npos) << first.output;
  // The level loop routes a new player's first level to the adoption.
  EXPECT_NE(first.output.find("Game state: CreateCharacterState (level 1)"), std::string::npos) << first.output;
  EXPECT_LT(loading, bar);
  EXPECT_LT(bar, main);
  EXPECT_NE(first.output.find("Loaded LD-SoundSetting"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("Saved all data"), std::string::npos) << first.output;
  // Without the simulated SDKs no back end gets the events, and none are
  // recorded in the data folder.
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "analytics_events.jsonl"));
  {
    // The same log is kept in the data folder.
    std::ifstream logFile(data.Path() / "zephly.log");
    // The empty braces make a default iterator, which stands for the end of the stream, so the
    // whole file is read.
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("Scene: 1.MainScene"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved all data"), std::string::npos) << log;
  }
  {
    // The enclosing block destroys this store before the second run opens the same folder.
    platform::PreferenceStore prefs(data.Path());
    EXPECT_NE(prefs.GetString("LD-SoundSetting").find("\"MusicValue\""), std::string::npos);
    // The coloring module's progress is part of the player's data.
    EXPECT_NE(prefs.GetString("LD-MirravelLevelLocalData").find("\"CurrentLevel\":1"), std::string::npos);
    EXPECT_TRUE(prefs.HasKey("LD-MirravelUserLocalData"));
    prefs.SetString("LD-SoundSetting", R"({"MusicValue":{"Value":0.5}})");
    // The second run is another process and sees only what has reached the disk, so the save has
    // to come before it starts.
    prefs.Save();
  }
  AppRunResult second = RunGame(args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("Scene: 1.MainScene"), std::string::npos) << second.output;
  platform::PreferenceStore prefs(data.Path());
  // Read back, not replaced by first-run values.
  EXPECT_NE(prefs.GetString("LD-SoundSetting").find(R"("MusicValue":{"Value":0.5})"),
            std::string::npos);
}

TEST(ZephlyAppTest, AStoreFileThatIsNotADatabaseIsSetAsideAndTheGameStarts) {
  platform::TempDir data;
  const auto file = data.Path() / platform::PreferenceStore::kFileName;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(file, std::ios::binary) << "garbage bytes, not a store";
  const std::string args = "--data-dir " + data.Path().string() + " --until-scene 1.MainScene --no-app-open-wait";

  AppRunResult run = RunGame(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Scene: 1.MainScene"), std::string::npos) << run.output;
  // The name is spelled out here, so a change to how unreadable stores are renamed makes this test
  // fail.
  const auto aside = data.Path() / "prefs.sqlite3.unreadable";
  EXPECT_NE(run.output.find(aside.string()), std::string::npos) << run.output;
  std::ifstream kept(aside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "garbage bytes, not a store");
  platform::PreferenceStore prefs(data.Path());
  // A fresh store must have taken the old one's place and been filled by the run.
  EXPECT_TRUE(prefs.HasKey("LD-SoundSetting"));
}

TEST(ZephlyAppTest, WithSimulatedSdksTheAdCallsArePrintedAndTheAnalyticsRecordedInTheDataFolder) {
  platform::TempDir data;
  AppRunResult run = RunGame("--data-dir " + data.Path().string() +
                          " --until-scene 1.MainScene --no-app-open-wait --simulated-sdks");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto banner = run.output.find("mediation: ShowBanner(sim-max-banner)");
  const auto main = run.output.find("Scene: 1.MainScene");
  ASSERT_NE(banner, std::string::npos) << run.output;
  EXPECT_LT(banner, main) << "asked for as loading starts";
  // If the file was never written, the stream does not open and text stays empty, so the two event
  // searches fail.
  std::ifstream record(data.Path() / "analytics_events.jsonl");
  const std::string text((std::istreambuf_iterator<char>(record)), {});
  EXPECT_NE(text.find(R"("event":"game_launched")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("event":"session_started")"), std::string::npos) << text;
  // An absence proves something only in a record that has content, which the two searches above
  // establish.
  EXPECT_EQ(text.find("simulated-attribution-key"), std::string::npos) << "the key is a setting, never recorded";
}

TEST(ZephlyAppTest, APlayInTheTerminalNeverLoadsTheWindowOrNetworkLibraries) {
  platform::TempDir data;
  // The dynamic linker names every library it loads, at start or later.
  AppRunResult run = RunGame("--terminal --data-dir " + data.Path().string() +
                              " --until-scene 0.LoadingScene --no-app-open-wait",
                          "LD_DEBUG=files");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("Scene: 0.LoadingScene"), std::string::npos) << run.output;
  // The control for the loop below: without a loader report, the searches for unwanted libraries
  // would find nothing and pass.
  ASSERT_NE(run.output.find("file=libsqlite3"), std::string::npos) << "the loader's report is missing";
  // Name prefixes match whatever version follows, such as "file=libSDL2-2.0.so.0".
  for (const char* library : {"file=libSDL2", "file=libcurl"}) {
    EXPECT_EQ(run.output.find(library), std::string::npos) << library;
  }
}

TEST(ZephlyAppTest, ARunEndedOnTheLoadingScreenWhileTheTablesAreReadExitsCleanly) {
  // The run ends two frames in, with the table reads still on their workers;
  // the exit must not tear down what they use. A fault shows in some runs
  // only, so a few are made.
  for (int run = 0; run < 6; ++run) {
    // A new folder for each round makes every run a first run, with no stored data from the round
    // before.
    platform::TempDir data;
    AppRunResult result = RunGame("--terminal --data-dir " + data.Path().string() +
                               " --until-scene 0.LoadingScene --no-app-open-wait");
    // A crash cannot pass as 0: it gives -1, or 128 plus the signal number when the shell reports
    // it, such as 139 for a segmentation fault.
    ASSERT_EQ(result.exitCode, 0) << "run " << run << "\n" << result.output;
    EXPECT_NE(result.output.find("Saved all data"), std::string::npos) << result.output;
  }
}

TEST(ZephlyAppTest, BadOptionsAreRefusedWithUsage) {
  // No data folder is named, as the run is expected to end at its command line.
  AppRunResult result = RunGame("--frames many");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("--frames needs a whole number"), std::string::npos);
  EXPECT_NE(result.output.find("usage: zephly"), std::string::npos);
}

TEST(AppOptionsTest, ParsesTheCommandLine) {
  const char* argv[] = {"zephly", "--data-dir", "/tmp/x", "--frames", "10"};
  // The count is written by hand and must match the array: the program name plus four arguments
  // make 5. The cast is needed because the parser takes char**, while these are literals that must
  // not be written to.
  app::AppOptions options = app::ParseOptions(5, const_cast<char**>(argv));
  EXPECT_EQ(options.frames, 10);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_FALSE(options.untilScene);
  EXPECT_FALSE(options.noAppOpenWait);

  const char* bounded[] = {"zephly", "--until-scene", "1.MainScene", "--no-app-open-wait"};
  options = app::ParseOptions(4, const_cast<char**>(bounded));
  EXPECT_EQ(options.untilScene, "1.MainScene");
  EXPECT_TRUE(options.noAppOpenWait);

  // options still holds the second parse, which named neither this flag nor --verbose, so both
  // defaults are checked on it.
  EXPECT_FALSE(options.simulatedSdks);
  const char* simulated[] = {"zephly", "--simulated-sdks"};
  EXPECT_TRUE(app::ParseOptions(2, const_cast<char**>(simulated)).simulatedSdks);
  EXPECT_FALSE(options.verbose);
  const char* verbose[] = {"zephly", "--verbose"};
  EXPECT_TRUE(app::ParseOptions(2, const_cast<char**>(verbose)).verbose);

  const char* bad[] = {"zephly", "--wat"};
  EXPECT_THROW(app::ParseOptions(2, const_cast<char**>(bad)), std::invalid_argument);
  const char* noScene[] = {"zephly", "--until-scene"};
  EXPECT_THROW(app::ParseOptions(2, const_cast<char**>(noScene)), std::invalid_argument);
  const char* noFolder[] = {"zephly", "--data-dir"};
  EXPECT_THROW(app::ParseOptions(2, const_cast<char**>(noFolder)), std::invalid_argument);
  // An empty folder name is refused just like a missing one.
  const char* emptyFolder[] = {"zephly", "--data-dir", ""};
  EXPECT_THROW(app::ParseOptions(3, const_cast<char**>(emptyFolder)), std::invalid_argument);
  const char* noChoice[] = {"zephly", "--frames", "1"};
  // Without --data-dir the option stays unset; the parser does not fill in a folder of its own.
  EXPECT_FALSE(app::ParseOptions(3, const_cast<char**>(noChoice)).dataDir);
}

}  // namespace
