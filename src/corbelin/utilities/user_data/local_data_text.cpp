/*
 * Turns a record into its stored text through the writer registered for its exact dynamic type, or
 * through its JSON dump when there is none.
 */
#include "corbelin/utilities/user_data/local_data_text.h"

#include <mutex>
#include <shared_mutex>
#include <typeinfo>
#include <unordered_map>

namespace corbelin {
namespace {

struct Writers {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, LocalDataTextWriter> byType;
};

Writers& TheWriters() {
  static Writers writers;
  return writers;
}

}  // namespace

void RegisterLocalDataText(std::type_index type, LocalDataTextWriter writer) {
  Writers& writers = TheWriters();
  std::unique_lock lock(writers.mutex);
  writers.byType[type] = writer;
}

std::string LocalDataText(const ILocalData& record) {
  Writers& writers = TheWriters();
  LocalDataTextWriter writer = nullptr;
  {
    // The lock covers only the lookup: the writer is copied out, so serializing a large record
    // does not hold up a registration.
    std::shared_lock lock(writers.mutex);
    auto it = writers.byType.find(std::type_index(typeid(record)));
    if (it != writers.byType.end()) writer = it->second;
  }
  return writer ? writer(record) : record.ToJson().dump();
}

}  // namespace corbelin
