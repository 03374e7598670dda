#pragma once
// The engine's key-value preference store, kept in one SQLite file in a
// given folder.
//
// Promises:
// - A set is visible to later reads at once; reads never touch the file.
// - Save() writes every change made since the last Save() in one
//   transaction, so a crash at any moment leaves the file at the state of
//   one Save() or the next, never between (each key keeps its old or its
//   new value, and all keys of one Save() move together).
// - A missing key reads as the default; a key of another kind (asking for
//   an int where a text is stored) reads as the default too.
// - Destroying the store saves what is pending (errors are logged, not
//   thrown). A killed process loses only what was not saved.
// Owned by one thread at a time; not copyable.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore {
 public:
  // The file name inside the folder.
  static constexpr std::string_view kFileName = "prefs.sqlite3";

  // Opens `<folder>/prefs.sqlite3` and loads every stored key. When the file
  // is missing (a first run), the first Save() creates it (not the folder).
  // Throws StorageError naming the file when it cannot be opened (or the
  // folder cannot hold it), UnreadableStoreError when the file holds no
  // readable store.
  explicit PreferenceStore(const std::filesystem::path& folder);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0F) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes in one transaction. Does nothing when none
  // are pending. Throws StorageError (the changes stay pending, so a later
  // Save() retries them).
  void Save();

  // True when changes are waiting for Save().
  bool HasPendingChanges() const;

  // Transactions this store has committed to the file since it was opened.
  std::uint64_t CommitCount() const;

  const std::filesystem::path& File() const;

 private:
  struct State;
  // Opens the file with the store's settings and statements.
  void Open();
  // The first Save() of a first run: writes every value to a new file.
  void CreateFile();
  std::unique_ptr<State> state_;
};

// Opens the store of `folder` as the constructor does, except that a file
// holding no readable store does not stop the app: it is moved aside to
// "prefs.sqlite3.unreadable" (".unreadable.2" and on when taken; journal
// files go with it), an error naming both paths is logged and a fresh store
// is opened. Nothing is deleted. Other failures throw as the constructor does.
std::shared_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder);

}  // namespace platform
