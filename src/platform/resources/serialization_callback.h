#pragma once
// The engine's serialisation callbacks: one hook run before an object's
// fields are written, one run after they have been read. Objects nested in
// configuration assets (serialisable dictionaries, for example) implement
// it; their owner's from_json reads them through ReadSerialized so the hook
// runs, and the resource loader does the same for the asset itself.

#include <concepts>

#include <nlohmann/json.hpp>

namespace platform {

class SerializationCallbackReceiver {
 public:
  virtual ~SerializationCallbackReceiver() = default;
  virtual void OnBeforeSerialize() {}
  virtual void OnAfterDeserialize() {}
};

// Reads `json` into `value` with value's from_json, then runs its after-read
// hook when it has one. Errors of from_json escape and the hook is skipped.
template <class T>
void ReadSerialized(const nlohmann::json& json, T& value) {
  json.get_to(value);
  if constexpr (std::derived_from<T, SerializationCallbackReceiver>) {
    static_cast<SerializationCallbackReceiver&>(value).OnAfterDeserialize();
  }
}

// Runs value's before-write hook when it has one, then writes it with its
// to_json.
template <class T>
nlohmann::json WriteSerialized(T& value) {
  if constexpr (std::derived_from<T, SerializationCallbackReceiver>) {
    static_cast<SerializationCallbackReceiver&>(value).OnBeforeSerialize();
  }
  return nlohmann::json(static_cast<const T&>(value));
}

}  // namespace platform
