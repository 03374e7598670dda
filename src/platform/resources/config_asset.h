#pragma once
// A configuration asset: a read-only object whose fields come from a JSON
// file under the resources folder. Resources::Load fills it through its
// from_json, then runs OnAfterDeserialize() and then OnEnable() (where, for
// example, lookups are built from the loaded lists and fields that are not
// stored with the asset are set).

#include "platform/resources/serialization_callback.h"

namespace platform {

class ConfigAsset : public SerializationCallbackReceiver {
 public:
  // Runs once, after OnAfterDeserialize(), when the asset is loaded.
  virtual void OnEnable() {}
};

}  // namespace platform
