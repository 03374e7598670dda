#include "platform/storage/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <climits>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include "platform/core/log_console.h"
#include "platform/storage/storage_error.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// How long a write waits for another connection's lock before failing.
constexpr int kBusyTimeoutMs = 5000;

int CountCommit(void* counter) {
  ++*static_cast<std::uint64_t*>(counter);
  return 0;  // let the commit proceed
}

}  // namespace

struct PreferenceStore::State {
  std::filesystem::path file;
  // Null until the file exists: a first run makes it at its first Save().
  DbPtr db;  // declared before the statements: closed after them
  StmtPtr begin, commit, rollback, upsert, erase, eraseAll;
  std::map<std::string, Value, std::less<>> values;
  // Keys changed since the last Save(): written when still in `values`,
  // deleted otherwise.
  std::set<std::string, std::less<>> pending;
  bool pendingDeleteAll = false;
  std::uint64_t commits = 0;

  [[noreturn]] void Fail(std::string_view what) const {
    std::string message = fmt::format("preference store '{}': {}: {}", file.string(), what,
                                      db ? sqlite3_errmsg(db.get()) : "out of memory");
    const int code = db ? (sqlite3_errcode(db.get()) & 0xFF) : SQLITE_NOMEM;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw UnreadableStoreError(message);
    throw StorageError(message);
  }

  void Exec(const char* sql) {
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
  }

  StmtPtr Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
      Fail(sql);
    }
    return StmtPtr(stmt);
  }

  // Runs a statement that returns no rows and makes it ready for reuse.
  void Run(sqlite3_stmt* stmt, std::string_view what) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) Fail(what);
  }

  void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // The bound text outlives the step, so SQLite need not copy it.
    if (sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8) != SQLITE_OK) {
      Fail("binding a value");
    }
  }

  void BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&value)) {
      rc = sqlite3_bind_int(stmt, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      rc = sqlite3_bind_double(stmt, index, static_cast<double>(*f));
    } else {
      BindText(stmt, index, std::get<std::string>(value));
    }
    if (rc != SQLITE_OK) Fail("binding a value");
  }

  void LoadAll() {
    StmtPtr select = Prepare("SELECT key, value FROM prefs");
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
      const auto* keyText = sqlite3_column_text(select.get(), 0);
      std::string key(reinterpret_cast<const char*>(keyText),
                      static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
      switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER: {
          const sqlite3_int64 i = sqlite3_column_int64(select.get(), 1);
          if (i >= INT_MIN && i <= INT_MAX) values.emplace(std::move(key), static_cast<int>(i));
          break;
        }
        case SQLITE_FLOAT:
          values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
          break;
        case SQLITE_NULL:
          break;
        default: {  // text (or a blob, read as its bytes)
          const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 1));
          const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1));
          values.emplace(std::move(key), std::string(bytes == nullptr ? "" : bytes, size));
          break;
        }
      }
    }
    if (rc != SQLITE_DONE) Fail("reading the stored keys");
  }

  void Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), std::move(value));
    } else {
      it->second = std::move(value);
    }
    if (pending.find(key) == pending.end()) pending.emplace(key);
  }

  const Value* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  }
};

namespace {

bool PathExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::filesystem::path PathWithSuffix(std::filesystem::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

// Where a first Save() builds the file before it takes its place.
std::filesystem::path CreationFileOf(const std::filesystem::path& file) { return PathWithSuffix(file, ".creating"); }

// Flushes a file (or a folder's entries) to the disk.
bool SyncPath(const std::filesystem::path& path, bool folder) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

void PreferenceStore::Open() {
  State& s = *state_;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(s.file.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  s.db.reset(raw);
  if (rc != SQLITE_OK) s.Fail("cannot open");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Every commit is in the log already (synced, see below): closing need not
  // copy the log into the file and sync both, which the next open or a later
  // commit's checkpoint does.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // WAL keeps readers and the writer apart and makes a commit one append.
  // FULL syncs the log at every commit, so a saved value survives a power
  // cut as well as a killed process; a Save() is rare enough to afford it.
  {
    StmtPtr journal = s.Prepare("PRAGMA journal_mode=WAL");
    if (sqlite3_step(journal.get()) != SQLITE_ROW) s.Fail("cannot use a write-ahead log");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
      throw StorageError(fmt::format("preference store '{}': cannot use a write-ahead log",
                                     s.file.string()));
    }
  }
  s.Exec("PRAGMA synchronous=FULL");
  s.Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");

  s.begin = s.Prepare("BEGIN IMMEDIATE");
  s.commit = s.Prepare("COMMIT");
  s.rollback = s.Prepare("ROLLBACK");
  s.upsert = s.Prepare(
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  s.erase = s.Prepare("DELETE FROM prefs WHERE key = ?1");
  s.eraseAll = s.Prepare("DELETE FROM prefs");
  sqlite3_commit_hook(raw, &CountCommit, &s.commits);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.file = folder / kFileName;
  // A first run: nothing to load, and making the file (a handful of disk
  // syncs) waits for the first Save(). A folder that cannot hold the file
  // fails here as an existing file would.
  std::error_code error;
  const bool firstRun = std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0 &&
                        !PathExists(s.file) && !PathExists(PathWithSuffix(s.file, "-wal")) &&
                        !PathExists(PathWithSuffix(s.file, "-journal"));
  if (firstRun) return;
  Open();
  s.LoadAll();
}

void PreferenceStore::CreateFile() {
  State& s = *state_;
  // The file is built under another name, with no syncs of its own, synced
  // once whole and then renamed into place: a crash before the rename
  // leaves no store (every key at its old, absent value), after it the
  // whole first Save().
  const std::filesystem::path building = CreationFileOf(s.file);
  const auto removeBuilding = [&building] {
    std::error_code ignored;
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
      std::filesystem::remove(PathWithSuffix(building, suffix), ignored);
    }
  };
  removeBuilding();  // what a crash left
  try {
    State b;
    b.file = building;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(building.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    b.db.reset(raw);
    if (rc != SQLITE_OK) b.Fail("cannot create");
    sqlite3_extended_result_codes(raw, 1);
    b.Exec("PRAGMA synchronous=OFF");
    b.Exec("PRAGMA journal_mode=WAL");
    b.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    b.Exec("BEGIN");
    {
      StmtPtr insert = b.Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2)");
      for (const auto& [key, value] : s.values) {
        b.BindText(insert.get(), 1, key);
        b.BindValue(insert.get(), 2, value);
        b.Run(insert.get(), fmt::format("cannot write key '{}'", key));
      }
    }
    b.Exec("COMMIT");
    // Closing copies the log into the file and removes it.
    if (sqlite3_close(b.db.release()) != SQLITE_OK) {
      throw StorageError(fmt::format("preference store '{}': cannot finish the new file", building.string()));
    }
    if (PathExists(PathWithSuffix(building, "-wal")) || !SyncPath(building, false)) {
      throw StorageError(fmt::format("preference store '{}': cannot write the new file", building.string()));
    }
    std::filesystem::rename(building, s.file);
  } catch (const std::filesystem::filesystem_error& e) {
    removeBuilding();
    throw StorageError(fmt::format("preference store '{}': cannot create it: {}", s.file.string(), e.what()));
  } catch (...) {
    removeBuilding();
    throw;
  }
  removeBuilding();
  if (!SyncPath(s.file.parent_path().empty() ? std::filesystem::path(".") : s.file.parent_path(), true)) {
    throw StorageError(fmt::format("preference store '{}': cannot sync its folder", s.file.string()));
  }
  ++s.commits;
  Open();
}

namespace {

// The first "<file>.unreadable", "<file>.unreadable.2", ... that is free
// (with its journal files), so an earlier file set aside is never replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = PathWithSuffix(file, ".unreadable");
    if (n > 1) aside += "." + std::to_string(n);
    if (!PathExists(aside) && !PathExists(PathWithSuffix(aside, "-wal")) && !PathExists(PathWithSuffix(aside, "-shm"))) {
      return aside;
    }
  }
}

// True unless the file holds bytes that cannot start a database. An empty
// file is a store not yet written.
bool StartsLikeADatabase(const std::filesystem::path& file) {
  static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // missing or unreadable: the open reports it
  std::string head(kHeader.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  return got == 0 || (got == kHeader.size() && head == kHeader);
}

// Moves the file and its journal files to the first free aside name and
// logs it; `why` says what is wrong with the file.
void SetAside(const std::filesystem::path& file, const std::string& why) {
  const std::filesystem::path aside = FreeAsideName(file);
  try {
    std::filesystem::rename(file, aside);
    for (std::string_view journal : {"-wal", "-shm"}) {
      if (PathExists(PathWithSuffix(file, journal))) {
        std::filesystem::rename(PathWithSuffix(file, journal), PathWithSuffix(aside, journal));
      }
    }
  } catch (const std::filesystem::filesystem_error& moveError) {
    throw StorageError(fmt::format("preference store '{}': {}; it could not be moved aside to '{}': {}",
                                   file.string(), why, aside.string(), moveError.what()));
  }
  LogConsole::Instance().Error(fmt::format(
      "The preference store '{}' could not be read ({}); it was moved to '{}' and a fresh store was started",
      file.string(), why, aside.string()));
}

}  // namespace

std::shared_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / PreferenceStore::kFileName;
  // Set aside before the database library opens it: it would drop the
  // journal files of a file it cannot read.
  if (PathExists(file) && !StartsLikeADatabase(file)) SetAside(file, "the file is not a database");
  try {
    return std::make_shared<PreferenceStore>(folder);
  } catch (const UnreadableStoreError& e) {
    SetAside(file, e.what());
    return std::make_shared<PreferenceStore>(folder);
  }
}

PreferenceStore::~PreferenceStore() {
  if (!HasPendingChanges()) return;
  try {
    Save();
  } catch (const std::exception& e) {
    LogConsole::Instance().Error(fmt::format("Unsaved preferences lost: {}", e.what()));
  }
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  state_->Set(key, std::string(value));
}
void PreferenceStore::SetInt(std::string_view key, int value) { state_->Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = state_->Find(key);
  const auto* s = v == nullptr ? nullptr : std::get_if<std::string>(v);
  return s == nullptr ? std::string(defaultValue) : *s;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = state_->Find(key);
  const int* i = v == nullptr ? nullptr : std::get_if<int>(v);
  return i == nullptr ? defaultValue : *i;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = state_->Find(key);
  const float* f = v == nullptr ? nullptr : std::get_if<float>(v);
  return f == nullptr ? defaultValue : *f;
}

bool PreferenceStore::HasKey(std::string_view key) const { return state_->Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  State& s = *state_;
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
}

void PreferenceStore::DeleteAll() {
  State& s = *state_;
  s.values.clear();
  s.pending.clear();
  s.pendingDeleteAll = true;
}

void PreferenceStore::Save() {
  State& s = *state_;
  if (!HasPendingChanges()) return;
  if (!s.db) {
    CreateFile();  // throws with the changes still pending
    s.pending.clear();
    s.pendingDeleteAll = false;
    return;
  }
  s.Run(s.begin.get(), "cannot start a transaction");
  try {
    if (s.pendingDeleteAll) s.Run(s.eraseAll.get(), "cannot delete all keys");
    for (const std::string& key : s.pending) {
      if (const Value* value = s.Find(key)) {
        s.BindText(s.upsert.get(), 1, key);
        s.BindValue(s.upsert.get(), 2, *value);
        s.Run(s.upsert.get(), fmt::format("cannot write key '{}'", key));
      } else {
        s.BindText(s.erase.get(), 1, key);
        s.Run(s.erase.get(), fmt::format("cannot delete key '{}'", key));
      }
    }
    s.Run(s.commit.get(), "cannot commit");
  } catch (...) {
    // Nothing of this Save() reaches the file; the changes stay pending.
    if (!sqlite3_get_autocommit(s.db.get())) {
      sqlite3_step(s.rollback.get());
      sqlite3_reset(s.rollback.get());
    }
    throw;
  }
  s.pending.clear();
  s.pendingDeleteAll = false;
}

bool PreferenceStore::HasPendingChanges() const {
  return state_->pendingDeleteAll || !state_->pending.empty();
}

std::uint64_t PreferenceStore::CommitCount() const { return state_->commits; }

const std::filesystem::path& PreferenceStore::File() const { return state_->file; }

}  // namespace platform
