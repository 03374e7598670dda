/*
 * Keeps one shared instance per record key in memory and moves records as JSON text to and from
 * the store behind LoadJsons and SaveJsons. Load fills the cache, and the save methods write from
 * it. storedTexts_ remembers the text last read or written for a key, which lets SaveChanged tell
 * what differs without any change flags. A text that cannot be read is copied to a side key while
 * a fresh record takes its place.
 */
#include "corbelin/utilities/user_data/base_handle_user_data_services.h"

#include <exception>
#include <typeinfo>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/local_data_text.h"
#include "platform/core/color.h"
#include "platform/core/exception_text.h"

namespace corbelin {

BaseHandleUserDataServices::BaseHandleUserDataServices(std::shared_ptr<ILogService> log)
    : logService(std::move(log)) {}

std::string BaseHandleUserDataServices::KeyOf(const LocalDataType& type) {
  return std::string(UserDataPrefix) + std::string(type.name);
}

void BaseHandleUserDataServices::LogSaved(const std::string& key) const {
  logService->LogWithColor("Saved " + key, platform::Color::Green());
}

// The first instance for a key wins, and the key is listed only when it was really inserted. So
// cacheOrder_ holds no duplicates and its keys can be looked up with at() in the save loops.
void BaseHandleUserDataServices::CacheAdd(const std::string& key,
                                          std::shared_ptr<ILocalData> record) {
  if (userDataCache.emplace(key, std::move(record)).second) cacheOrder_.push_back(key);
}

// Swaps the instance but keeps the key's place in the order. storedTexts_ is left alone, so
// SaveChanged compares the new instance with the text stored before.
void BaseHandleUserDataServices::ReplaceCached(const std::string& key,
                                               std::shared_ptr<ILocalData> record) {
  auto it = userDataCache.find(key);
  if (it == userDataCache.end()) {
    CacheAdd(key, std::move(record));
  } else {
    it->second = std::move(record);
  }
}

std::shared_ptr<ILocalData> BaseHandleUserDataServices::Cached(const std::string& key) const {
  auto it = userDataCache.find(key);
  return it == userDataCache.end() ? nullptr : it->second;
}

std::vector<std::string> BaseHandleUserDataServices::CachedKeys() const { return cacheOrder_; }

std::shared_ptr<ILocalData> BaseHandleUserDataServices::ReadRecord(
    const LocalDataType& type, const std::string& key, const std::string& text,
    std::vector<Unreadable>& unreadable) const {
  std::shared_ptr<ILocalData> record = type.create();
  // Empty text counts as nothing stored, not as unreadable, so no side copy is made for it.
  if (text.empty()) {
    record->Init();
    return record;
  }
  try {
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the stored value is not a record");
    // A record is read as the class its key names; a "$type" naming any
    // other class means the text is not this record.
    if (auto it = json.find("$type"); it != json.end()) {
      if (!it->is_string() || it->get<std::string>() != type.name) {
        throw std::runtime_error("the stored value names another class");
      }
      // Removed so that FromJson gets the record's own fields without the class marker.
      json.erase("$type");
    }
    record->FromJson(json);
    return record;
  } catch (...) {
    // Keep what was stored, start this record fresh, and go on with the others.
    unreadable.push_back(Unreadable{key, text, platform::DescribeException(std::current_exception())});
    // A second instance is made because FromJson may have thrown halfway and left the first one
    // partly filled.
    std::shared_ptr<ILocalData> fresh = type.create();
    fresh->Init();
    return fresh;
  }
}

// The first side key has no number; the next ones end in ".2", ".3" and so on.
std::string BaseHandleUserDataServices::SideKey(const std::string& key, int number) {
  std::string side = key + std::string(CorruptSuffix);
  if (number > 1) side += "." + std::to_string(number);
  return side;
}

platform::Task<> BaseHandleUserDataServices::KeepUnreadable(std::vector<Unreadable> unreadable) {
  std::vector<KeyText> sideCopies;
  for (Unreadable& bad : unreadable) {
    // The first free side key; a text already kept (the same bad text read
    // again after a start that never saved) is not kept twice.
    for (int number = 1;; ++number) {
      std::string sideKey = SideKey(bad.key, number);
      platform::Task<std::vector<std::string>> probing = LoadJsons(std::vector<std::string>{sideKey});
      std::vector<std::string> stored = co_await probing;
      const std::string existing = stored.empty() ? std::string() : std::move(stored.front());
      if (existing == bad.text) {
        logService->Error(fmt::format("Failed to load data {}: {}. The stored text was kept under {} before",
                                      bad.key, bad.reason, sideKey));
        break;
      }
      // The key holds a different text, which must not be overwritten. If the plain side key holds
      // text A and ".2" is empty, text B goes under ".2".
      if (!existing.empty()) continue;
      logService->Error(
          fmt::format("Failed to load data {}: {}. The stored text is kept under {}", bad.key, bad.reason, sideKey));
      sideCopies.emplace_back(std::move(sideKey), std::move(bad.text));
      break;
    }
  }
  if (!sideCopies.empty()) co_await SaveJsons(std::move(sideCopies));
}

platform::Task<std::vector<std::shared_ptr<ILocalData>>> BaseHandleUserDataServices::Load(
    std::vector<LocalDataType> types) {
  std::vector<std::string> keys;
  keys.reserve(types.size());
  for (const LocalDataType& type : types) keys.push_back(KeyOf(type));

  std::vector<std::string> texts = co_await LoadJsons(keys);

  std::vector<std::shared_ptr<ILocalData>> records;
  records.reserve(types.size());
  std::vector<Unreadable> unreadable;
  for (std::size_t i = 0; i < types.size() && i < texts.size(); ++i) {
    // Looked up after the wait, so a record cached in the meantime is returned instead of being
    // replaced by a second instance. It also makes a type listed twice yield the same instance
    // twice.
    if (auto cached = Cached(keys[i])) {
      records.push_back(std::move(cached));
      continue;
    }
    const std::size_t unreadableBefore = unreadable.size();
    std::shared_ptr<ILocalData> record = ReadRecord(types[i], keys[i], texts[i], unreadable);
    // An unchanged count means the text was read properly. Empty and unreadable texts get no
    // entry, so SaveChanged treats their fresh records as changed and writes them.
    if (!texts[i].empty() && unreadable.size() == unreadableBefore) storedTexts_[keys[i]] = texts[i];
    CacheAdd(keys[i], record);
    logService->LogWithColor("Loaded " + keys[i], platform::Color::Green());
    records.push_back(std::move(record));
  }
  // The unreadable texts are written at once, before anything can save the
  // fresh records over them.
  if (!unreadable.empty()) co_await KeepUnreadable(std::move(unreadable));
  co_return records;
}

platform::Task<> BaseHandleUserDataServices::Save(std::shared_ptr<ILocalData> data,
                                                  const LocalDataType& type, bool force) {
  const std::string key = KeyOf(type);
  std::shared_ptr<ILocalData> target = Cached(key);
  // The caller's own instance becomes the cached one, so its later changes are what SaveAll and
  // SaveChanged write. Without force, nothing is written yet.
  if (!target) {
    CacheAdd(key, data);
    target = data;
  }
  // Without force nothing changes for a cached record: the cached instance is
  // the one the game's controllers hold and SaveAll writes.
  if (!force) co_return;
  if (target != data) {
    // A forced save writes the new values; they go into the cached instance
    // too, so a later SaveAll cannot write the old ones back.
    target->CopyFrom(*data);
  }
  // The text is taken before the wait and remembered after it. If the record changes while the
  // write runs, storedTexts_ still holds what was sent, and SaveChanged sees the difference.
  std::string text = LocalDataText(*target);
  std::vector<KeyText> pairs;
  pairs.emplace_back(key, text);
  co_await SaveJsons(std::move(pairs));
  // Reached only when the write succeeded; after a failure the old entry stays, so the new values
  // still count as unsaved.
  storedTexts_[key] = std::move(text);
  LogSaved(key);
}

platform::Task<> BaseHandleUserDataServices::SaveAll() {
  std::vector<KeyText> pairs;
  pairs.reserve(cacheOrder_.size());
  for (const std::string& key : cacheOrder_) {
    const std::shared_ptr<ILocalData>& record = userDataCache.at(key);
    if (!record) continue;
    try {
      pairs.emplace_back(key, LocalDataText(*record));
    } catch (...) {
      // One record that cannot be written does not hold back the others.
      logService->Error(
          fmt::format("Failed to save data {}: {}", key, platform::DescribeException(std::current_exception())));
    }
  }
  std::vector<std::string> written;
  written.reserve(pairs.size());
  for (const KeyText& pair : pairs) written.push_back(pair.first);
  // SaveJsons takes the pairs over, so a copy is kept to update storedTexts_ afterwards.
  std::vector<KeyText> copies = pairs;
  try {
    co_await SaveJsons(std::move(pairs));
  } catch (...) {
    logService->Error("Failed to save all data: " + platform::DescribeException(std::current_exception()));
    // The caller learns of the failure, and storedTexts_ is not touched, so a later SaveChanged
    // still finds the differences.
    throw;
  }
  for (KeyText& pair : copies) storedTexts_[pair.first] = std::move(pair.second);
  for (const std::string& key : written) LogSaved(key);
  logService->LogWithColor("Saved all data", platform::Color::Green());
}

// Turns each cached record into text and compares it with the last known one. A value changed from
// 1 to 2 and back to 1 before the call gives the same text and is not written. A failed write
// reaches the caller without being logged here.
platform::Task<> BaseHandleUserDataServices::SaveChanged() {
  std::vector<KeyText> pairs;
  for (const std::string& key : cacheOrder_) {
    const std::shared_ptr<ILocalData>& record = userDataCache.at(key);
    if (!record) continue;
    try {
      std::string text = LocalDataText(*record);
      auto stored = storedTexts_.find(key);
      // A key without an entry has never been read or written successfully here, so it counts as
      // changed.
      if (stored == storedTexts_.end() || stored->second != text) pairs.emplace_back(key, std::move(text));
    } catch (...) {
      logService->Error(
          fmt::format("Failed to save data {}: {}", key, platform::DescribeException(std::current_exception())));
    }
  }
  if (pairs.empty()) co_return;
  std::vector<KeyText> copies = pairs;
  co_await SaveJsons(std::move(pairs));  // one transaction for all of them
  // Runs only after the whole write succeeded, so a failure leaves every one of these records due
  // for the next call.
  for (KeyText& pair : copies) {
    LogSaved(pair.first);
    storedTexts_[pair.first] = std::move(pair.second);
  }
}

}  // namespace corbelin
