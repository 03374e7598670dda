#pragma once
// Fills every registered blueprint table once per run, from the app's
// resources (resource mode) or from a blueprint archive fetched from the
// blueprint server (archive mode).
//
// Threads: LoadBlueprint is called, and resumes, on the main thread. Logging,
// resource reads, the archive checks and the player-data store run there;
// the information request, the download and the unpacking run on the
// shared worker pool; the table reads run in parallel on a worker pool of
// this manager, one job per table. See blueprint_signals.h for where each signal
// fires.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/blueprint/archive/blueprint_archive_reader.h"
#include "corbelin/blueprint/archive/blueprint_downloader.h"
#include "corbelin/blueprint/archive/fetch_blueprint_info.h"
#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"
#include "platform/tasks/worker_pool.h"

namespace corbelin::blueprint {

class BlueprintReaderManager {
 public:
  using Inject = platform::Inject<platform::SignalBus, ILogService, platform::DiContainer, IHandleUserDataServices,
                                  BlueprintConfig, FetchBlueprintInfo, BlueprintDownloader>;
  BlueprintReaderManager(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILogService> logService,
                         platform::DiContainer& container, std::shared_ptr<IHandleUserDataServices> userData,
                         std::shared_ptr<BlueprintConfig> config, std::shared_ptr<FetchBlueprintInfo> fetchInfo,
                         std::shared_ptr<BlueprintDownloader> downloader);
  virtual ~BlueprintReaderManager();
  BlueprintReaderManager(const BlueprintReaderManager&) = delete;
  BlueprintReaderManager& operator=(const BlueprintReaderManager&) = delete;

  // The whole load; once per run. Logs "[BlueprintReader] Start loading",
  // obtains the texts, reads every table and, on the main thread, logs
  // "[BlueprintReader] All blueprint are loaded" and fires
  // LoadBlueprintDataSucceedSignal. A table that fails is logged (every
  // failure, then a warning naming the failed tables) and the load goes on.
  // An archive that is refused when unpacked (damaged, an unsafe or repeated
  // entry, an entry too large) counts as no archive: it is deleted, the
  // stored information is forgotten and the tables come from the resources.
  // Fails, without reading and without the success signal, when archive
  // mode cannot obtain an archive: the download fails, the download does
  // not match its digest, or there is no archive and the resources lack a
  // table to fall back on.
  virtual platform::Task<> LoadBlueprint();
  // True when the stored information names `url` and the archive file's
  // MD5 equals `hash` (letter case ignored); false when any is missing.
  virtual platform::Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
  // The table entries of the archive file (empty when there is none); reads
  // on a worker thread, resumes on the main thread. Throws
  // BlueprintArchiveError for a bad archive.
  virtual platform::Task<RawBlueprintMap> UnzipBlueprint();

  // Downloads the archive from `blueprintDownloadLink` (firing
  // LoadBlueprintDataProgressSignal 0, then received / total, then 1) and
  // puts it in place only when its MD5 equals `expectedHash` (letter case
  // ignored). On a mismatch the download is deleted, the archive in place
  // and the stored information stay, and BlueprintArchiveError is thrown.
  platform::Task<> DownloadBlueprint(std::string blueprintDownloadLink, std::string expectedHash);
  // Reads every registered table; completes when every read has ended.
  // `listRawBlueprints` maps archive entry names to texts (empty in
  // resource mode). The failures are kept for LoadBlueprint.
  platform::Task<> ReadAllBlueprint(std::shared_ptr<const RawBlueprintMap> listRawBlueprints);
  // Reads one table (a skipped table ends normally; a failed read fails).
  platform::Task<> OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                     BlueprintTableType type,
                                     std::shared_ptr<const RawBlueprintMap> listRawBlueprints);

  // The one read-progress object, reused for every report.
  const ReadBlueprintProgressSignal& ReadProgress() const;
  // How many threads read tables at once; 0 (the default): one per core
  // besides the main thread's. Not while a load runs.
  void SetReadConcurrency(int threads);

 private:
  struct Failure {
    std::string table;
    std::exception_ptr error;
  };
  struct ReadState {
    ReadBlueprintProgressSignal progress;
    std::vector<Failure> failures;  // in the order they happened; under progress.Lock()
  };

  struct ObtainedArchive {
    std::optional<RawBlueprintMap> tables;  // none: read the resources
    std::string missingBecause;             // why there are none, for the log
  };
  platform::Task<ObtainedArchive> ObtainArchive();
  // A refused archive counts as none: logged, deleted, and the stored
  // information that names it forgotten.
  void RefuseArchive(const std::exception_ptr& refusal);
  void EnsureResourceFallback(const std::string& missingBecause);
  std::string ResourceText(const BlueprintReaderInfo& info);
  platform::Task<> ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> reader, std::string table,
                                std::string text);
  platform::WorkerPool& ReadWorkers();
  void LogFailures();

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<ILogService> logService_;
  platform::DiContainer* container_;
  std::shared_ptr<IHandleUserDataServices> userData_;
  std::shared_ptr<BlueprintConfig> config_;
  std::shared_ptr<FetchBlueprintInfo> fetchInfo_;
  std::shared_ptr<BlueprintDownloader> downloader_;
  std::shared_ptr<ReadState> readState_ = std::make_shared<ReadState>();
  std::unique_ptr<platform::WorkerPool> workers_;
  int concurrency_ = 0;
};

}  // namespace corbelin::blueprint
