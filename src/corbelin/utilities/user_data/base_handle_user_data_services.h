#pragma once
// The caching and JSON half of the player-data store, over two back-end
// operations that write and read (key, text) pairs.
//
// Unlike a plain deserialize-or-fail loader, a stored text that cannot be
// read as its record never stops the game and is never lost: the error is
// logged with the key, the text is kept under a side key ("LD-Name.corrupt",
// then "LD-Name.corrupt.2" and on: a kept text is never overwritten) and the
// record starts fresh with Init(). Success lines are written only
// after the write they report has happened.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"

namespace corbelin {

class BaseHandleUserDataServices : public IHandleUserDataServices {
 public:
  static constexpr std::string_view UserDataPrefix = "LD-";
  // Suffix of the side key that keeps a stored text that could not be read.
  static constexpr std::string_view CorruptSuffix = ".corrupt";
  // The side keys of `key`: number 1 is key + ".corrupt", later ones add
  // "." + number.
  static std::string SideKey(const std::string& key, int number);

  explicit BaseHandleUserDataServices(std::shared_ptr<ILogService> logService);

  static std::string KeyOf(const LocalDataType& type);
  template <class T>
  static std::string KeyOf() {
    return KeyOf(LocalDataType::Of<T>());
  }

  using IHandleUserDataServices::Load;
  using IHandleUserDataServices::Save;

  platform::Task<> Save(std::shared_ptr<ILocalData> data, const LocalDataType& type,
                        bool force) override;
  platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(
      std::vector<LocalDataType> types) override;
  platform::Task<> SaveAll() override;
  platform::Task<> SaveChanged() override;

  // The player-data loader points the cache at the instances the game's
  // controllers hold, so that every later save writes what the game changes.
  void ReplaceCached(const std::string& key, std::shared_ptr<ILocalData> record);
  // The record cached under `key`, or null.
  std::shared_ptr<ILocalData> Cached(const std::string& key) const;
  // Cached keys in the order they were first cached.
  std::vector<std::string> CachedKeys() const;

 protected:
  using KeyText = std::pair<std::string, std::string>;
  virtual platform::Task<> SaveJsons(std::vector<KeyText> pairs) = 0;
  // The stored text of each key, in order; the empty text for a missing key.
  virtual platform::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;

  std::shared_ptr<ILogService> logService;

 private:
  struct Unreadable {
    std::string key;
    std::string text;
    std::string reason;
  };
  std::shared_ptr<ILocalData> ReadRecord(const LocalDataType& type, const std::string& key,
                                         const std::string& text,
                                         std::vector<Unreadable>& unreadable) const;
  // Logs each unreadable text and writes it under the first free side key
  // of its key.
  platform::Task<> KeepUnreadable(std::vector<Unreadable> unreadable);
  void CacheAdd(const std::string& key, std::shared_ptr<ILocalData> record);
  void LogSaved(const std::string& key) const;

  // Insertion-ordered so that SaveAll writes in a stable order.
  std::vector<std::string> cacheOrder_;
  std::unordered_map<std::string, std::shared_ptr<ILocalData>> userDataCache;
  // The text each key held when this store last read or wrote it.
  std::unordered_map<std::string, std::string> storedTexts_;
};

}  // namespace corbelin
