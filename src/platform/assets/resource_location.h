#pragma once
// Where one stored asset lives: its internal id (its identity in storage) and
// the primary key it was registered under. A locator is one catalog: the keys
// it knows (addresses, GUIDs, labels) and the locations of each key.

#include <string>
#include <vector>

namespace platform {

struct ResourceLocation {
  std::string internalId;
  std::string primaryKey;
  friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

class ResourceLocator {
 public:
  virtual ~ResourceLocator() = default;
  virtual const std::string& LocatorId() const = 0;
  // Every key the catalog knows, in registration order, each once.
  virtual std::vector<std::string> Keys() const = 0;
  // The locations of `key` in registration order; false when there are none.
  virtual bool Locate(const std::string& key, std::vector<ResourceLocation>& locations) const = 0;
};

}  // namespace platform
