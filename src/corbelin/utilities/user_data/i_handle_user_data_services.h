#pragma once
// The player-data store: loads records from and saves them to the device,
// keeping one live instance per record class in its cache.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "platform/tasks/task.h"

namespace corbelin {

// The store answered a load with no record for the type asked for; names the
// record's key.
class MissingRecordError : public std::runtime_error {
 public:
  explicit MissingRecordError(const std::string& key)
      : std::runtime_error("The player-data store returned no record for '" + key + "'"), key_(key) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

class IHandleUserDataServices {
 public:
  virtual ~IHandleUserDataServices() = default;

  // Caches `data` when nothing of its class is cached yet; when `force` is
  // true, also writes the record under its key at once.
  virtual platform::Task<> Save(std::shared_ptr<ILocalData> data, const LocalDataType& type,
                                bool force) = 0;
  // One record per type, in order: the cached one, else the stored one,
  // else a fresh one after Init(). Every result is cached.
  virtual platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(
      std::vector<LocalDataType> types) = 0;
  // Writes every cached record.
  virtual platform::Task<> SaveAll() = 0;
  // Writes, in one transaction, the cached records whose text differs from
  // what this store last read or wrote under their keys: the flush right
  // after a change the player has seen (a balance, an owned item), so that
  // it survives a kill. A store that keeps no such record writes them all.
  virtual platform::Task<> SaveChanged() { return SaveAll(); }

  template <class T>
  platform::Task<> Save(std::shared_ptr<T> data, bool force) {
    return Save(std::static_pointer_cast<ILocalData>(std::move(data)), LocalDataType::Of<T>(),
                force);
  }

  // The record of class T. Throws std::bad_cast (through the task) when the
  // cache holds a record of another class under T's key, MissingRecordError
  // when the answer holds no record at all.
  template <class T>
  platform::Task<std::shared_ptr<T>> Load() {
    std::vector<LocalDataType> types;
    types.push_back(LocalDataType::Of<T>());
    platform::Task<std::vector<std::shared_ptr<ILocalData>>> loading = Load(std::move(types));
    std::vector<std::shared_ptr<ILocalData>> records = co_await loading;
    if (records.empty()) throw MissingRecordError("LD-" + std::string(T::kTypeName));
    std::shared_ptr<T> record = std::dynamic_pointer_cast<T>(records.front());
    if (!record && records.front()) throw std::bad_cast();
    co_return record;
  }
};

// Fired once every player-data record is loaded and handed to its owner.
struct UserDataLoadedSignal {};

}  // namespace corbelin
