// Archive mode against a blueprint server on 127.0.0.1.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/archive/blueprint_archive_reader.h"
#include "corbelin/blueprint/archive/blueprint_http.h"
#include "corbelin/blueprint/archive/pre_process_blueprint_mobile.h"
#include "corbelin/blueprint/archive/zip_builder.h"
#include "corbelin/blueprint/loader/blueprint_load_fixture.h"
#include "corbelin/utilities/utils/md5_utils.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"

namespace corbelin::blueprint {
namespace {

using namespace loader_tables;
using testing::BlueprintLoadTest;
using testing::BuildZip;

// Serves the information answer and archive files; counts the requests.
class BlueprintServer {
 public:
  // Both routes are registered before the listening thread starts, and the port is bound on the
  // calling thread, so port_ is settled before Address() can be asked for.
  BlueprintServer() {
    server_.Get("/api/v1/projects/zephly/blueprints/1.0/info", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Counted before the wait, so a request that is stalled and later given up by the client
      // still shows in InfoRequests().
      ++infoRequests_;
      // The wait gives up mutex_ while it blocks, so the test thread can still read the counters
      // and Stop() can clear stall_.
      released_.wait(lock, [this] { return !stall_; });
      res.set_content(info_, "application/json");
    });
    server_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so a request answered with 404 is a download too; the
      // "gone.zip" case expects exactly that one.
      ++downloads_;
      auto it = files_.find(req.matches[1].str());
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/zip");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BlueprintServer() { Stop(); }

  // A stalled handler has to be released before the server stops, because the listening thread
  // ends only after its running handlers do and the join would hang. A second call, such as the
  // destructor's after a test has stopped the server itself, finds no joinable thread and does no
  // harm.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stall_ = false;
    }
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // port_ keeps its value after Stop(), so the address then names a port where nothing listens,
  // which is how the tests play an offline start.
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string FileUrl(const std::string& name) const { return Address() + "/files/" + name; }
  // The digest and the address are independent of what Serve() holds, so a test can announce a
  // digest that the file does not have, or a file that does not exist. The "extra" member checks
  // that neighbours of "blueprint" are tolerated.
  void Answer(const std::string& hash, const std::string& url) {
    std::lock_guard lock(mutex_);
    info_ = nlohmann::json{{"data", {{"blueprint", {{"Version", "1.0"}, {"Hash", hash}, {"Url", url}}}, {"extra", 1}}}}
                .dump();
  }
  void Serve(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(bytes);
  }
  void StallInfo() {
    std::lock_guard lock(mutex_);
    stall_ = true;
  }
  int Downloads() {
    std::lock_guard lock(mutex_);
    return downloads_;
  }
  int InfoRequests() {
    std::lock_guard lock(mutex_);
    return infoRequests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Guards the stall flag, the answer, the files and both counters: handlers run on the server's
  // threads while the test thread changes or reads them.
  std::mutex mutex_;
  std::condition_variable released_;
  bool stall_ = false;
  std::string info_ = "{}";
  std::map<std::string, std::string> files_;
  int downloads_ = 0;
  int infoRequests_ = 0;
};

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the step through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Md5Of(const std::string& bytes) {
  platform::TempDir dir("md5");
  const auto path = dir.Path() / "file";
  // The unnamed stream is destroyed at the end of this statement, so the bytes are on disk before
  // the digest is taken from the file.
  std::ofstream(path, std::ios::binary) << bytes;
  return MD5Utils::GetMD5HashFromFile(path.string());
}

// An archive whose Items table has every price equal to `price`, padded so
// the download reports progress more than once.
std::string ArchiveWithPrice(int price) {
  std::string padding;
  // The unsigned product wraps and scatters the values, 0 then 427799 for the first two lines, so
  // the text compresses poorly and the archive stays large enough to arrive in several pieces.
  for (int i = 0; i < 40000; ++i) padding += std::to_string(i * 2654435761u % 1000003u) + "\n";
  const std::string row = "Id,Price\nsword," + std::to_string(price) + "\n";
  return BuildZip({{"Tables/Items.csv", row},
                   {"Packs.csv", "Id,Price\nstarter,777\n"},  // the table always loads from resources
                   {"Steps.csv", "Id,Price\nstep,777\n"},     // DIY/Steps never matches an entry
                   {"padding.txt", padding}});
}

// Prices tell where a table came from. The shipped tables all say 1, the archives say 100, 200 or
// 300 for Items, and 777 marks archive tables that must not be used. Each test prepares the
// record, the local file and the server's answer, then calls Install() and Load().
class BlueprintArchiveModeTest : public BlueprintLoadTest {
 protected:
  void SetUp() override {
    BlueprintLoadTest::SetUp();
    WriteResource("Items", "Id,Price\nsword,1\n");
    WriteResource("Packs", "Id,Price\nstarter,1\n");
    WriteResource("DIY/Steps", "Id,Price\nstep,1\n");
    BlueprintTableFamily::AddList<BlueprintTableList<ItemBlueprint, PackBlueprint, StepBlueprint>>();
    // The console is shared by the whole process, so lines from an earlier test could otherwise
    // satisfy ConsoleHas().
    platform::LogConsole::Instance().Clear();
  }

  // The version has to agree with the "1.0" in the server's information route and in the file name
  // of ArchivePath(). The timeouts are a few seconds, so a dead server does not hold up the run.
  BlueprintConfig ArchiveConfig(const std::string& address) const {
    BlueprintConfig config;
    config.isResourceMode = false;
    config.currentBlueprintVersion = "1.0";
    config.blueprintServerAddress = address;
    config.connectTimeoutSeconds = 2;
    config.requestTimeoutSeconds = 5;
    config.downloadTimeoutSeconds = 20;
    return config;
  }

  std::filesystem::path ArchivePath() const { return data_.Path() / "Blueprints_v1.0.zip"; }
  // Writes the record a previous successful download leaves behind. It is independent of
  // PlaceArchive(), so a test can pair a record with a damaged file or with none.
  void Store(const std::string& url, const std::string& hash) {
    prefs_->SetString("LD-BlueprintInfoData",
                      nlohmann::json{{"Version", "1.0"}, {"Hash", hash}, {"Url", url}}.dump());
  }
  // An absent record and a record without "Url" both give an empty string; text that is not JSON
  // throws and fails the test.
  std::string StoredUrl() const {
    const std::string text = prefs_->GetString("LD-BlueprintInfoData");
    return text.empty() ? "" : nlohmann::json::parse(text).value("Url", "");
  }
  void PlaceArchive(const std::string& bytes) { std::ofstream(ArchivePath(), std::ios::binary) << bytes; }
  // Gives 0 for an empty table, which keeps "nothing was loaded" apart from the shipped price of
  // 1.
  int Price() { return container_->Resolve<ItemBlueprint>()->Count() == 0 ? 0 : container_->Resolve<ItemBlueprint>()->GetDataById("sword").Price; }
  // Temporary download files must be gone after success and failure alike; only the top level of
  // the data folder is searched.
  bool NoLeftovers() const {
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".part") || name.ends_with(".download")) return false;
    }
    return true;
  }
  bool ConsoleHas(const std::string& text) const {
    for (const auto& entry : platform::LogConsole::Instance().Entries())
      if (entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  // The tables come from the archive except the resource-only one and the
  // one with a folder path.
  void ExpectTablesFromArchive(int price) {
    // The archive offers 777 for the other two tables, so their price of 1 below proves that they
    // were read from the resources.
    EXPECT_EQ(Price(), price);
    EXPECT_EQ(container_->Resolve<PackBlueprint>()->GetDataById("starter").Price, 1);
    EXPECT_EQ(container_->Resolve<StepBlueprint>()->GetDataById("step").Price, 1);
  }

  // The framework builds a new fixture for each test, so every test starts with its own port, no
  // files and counters at zero.
  BlueprintServer server_;
};

// Each row pairs a local state with a server answer. For "a new address" the record and file are
// A's while the server names b.zip, so one download follows, the price becomes 200, and both the
// record and the file are B's afterwards. In the failing rows the load stops with an error, yet
// A's file and record stay as they were.
TEST_F(BlueprintArchiveModeTest, FetchesChecksAndUsesTheArchiveTheServerNames) {
  const std::string archiveA = ArchiveWithPrice(100);
  const std::string archiveB = ArchiveWithPrice(200);
  const std::string md5A = Md5Of(archiveA);
  const std::string md5B = Md5Of(archiveB);
  enum class Local { None, A, Damaged };
  struct Case {
    const char* label;
    bool stored;  // the record names A's address and digest
    Local local;
    std::string answerFile;
    std::string answerHash;
    int downloads;
    int price;  // 0: the load fails
    std::string storedFileAfter;
    std::string md5After;  // of the archive in place afterwards
  };
  const std::vector<Case> cases = {
      {"up to date (digest in lower case)", true, Local::A, "a.zip", Lower(md5A), 0, 100, "a.zip", md5A},
      {"a new address", true, Local::A, "b.zip", md5B, 1, 200, "b.zip", md5B},
      {"same address, damaged file", true, Local::Damaged, "a.zip", md5A, 1, 100, "a.zip", md5A},
      {"first start", false, Local::None, "a.zip", md5A, 1, 100, "a.zip", md5A},
      {"download does not match its digest", true, Local::A, "damaged.zip", md5B, 1, 0, "a.zip", md5A},
      {"download answered 404", true, Local::A, "gone.zip", md5B, 1, 0, "a.zip", md5A},
  };
  server_.Serve("a.zip", archiveA);
  server_.Serve("b.zip", archiveB);
  // Has the length of B but ten different bytes at the end, so only the digest can tell it from
  // the archive that was announced.
  server_.Serve("damaged.zip", archiveB.substr(0, archiveB.size() - 10) + "0123456789");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Earlier rows leave a record and an archive behind; both are removed so that each row starts
    // from just the state it describes.
    prefs_->DeleteAll();
    std::filesystem::remove(ArchivePath());
    if (c.stored) Store(server_.FileUrl("a.zip"), md5A);
    if (c.local == Local::A) PlaceArchive(archiveA);
    // The record still carries A's digest and address, so only hashing the file itself reveals
    // that it needs a new download.
    if (c.local == Local::Damaged) PlaceArchive(archiveA.substr(0, 100));
    server_.Answer(c.answerHash, server_.FileUrl(c.answerFile));
    // The counter runs on through all rows, so each row compares the difference.
    const int downloadsBefore = server_.Downloads();
    loadProgress_.clear();
    succeeded_.clear();
    log_->lines.clear();
    Install(ArchiveConfig(server_.Address()));

    std::exception_ptr failure = Load();

    EXPECT_EQ(server_.Downloads() - downloadsBefore, c.downloads);
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(ArchivePath().string()), c.md5After);
    EXPECT_EQ(StoredUrl(), server_.FileUrl(c.storedFileAfter));
    EXPECT_TRUE(NoLeftovers());
    // A's intact archive is still in place in these rows, but a failed download does not fall back
    // to it: the price is 0, not 100.
    if (c.price == 0) {
      ASSERT_NE(failure, nullptr);
      EXPECT_TRUE(succeeded_.empty());
      EXPECT_EQ(Price(), 0);  // nothing was read
      continue;
    }
    ASSERT_EQ(failure, nullptr) << platform::DescribeException(failure);
    ExpectTablesFromArchive(c.price);
    EXPECT_EQ(succeeded_.size(), 1u);
    // Progress belongs to the download alone, so an archive that is already up to date reports
    // none.
    if (c.downloads == 0) {
      EXPECT_TRUE(loadProgress_.empty());
    } else {
      // Two reports are the least that can show both ends: it starts at 0, finishes at 1 and never
      // goes back in between.
      ASSERT_GE(loadProgress_.size(), 2u);
      EXPECT_EQ(loadProgress_.front().percent, 0.0F);
      EXPECT_EQ(loadProgress_.back().percent, 1.0F);
      for (std::size_t i = 1; i < loadProgress_.size(); ++i) {
        EXPECT_GE(loadProgress_[i].percent, loadProgress_[i - 1].percent);
        EXPECT_TRUE(loadProgress_[i].onMain);
      }
    }
  }
}

TEST_F(BlueprintArchiveModeTest, ADamagedDownloadFailsClearlyAndKeepsTheGoodArchive) {
  const std::string archiveA = ArchiveWithPrice(100);
  Store(server_.FileUrl("a.zip"), Md5Of(archiveA));
  PlaceArchive(archiveA);
  server_.Serve("b.zip", "garbage");
  // This digest belongs to an archive that is never served, so "garbage" fails the MD5 comparison
  // and the error speaks of the digest, not of a malformed zip.
  server_.Answer(Md5Of(ArchiveWithPrice(200)), server_.FileUrl("b.zip"));
  Install(ArchiveConfig(server_.Address()));

  std::exception_ptr failure = Load();
  ASSERT_NE(failure, nullptr);
  EXPECT_THROW(std::rethrow_exception(failure), BlueprintArchiveError);
  EXPECT_NE(platform::DescribeException(failure).find("has the MD5"), std::string::npos);
  EXPECT_TRUE(log_->Has("error", "it is discarded"));

  // A later start offline still has the good archive and its record.
  server_.Stop();
  // Drops the first start's objects, so the second has to find the archive and its record again in
  // the data folder and the preferences.
  container_.reset();
  Install(ArchiveConfig(server_.Address()));
  ASSERT_EQ(Load(), nullptr);
  ExpectTablesFromArchive(100);
}

// An archive whose digest matches but that cannot be used is dropped, and
// the shipped tables serve; nothing keeps naming it.
TEST_F(BlueprintArchiveModeTest, ARefusedArchiveCountsAsNoneAndTheResourcesServe) {
  struct Case {
    const char* label;
    std::string archive;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"an entry climbing out", BuildZip({{"../Items.csv", "Id,Price\nsword,50\n"}}), "Items.csv"},
      {"two tables of one name", BuildZip({{"A/Items.csv", "Id,Price\nsword,50\n"},
                                           {"B/Items.csv", "Id,Price\nsword,60\n"}}), "Items.csv"},
      {"not an archive", "PK garbage that no zip reader takes", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    prefs_->DeleteAll();
    prefs_->Save();
    std::filesystem::remove(ArchivePath());
    server_.Serve("bad.zip", c.archive);
    // The digest is taken from the bad bytes themselves, so the download passes its check and the
    // refusal has to come from reading the archive.
    server_.Answer(Md5Of(c.archive), server_.FileUrl("bad.zip"));
    const int downloadsBefore = server_.Downloads();
    succeeded_.clear();
    log_->lines.clear();
    container_.reset();
    Install(ArchiveConfig(server_.Address()));

    std::exception_ptr failure = Load();

    ASSERT_EQ(failure, nullptr) << platform::DescribeException(failure);
    EXPECT_EQ(server_.Downloads() - downloadsBefore, 1);
    // Neither 50 nor 60 shows up, so no entry of a refused archive reached the table.
    EXPECT_EQ(Price(), 1);  // the shipped table
    EXPECT_EQ(container_->Resolve<PackBlueprint>()->GetDataById("starter").Price, 1);
    // Falling back to the resources still counts as a successful load, announced once.
    EXPECT_EQ(succeeded_.size(), 1u);
    EXPECT_TRUE(log_->Has("error", "is refused")) << c.label;
    EXPECT_TRUE(log_->Has("error", c.reason));
    EXPECT_TRUE(log_->Has("warning", "the archive was refused; loading every blueprint from the resource folder"));
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
    // The record goes together with the file; if it stayed, it would name an archive that is no
    // longer there.
    EXPECT_EQ(StoredUrl(), "");
    EXPECT_TRUE(NoLeftovers());

    // The next start downloads again instead of trusting the refused file.
    container_.reset();
    Install(ArchiveConfig(server_.Address()));
    ASSERT_EQ(Load(), nullptr);
    // Counted from before the first start, so 2 means one further download.
    EXPECT_EQ(server_.Downloads() - downloadsBefore, 2);
    EXPECT_EQ(Price(), 1);
  }
}

// With the port closed the information request fails at once; the stored archive then serves, and
// the failure is only logged.
TEST_F(BlueprintArchiveModeTest, OfflineStartUsesTheStoredArchive) {
  const std::string archiveA = ArchiveWithPrice(100);
  Store(server_.FileUrl("a.zip"), Md5Of(archiveA));
  PlaceArchive(archiveA);
  const std::string address = server_.Address();
  server_.Stop();
  Install(ArchiveConfig(address));

  ASSERT_EQ(Load(), nullptr);
  ExpectTablesFromArchive(100);
  EXPECT_TRUE(ConsoleHas("[BlueprintReader] Cannot get the blueprint information from " + address));
  EXPECT_EQ(succeeded_.size(), 1u);
}

// Unlike the offline start, the connection here is accepted and then left unanswered, so only the
// request timeout of one second ends the wait. The fixture's server releases the stalled handler
// when it is destroyed.
TEST_F(BlueprintArchiveModeTest, AStalledServerTimesOutAndTheStoredArchiveIsUsed) {
  const std::string archiveA = ArchiveWithPrice(100);
  Store(server_.FileUrl("a.zip"), Md5Of(archiveA));
  PlaceArchive(archiveA);
  server_.StallInfo();
  BlueprintConfig config = ArchiveConfig(server_.Address());
  config.requestTimeoutSeconds = 1;
  Install(config);

  ASSERT_EQ(Load(), nullptr);
  // One request only: a timeout is not followed by another attempt.
  EXPECT_EQ(server_.InfoRequests(), 1);
  ExpectTablesFromArchive(100);
  EXPECT_TRUE(ConsoleHas("Cannot get the blueprint information"));
}

TEST_F(BlueprintArchiveModeTest, FirstStartOfflineFallsBackToTheResourcesOrFailsClearly) {
  const std::string address = server_.Address();
  server_.Stop();
  Install(ArchiveConfig(address));
  ASSERT_EQ(Load(), nullptr);
  EXPECT_EQ(Price(), 1);  // the shipped resource tables
  EXPECT_TRUE(log_->Has("warning", "none is stored and none could be downloaded; loading every blueprint from the "
                                   "resource folder"));
  EXPECT_EQ(succeeded_.size(), 1u);

  // Without every table in the resources there is nothing to play with.
  std::filesystem::remove(resources_.Path() / "BlueprintData" / "Items.csv");
  // The first start already added an entry, which would hide whether the failing one adds another.
  succeeded_.clear();
  container_.reset();
  Install(ArchiveConfig(address));
  std::exception_ptr failure = Load();
  ASSERT_NE(failure, nullptr);
  const std::string message = platform::DescribeException(failure);
  // One error has to name both causes, the missing archive and the resource table that rules out
  // the fallback.
  EXPECT_NE(message.find("No blueprint archive at " + ArchivePath().string()), std::string::npos) << message;
  EXPECT_NE(message.find("lacks BlueprintData/Items.csv"), std::string::npos) << message;
  EXPECT_TRUE(succeeded_.empty());
}

// No record is stored here, so the price of 300 shows that a copied archive is accepted without
// one when the server cannot be reached.
TEST_F(BlueprintArchiveModeTest, APackagedArchiveCopiedToTheDataFolderServesAnOfflineFirstStart) {
  std::ofstream(resources_.Path() / "Blueprints_v1.0.zip", std::ios::binary) << ArchiveWithPrice(300);
  const std::string address = server_.Address();
  server_.Stop();
  Install(ArchiveConfig(address));
  auto copy = container_->Resolve<PreProcessBlueprintMobile>()->LoadStreamAsset();
  // The copy has to finish before Load(), or the archive may not yet be in the data folder.
  RunToEnd(copy);
  ASSERT_TRUE(copy.IsCompletedSuccessfully());

  ASSERT_EQ(Load(), nullptr);
  ExpectTablesFromArchive(300);
}

TEST(BlueprintInfoParseTest, ReadsTheEnvelopeAndRefusesOtherShapes) {
  const auto info = FetchBlueprintInfo::ParseInfo(
      R"({"data":{"blueprint":{"Version":"1.2","Hash":"AB","Url":"https://x/b.zip","Size":5},"other":1}})");
  EXPECT_EQ(info.Version, "1.2");
  EXPECT_EQ(info.Hash, "AB");
  EXPECT_EQ(info.Url, "https://x/b.zip");
  // Covers text that does not parse as well as valid JSON with a missing level, an array in place
  // of the object, or a number as the address. Any exception type will do.
  for (const char* body : {"", "not json", R"({"data":{}})", R"({"blueprint":{}})", R"({"data":{"blueprint":[]}})",
                           R"({"data":{"blueprint":{"Url":5}}})"}) {
    SCOPED_TRACE(body);
    EXPECT_ANY_THROW(FetchBlueprintInfo::ParseInfo(body));
  }
}

TEST(BlueprintHttpTest, RefusesSchemesOtherThanHttp) {
  platform::TempDir dir("http");
  const auto target = dir.Path() / "file";
  // The last one has no scheme at all and must be refused like the foreign schemes, by the text
  // request and the file download alike.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(HttpGetText(url, {}), BlueprintHttpError);
    EXPECT_THROW(HttpDownloadToFile(url, target, {}, nullptr), BlueprintHttpError);
  }
}

}  // namespace
}  // namespace corbelin::blueprint
