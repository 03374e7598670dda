#pragma once
// A persisted player-data record. Each record class is stored under the key
// "LD-" plus its short name (`kTypeName`) as one JSON text.
//
// Record classes derive from LocalData<Derived> (below), declare
//   static constexpr std::string_view kTypeName = "SoundSetting";
// and provide to_json/from_json for themselves (found by ADL). `Init()` sets
// the first-run values of a record that was not stored yet.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace corbelin {

class ILocalData {
 public:
  virtual ~ILocalData() = default;

  // First-run values; called once on a record created because nothing was
  // stored for it, never on one read from stored text.
  virtual void Init() {}

  // The record class's short name, the part of its key after "LD-".
  virtual std::string_view TypeName() const = 0;
  virtual nlohmann::json ToJson() const = 0;
  // Replaces this record's values by those of `json`; throws on text that
  // does not describe a record of this class.
  virtual void FromJson(const nlohmann::json& json) = 0;
  // Copies the values of `other` (a record of the same class) into this
  // one, keeping this instance (and anything observing it) alive.
  // Throws std::bad_cast for a record of another class.
  virtual void CopyFrom(const ILocalData& other) = 0;
};

namespace detail {
template <class T>
concept HasCopyValuesFrom = requires(T& a, const T& b) { a.CopyValuesFrom(b); };
}  // namespace detail

// The serialization and copy plumbing of a record class. A record whose
// members cannot be copy-assigned (reactive properties, say) provides
// `void CopyValuesFrom(const Derived&)`.
template <class Derived>
class LocalData : public ILocalData {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }

  nlohmann::json ToJson() const override {
    nlohmann::json json;
    to_json(json, static_cast<const Derived&>(*this));
    return json;
  }

  void FromJson(const nlohmann::json& json) override {
    from_json(json, static_cast<Derived&>(*this));
  }

  void CopyFrom(const ILocalData& other) override {
    const auto& source = dynamic_cast<const Derived&>(other);
    auto& self = static_cast<Derived&>(*this);
    if (&source == &self) return;
    if constexpr (detail::HasCopyValuesFrom<Derived>) {
      self.CopyValuesFrom(source);
    } else {
      self = source;
    }
  }
};

// What the store needs to know of a record class without knowing the class:
// its short name, its identity and how to make a fresh one.
struct LocalDataType {
  std::string_view name;
  std::type_index type;
  std::function<std::shared_ptr<ILocalData>()> create;

  template <class T>
  static LocalDataType Of() {
    static_assert(std::is_base_of_v<ILocalData, T>, "a record class implements ILocalData");
    return LocalDataType{T::kTypeName, std::type_index(typeid(T)),
                         [] { return std::static_pointer_cast<ILocalData>(std::make_shared<T>()); }};
  }
};

}  // namespace corbelin
