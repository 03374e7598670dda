/*
 * Gets the table texts, hands each to its reader on a worker thread and reports the outcome
 * through signals and the log. In archive mode the server's answer is compared with the stored
 * one, the archive is downloaded if needed, then unpacked into a map from entry name to text; in
 * resource mode that map stays empty. Each table takes its text from the map or from the
 * resources. The worker jobs and the main thread share one ReadState, whose failures and progress
 * are changed under the progress object's lock. The stored information is replaced only after
 * unpacking has succeeded or the archive was refused.
 */
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/utils/md5_utils.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/resources/resources.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/thread_switch.h"
#include "platform/tasks/worker_pool.h"

namespace corbelin::blueprint {
namespace {

constexpr const char* kTag = "[BlueprintReader] ";

bool FileExists(const std::string& path) {
  // The overload with an error code does not throw: a path that cannot be examined counts as no
  // file, as does a folder of that name.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string ResourcePathOf(const BlueprintConfig& config, const BlueprintReaderInfo& info) {
  // With the default folder, a DataPath of "Items" gives "BlueprintData/Items.csv".
  return config.ResourceBlueprintPath() + std::string(info.DataPath) + ".csv";
}

// Runs `work` on the main thread: at once there or without a frame loop,
// else in the next TaskContinuations phase (in posting order).
void OnMain(std::function<void()> work) {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
    loop->RunOnMain(std::move(work));
  } else {
    // Without a frame loop the work runs on the calling thread, so download progress is then fired
    // on the download's own thread.
    work();
  }
}

}  // namespace

BlueprintReaderManager::BlueprintReaderManager(std::shared_ptr<platform::SignalBus> signalBus,
                                               std::shared_ptr<ILogService> logService,
                                               platform::DiContainer& container,
                                               std::shared_ptr<IHandleUserDataServices> userData,
                                               std::shared_ptr<BlueprintConfig> config,
                                               std::shared_ptr<FetchBlueprintInfo> fetchInfo,
                                               std::shared_ptr<BlueprintDownloader> downloader)
    : signalBus_(std::move(signalBus)),
      logService_(std::move(logService)),
      container_(&container),
      userData_(std::move(userData)),
      config_(std::move(config)),
      fetchInfo_(std::move(fetchInfo)),
      downloader_(std::move(downloader)) {}

BlueprintReaderManager::~BlueprintReaderManager() = default;

const ReadBlueprintProgressSignal& BlueprintReaderManager::ReadProgress() const { return readState_->progress; }

void BlueprintReaderManager::SetReadConcurrency(int threads) {
  // Negative counts become 0, the default. Dropping the pool makes the next ReadWorkers() build
  // one of the new size; without that, a pool that already exists would keep its old thread count.
  concurrency_ = std::max(threads, 0);
  workers_.reset();
}

platform::WorkerPool& BlueprintReaderManager::ReadWorkers() {
  // By default as many workers as there are cores besides the main thread's.
  if (!workers_) workers_ = std::make_unique<platform::WorkerPool>(concurrency_);
  return *workers_;
}

// [SECTION] the load

platform::Task<> BlueprintReaderManager::LoadBlueprint() {
  logService_->Log(std::string(kTag) + "Start loading", LogLevel::LOG);
  // Shared, because each table's read keeps its own reference to the map while it is suspended.
  auto raw = std::make_shared<RawBlueprintMap>();
  if (config_->IsResourceMode()) {
    // Nothing is downloaded in this mode, so the download part is reported as complete at once,
    // for subscribers that wait for it.
    signalBus_->Fire(LoadBlueprintDataProgressSignal(1.0F));
  } else {
    platform::Task<ObtainedArchive> obtaining = ObtainArchive();
    ObtainedArchive archive = co_await obtaining;
    if (archive.tables) {
      *raw = std::move(*archive.tables);
    } else {
      // No archive could be had: read the shipped tables, or fail clearly.
      EnsureResourceFallback(archive.missingBecause);
      signalBus_->Fire(LoadBlueprintDataProgressSignal(1.0F));
    }
  }
  platform::Task<> reading = ReadAllBlueprint(raw);
  co_await reading;
  // Must follow the reads, which add to the failure list until the last one has ended. Failed
  // tables do not hold back the success signal below.
  LogFailures();
  logService_->Log(std::string(kTag) + "All blueprint are loaded", LogLevel::LOG);
  signalBus_->Fire(LoadBlueprintDataSucceedSignal{});
}

void BlueprintReaderManager::EnsureResourceFallback(const std::string& missingBecause) {
  const std::string path = config_->BlueprintZipFilepath();
  std::vector<std::string> missing;
  for (const BlueprintTableType& type : BlueprintTableFamily::Types()) {
    // The same two kinds of table are skipped by OpenReadBlueprint, so a resource that would not
    // be read anyway cannot make the fallback fail.
    if (!type.attribute || type.attribute->Scope == BlueprintScope::Server) continue;
    const std::string resource = ResourcePathOf(*config_, *type.attribute);
    if (!platform::Resources::Exists(resource)) missing.push_back(resource);
  }
  // All missing resources are gathered before throwing, so that one error message names every one
  // of them.
  if (!missing.empty()) {
    std::string list;
    for (const auto& name : missing) list += (list.empty() ? "" : ", ") + name;
    throw BlueprintArchiveError(fmt::format("{}No blueprint archive at {}: {}, and the resource folder lacks {}",
                                            kTag, path, missingBecause, list));
  }
  logService_->Warning(fmt::format("{}No blueprint archive at {}: {}; loading every blueprint from the resource folder",
                                   kTag, path, missingBecause));
}

void BlueprintReaderManager::LogFailures() {
  std::vector<Failure> failures;
  {
    std::lock_guard lock(readState_->progress.Lock());
    // Swapping empties the shared list and keeps the lock short: the logging below runs without
    // it.
    failures.swap(readState_->failures);
  }
  if (failures.empty()) return;
  std::string names;
  for (const Failure& failure : failures) {
    logService_->Exception(failure.error);
    // The separator goes before every name but the first: "Items", then "Items, Levels".
    names += (names.empty() ? "" : ", ") + failure.table;
  }
  logService_->Warning(fmt::format("{}{} of {} blueprint(s) failed to load and may be incomplete: {}", kTag,
                                   failures.size(), readState_->progress.MaxBlueprint(), names));
}

// [SECTION] reading the tables

platform::Task<> BlueprintReaderManager::ReadAllBlueprint(std::shared_ptr<const RawBlueprintMap> listRawBlueprints) {
  const std::string zipPath = config_->BlueprintZipFilepath();
  if (!FileExists(zipPath)) {
    logService_->Warning(std::string(kTag) + zipPath + " is not exists!!!, Continue load from resource");
  }
  const std::vector<BlueprintTableType> types = BlueprintTableFamily::Types();
  {
    std::lock_guard lock(readState_->progress.Lock());
    readState_->failures.clear();
    // The maximum is the number of registered types, including those that are skipped below.
    // Advance() is called only after a table was parsed, so skipped and failed tables do not move
    // the count.
    readState_->progress.Reset(static_cast<std::int32_t>(types.size()));
    signalBus_->Fire(readState_->progress);
  }
  std::vector<platform::Task<>> reads;
  for (const BlueprintTableType& type : types) {
    std::shared_ptr<IGenericBlueprintReader> instance = type.tryResolve(*container_);
    if (!instance) {
      logService_->Log("Can not resolve blueprint " + type.shortName, LogLevel::LOG);
      continue;
    }
    // All reads are created before the first is awaited, so that their jobs can overlap on the
    // worker pool.
    reads.push_back(OpenReadBlueprint(std::move(instance), type, listRawBlueprints));
  }
  // Every read has ended, whatever its outcome; the failures were recorded.
  for (platform::Task<>& read : reads) {
    // A failed read rethrows here. It is swallowed so that the remaining reads are still awaited;
    // leaving the loop early would let LoadBlueprint go on while jobs are running.
    try {
      co_await read;
    } catch (...) {
    }
  }
}

platform::Task<> BlueprintReaderManager::OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                           BlueprintTableType type,
                                                           std::shared_ptr<const RawBlueprintMap> listRawBlueprints) {
  if (!type.attribute) {
    logService_->Warning(
        fmt::format("{}Class {} does not have BlueprintReaderAttribute yet", kTag, type.qualifiedName));
    co_return;
  }
  const BlueprintReaderInfo info = *type.attribute;
  if (info.Scope == BlueprintScope::Server) co_return;
  const std::string dataPath(info.DataPath);
  std::string text;
  // A table marked IsLoadFromResource skips the archive even in archive mode, and no warning is
  // logged for it.
  if (config_->IsResourceMode() || info.IsLoadFromResource) {
    text = ResourceText(info);
  } else {
    // Entries are looked up by DataPath plus the configured file type: "Items" and ".csv" look for
    // "Items.csv".
    const std::string entry = dataPath + config_->BlueprintFileType();
    auto found = listRawBlueprints ? listRawBlueprints->find(entry) : RawBlueprintMap::const_iterator();
    // The pointer is tested first: with a null map `found` is a default iterator that belongs to
    // no container and must not be compared.
    if (listRawBlueprints && found != listRawBlueprints->end()) {
      text = found->second;
    } else {
      logService_->Warning(std::string(kTag) + "Blueprint " + dataPath +
                           " is not exists at the local folder, try to load from resource folder");
      text = ResourceText(info);
    }
  }
  // Empty text stands for "nothing to read", whether the resource is missing or the entry is
  // empty. The table is skipped with a warning and does not enter the failure list.
  if (text.empty()) {
    logService_->Warning(std::string(kTag) + "Unable to load " + dataPath + " from " +
                         (info.IsLoadFromResource ? "resource folder" : "local folder") + "!!!");
    co_return;
  }
  platform::Task<> reading = ReadOnWorker(std::move(blueprintReader), type.shortName, std::move(text));
  co_await reading;
}

std::string BlueprintReaderManager::ResourceText(const BlueprintReaderInfo& info) {
  const std::string path = ResourcePathOf(*config_, info);
  std::optional<std::string> text = platform::Resources::ReadText(path);
  if (text) return std::move(*text);
  // The exception is built only to be logged, not thrown. The empty result then makes
  // OpenReadBlueprint skip the table.
  logService_->Exception(std::make_exception_ptr(BlueprintError("There is no resource " + path)),
                         "Load " + std::string(info.DataPath) + " blueprint error!!!");
  return {};
}

platform::Task<> BlueprintReaderManager::ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> reader,
                                                      std::string table, std::string text) {
  // Holds everything the job needs, so that the worker's lambda does not use the manager itself.
  // The state and the bus are shared and stay alive as long as the job does.
  struct Job {
    platform::CompletionSource<> done;
    std::shared_ptr<IGenericBlueprintReader> reader;
    std::string table;
    std::string text;
    std::shared_ptr<ReadState> state;
    std::shared_ptr<platform::SignalBus> bus;
  };
  auto job = std::make_shared<Job>(
      Job{{}, std::move(reader), std::move(table), std::move(text), readState_, signalBus_});
  platform::Task<> finished = job->done.GetTask();
  // Called before posting, so that a job that finishes at once cannot reach its
  // EndBackgroundWork() first.
  platform::BeginBackgroundWork();
  ReadWorkers().Post([job] {
    // Ends last, once the result below has been handed back.
    struct Counted {
      ~Counted() { platform::EndBackgroundWork(); }
    } counted;
    ReadState& state = *job->state;
    try {
      job->reader->DeserializeFromCsv(job->text);
      // The count and the report under one lock: no increment is lost and
      // subscribers are called one at a time.
      std::lock_guard lock(state.progress.Lock());
      state.progress.Advance();
      // Fired on the worker thread with the lock held, so a slow subscriber holds up the other
      // tables' reports. A subscriber that throws lands in the catch below and its table is
      // recorded as failed; unwinding has released the lock by then, so the handler can take it
      // again.
      job->bus->Fire(state.progress);
    } catch (...) {
      {
        std::lock_guard lock(state.progress.Lock());
        // Recorded before the task is completed, so the failure is already in the list when the
        // awaiting side resumes and LogFailures reads it.
        state.failures.push_back(Failure{job->table, std::current_exception()});
      }
      job->done.TrySetException(std::current_exception());
      return;
    }
    job->done.TrySetResult();
  });
  co_await finished;
}

// [SECTION] the archive

platform::Task<BlueprintReaderManager::ObtainedArchive> BlueprintReaderManager::ObtainArchive() {
  // Checked before any request: with an empty folder the archive path would be
  // "/Blueprints_v0.0.1.zip", at the root of the file system.
  if (config_->persistentDataPath.empty()) {
    throw BlueprintArchiveError(std::string(kTag) + "The app has no data folder to keep the blueprint archive in");
  }
  platform::Task<std::shared_ptr<BlueprintInfoData>> fetching =
      fetchInfo_->GetBlueprintInfo(config_->FetchBlueprintUri());
  std::shared_ptr<BlueprintInfoData> info = co_await fetching;
  // No address means the server could not be asked and nothing was stored
  // before (a first start offline): there is nothing to download.
  if (!info->Url.empty()) {
    platform::Task<bool> checking = IsCachedBlueprintUpToDate(info->Url, info->Hash);
    const bool upToDate = co_await checking;
    if (!upToDate) {
      platform::Task<> downloading = DownloadBlueprint(info->Url, info->Hash);
      co_await downloading;
    }
  }
  // Checked whichever way the steps above went, so an archive left by an earlier run is still used
  // when the server could not be asked. A failed download does not get here, since its exception
  // ends the load.
  if (!FileExists(config_->BlueprintZipFilepath())) {
    co_return ObtainedArchive{std::nullopt, "none is stored and none could be downloaded"};
  }
  std::exception_ptr refusal;
  RawBlueprintMap map;
  try {
    platform::Task<RawBlueprintMap> unzipping = UnzipBlueprint();
    map = co_await unzipping;
  } catch (const BlueprintArchiveError&) {
    refusal = std::current_exception();
  }
  if (refusal) {
    RefuseArchive(refusal);
    co_return ObtainedArchive{std::nullopt, "the archive was refused"};
  }
  // The store keeps the answer, now that it names an archive in use; the
  // load does not wait for the write.
  userData_->Save(info, true).Forget();
  co_return ObtainedArchive{std::move(map), {}};
}

void BlueprintReaderManager::RefuseArchive(const std::exception_ptr& refusal) {
  const std::string path = config_->BlueprintZipFilepath();
  logService_->Error(fmt::format("{}The blueprint archive {} is refused: {}. It is deleted and the stored "
                                 "blueprint information is forgotten",
                                 kTag, path, platform::DescribeException(refusal)));
  std::error_code error;
  // A failed deletion is logged and not thrown, so the stored information is still replaced and
  // the fallback to the resources still happens.
  std::filesystem::remove(path, error);
  if (error) logService_->Error(fmt::format("{}Cannot delete {}: {}", kTag, path, error.message()));
  // Nothing names the refused archive any more: the next start asks the
  // server and downloads again.
  auto forgotten = std::make_shared<BlueprintInfoData>();
  forgotten->Init();
  userData_->Save(forgotten, true).Forget();
}

platform::Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url, std::string hash) {
  platform::Task<std::shared_ptr<BlueprintInfoData>> loading = userData_->Load<BlueprintInfoData>();
  std::shared_ptr<BlueprintInfoData> stored = co_await loading;
  // An empty `hash` cannot confirm anything and counts as out of date. These cheap tests come
  // first because the last one reads the whole archive file to compute its MD5.
  if (!stored || url.empty() || hash.empty() || stored->Url != url) co_return false;
  const std::string path = config_->BlueprintZipFilepath();
  if (!FileExists(path)) co_return false;
  co_return EqualsIgnoringAsciiCase(MD5Utils::GetMD5HashFromFile(path), hash);
}

platform::Task<> BlueprintReaderManager::DownloadBlueprint(std::string blueprintDownloadLink,
                                                           std::string expectedHash) {
  auto signal = std::make_shared<LoadBlueprintDataProgressSignal>(0.0F);
  signalBus_->Fire(*signal);
  // Progress comes on the download's thread; it is fired on the main thread,
  // once per whole percent, before the download's completion resumes here.
  auto lastPercent = std::make_shared<std::atomic<int>>(0);
  // The callback captures shared pointers and not `this`, so it does not depend on the manager's
  // lifetime.
  auto onProgress = [signal, lastPercent, bus = signalBus_](std::int64_t received, std::int64_t total) {
    // With an unknown total there is no ratio to compute; subscribers then see only the 0 above
    // and the 1 at the end.
    if (total <= 0) return;
    const float percent = std::clamp(static_cast<float>(received) / static_cast<float>(total), 0.0F, 1.0F);
    const int whole = static_cast<int>(percent * 100.0F);
    // Drops reports that add no whole percent: 625 of 1000 bytes gives 62 and is fired, 629 gives
    // 62 again and is not.
    if (whole <= lastPercent->load()) return;
    lastPercent->store(whole);
    OnMain([signal, bus, percent] {
      // The shared signal is changed inside the posted work, next to its Fire, so every report
      // carries the percent it was posted with.
      signal->SetPercent(percent);
      bus->Fire(*signal);
    });
  };
  const std::string target = config_->BlueprintZipFilepath();
  // The download goes to a name of its own beside the target, so a broken or unverified file never
  // stands under the name that the other methods read.
  const std::string download = target + ".download";
  platform::Task<> downloading = downloader_->DownloadBlueprintAsync(blueprintDownloadLink, download, onProgress);
  co_await downloading;
  const std::string digest = MD5Utils::GetMD5HashFromFile(download);
  // An empty digest is refused explicitly, since it would otherwise equal an empty `expectedHash`.
  if (digest.empty() || !EqualsIgnoringAsciiCase(digest, expectedHash)) {
    std::error_code ignored;
    std::filesystem::remove(download, ignored);
    std::string message = fmt::format(
        "{}The blueprint archive downloaded from {} has the MD5 \"{}\" where the server named \"{}\"; it is discarded",
        kTag, blueprintDownloadLink, digest, expectedHash);
    logService_->Error(message);
    throw BlueprintArchiveError(message);
  }
  // Replaces an archive already in place, and only after the digest has matched. A failing rename
  // throws and ends the load.
  std::filesystem::rename(download, target);
  // Skipped when the last progress report already reached 1, so that completion is not announced
  // twice.
  if (signal->Percent() < 1.0F) {
    signal->SetPercent(1.0F);
    signalBus_->Fire(*signal);
  }
}

platform::Task<RawBlueprintMap> BlueprintReaderManager::UnzipBlueprint() {
  // Both settings are copied before the thread switch, so the worker does not touch the
  // configuration.
  const std::string path = config_->BlueprintZipFilepath();
  const std::string fileType = config_->BlueprintFileType();
  co_await platform::SwitchToWorkerThread();
  if (!FileExists(path)) co_return RawBlueprintMap{};
  // Binary mode keeps the bytes as stored; text mode would translate line ends on Windows and
  // damage the archive. The whole file is held in memory while it is unpacked.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw BlueprintArchiveError(std::string(kTag) + "Cannot read " + path);
  co_return ReadBlueprintArchive(bytes, fileType);
}

}  // namespace corbelin::blueprint
