/*
 * Answers two lookups for the table readers: the member list of a record type, built on first
 * request, and the text of a cell by column name.
 */
#include "corbelin/blueprint/reader/csv_helper.h"

#include "platform/core/log_console.h"

namespace corbelin::blueprint {

const MemberInfosCache::Members& MemberInfosCache::GetOrAdd(std::type_index type,
                                                            const std::function<Members()>& build) {
  std::lock_guard lock(mutex_);
  auto it = lists_.find(type);
  // build() runs with the mutex held, so it must not call back into this cache. If it throws,
  // nothing is stored and the next request builds again.
  if (it == lists_.end()) it = lists_.emplace(type, std::make_unique<const Members>(build())).first;
  return *it->second;
}

std::size_t MemberInfosCache::Count() const {
  std::lock_guard lock(mutex_);
  return lists_.size();
}

MemberInfosCache& CsvHelper::MemberInfos() {
  static MemberInfosCache cache;
  return cache;
}

std::string_view CsvHelper::GetField(const CsvRow& row, std::string_view name) {
  int index = row.Header().IndexOf(name);
  // Test before the cast: -1 as std::size_t would be a huge index.
  if (index < 0) {
    platform::LogConsole::Instance().Error(
        fmt::format("GetField - {}:Field with name '{}' does not exist in {}", name, name, row.TableName()));
    return {};
  }
  return row.Cell(static_cast<std::size_t>(index));
}

}  // namespace corbelin::blueprint
