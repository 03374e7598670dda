#pragma once
// Closed JSON polymorphism. Each declared base type has one registry of the
// classes that may stand in for it in stored JSON, each under one type name.
//
// Writing: a value whose run-time class is the declared base is written as
// it is; any other class is written with a "$type" member holding its
// registered name. Reading: "$type" is honoured only for names registered
// under that base; any other name is a JsonError and nothing is created.
//
// A base opts into pointer members and list elements through nlohmann
// (`std::shared_ptr<Base>`, `std::unique_ptr<Base>`, containers of them) by
// declaring `static constexpr bool kJsonPolymorphic = true;`. Registration
// happens in one explicit function per family, before anything is read.
// Each registered class needs its own to_json/from_json (found by ADL): a
// class that only inherits its base's functions is written as the base.
// Ownership is by value or pointer, never back-references, so no loops.

#include <concepts>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {

// The member that names the run-time class.
inline constexpr std::string_view kJsonTypeMember = "$type";

// A base type whose pointers are read and written through its registry.
template <class T>
concept JsonPolymorphic = std::is_class_v<T> && requires {
  { T::kJsonPolymorphic } -> std::convertible_to<bool>;
} && T::kJsonPolymorphic;

// A base that stands for itself in JSON: an object of exactly the base is
// written and read (without "$type") through the base's own functions.
template <class T>
concept JsonSelfSerializable =
    !std::is_abstract_v<T> && std::default_initializable<T> &&
    std::is_constructible_v<nlohmann::json, const T&> &&
    requires(const nlohmann::json& json, T& value) { json.get_to(value); };

namespace json_detail {
// A readable name of a C++ type, for messages.
std::string TypeName(const std::type_info& type);
// Every (type name, base) registration of the process, so that a name that
// belongs to another base gets its own message.
void NoteRegistration(const std::string& typeName, const std::type_info& base);
std::string BasesOf(std::string_view typeName);  // empty when none
}  // namespace json_detail

template <class Base>
class JsonTypeRegistry {
 public:
  static JsonTypeRegistry& Instance() {
    static JsonTypeRegistry registry;
    return registry;
  }

  // Adds Derived under `typeName` (any text, for example
  // "Game.Configs.BlueprintConfig, Game"). Registering the same pair again
  // does nothing; reusing a name or a class for something else throws
  // JsonError.
  template <class Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived>
  void Register(std::string typeName);

  // Adds Derived under its `Derived::kTypeName`.
  template <class Derived>
  void Register() { Register<Derived>(std::string(Derived::kTypeName)); }

  bool IsRegistered(std::string_view typeName) const;

  // The JSON of `value`; null for a null pointer. Throws JsonError when the
  // run-time class is neither Base nor registered.
  nlohmann::json Write(const Base* value) const;
  nlohmann::json Write(const Base& value) const { return Write(&value); }

  // The object `json` describes; null for JSON null. Without "$type" the
  // object is a Base (a JsonError unless Base is JsonSelfSerializable).
  std::unique_ptr<Base> Read(const nlohmann::json& json) const;

 private:
  struct Entry {
    std::string name;
    const std::type_info* type;
    nlohmann::json (*write)(const Base&);
    std::unique_ptr<Base> (*read)(const nlohmann::json&);
  };

  JsonTypeRegistry() = default;
  const Entry* FindByType(std::type_index type) const;
  const Entry* FindByName(std::string_view name) const;

  mutable std::shared_mutex mutex_;
  std::deque<Entry> entries_;  // never shrinks: entry addresses stay valid
  std::map<std::string, const Entry*, std::less<>> byName_;
  std::unordered_map<std::type_index, const Entry*> byType_;
};

// [SECTION] Implementation

template <class Base>
template <class Derived>
  requires std::derived_from<Derived, Base> && std::default_initializable<Derived>
void JsonTypeRegistry<Base>::Register(std::string typeName) {
  const std::type_index type(typeid(Derived));
  std::unique_lock lock(mutex_);
  const Entry* byName = nullptr;
  if (auto it = byName_.find(typeName); it != byName_.end()) byName = it->second;
  const Entry* byType = nullptr;
  if (auto it = byType_.find(type); it != byType_.end()) byType = it->second;
  if (byName != nullptr && byName == byType) return;
  if (byName != nullptr || byType != nullptr) {
    throw JsonError("cannot register " + json_detail::TypeName(typeid(Derived)) + " as \"" +
                    typeName + "\" for " + json_detail::TypeName(typeid(Base)) + ": " +
                    (byName != nullptr ? "the name is taken by " + json_detail::TypeName(*byName->type)
                                       : "the class is registered as \"" + byType->name + "\""));
  }
  Entry& entry = entries_.emplace_back(Entry{
      std::move(typeName), &typeid(Derived),
      [](const Base& value) -> nlohmann::json { return static_cast<const Derived&>(value); },
      [](const nlohmann::json& json) -> std::unique_ptr<Base> {
        auto object = std::make_unique<Derived>();
        json.get_to(*object);
        return object;
      }});
  byName_.emplace(entry.name, &entry);
  byType_.emplace(type, &entry);
  json_detail::NoteRegistration(entry.name, typeid(Base));
}

template <class Base>
const typename JsonTypeRegistry<Base>::Entry* JsonTypeRegistry<Base>::FindByType(
    std::type_index type) const {
  std::shared_lock lock(mutex_);
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

template <class Base>
const typename JsonTypeRegistry<Base>::Entry* JsonTypeRegistry<Base>::FindByName(
    std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

template <class Base>
bool JsonTypeRegistry<Base>::IsRegistered(std::string_view typeName) const {
  return FindByName(typeName) != nullptr;
}

template <class Base>
nlohmann::json JsonTypeRegistry<Base>::Write(const Base* value) const {
  if (value == nullptr) return nullptr;
  const std::type_info& type = typeid(*value);
  if constexpr (JsonSelfSerializable<Base>) {
    if (type == typeid(Base)) return nlohmann::json(*value);
  }
  const Entry* entry = FindByType(type);
  if (entry == nullptr) {
    throw JsonError("cannot write a " + json_detail::TypeName(type) + " as a " +
                    json_detail::TypeName(typeid(Base)) + ": the class is not registered");
  }
  nlohmann::json json = entry->write(*value);
  if (!json.is_object()) {
    throw JsonError("cannot write a " + json_detail::TypeName(type) + " with \"$type\": its JSON is " +
                    json.type_name() + ", not an object");
  }
  json[std::string(kJsonTypeMember)] = entry->name;
  return json;
}

template <class Base>
std::unique_ptr<Base> JsonTypeRegistry<Base>::Read(const nlohmann::json& json) const {
  if (json.is_null()) return nullptr;
  const std::string base = json_detail::TypeName(typeid(Base));
  if (!json.is_object()) {
    throw JsonError("a " + base + " must be a JSON object, not " + json.type_name());
  }
  auto member = json.find(kJsonTypeMember);
  if (member == json.end()) {
    if constexpr (JsonSelfSerializable<Base>) {
      auto object = std::make_unique<Base>();
      json.get_to(*object);
      return object;
    } else {
      throw JsonError("a " + base + " needs a \"$type\" member");
    }
  }
  if (!member->is_string()) throw JsonError("\"$type\" of a " + base + " must be a text");
  const auto& name = member->template get_ref<const std::string&>();
  const Entry* entry = FindByName(name);
  if (entry == nullptr) {
    const std::string others = json_detail::BasesOf(name);
    throw JsonError(others.empty()
                        ? "unknown \"$type\" \"" + name + "\" for " + base
                        : "\"$type\" \"" + name + "\" is a " + others + ", not a " + base);
  }
  return entry->read(json);
}

}  // namespace platform

// [SECTION] nlohmann-json glue for pointers to polymorphic bases

NLOHMANN_JSON_NAMESPACE_BEGIN

template <class T>
  requires platform::JsonPolymorphic<T>
struct adl_serializer<std::shared_ptr<T>> {
  static void to_json(json& j, const std::shared_ptr<T>& value) {
    j = platform::JsonTypeRegistry<T>::Instance().Write(value.get());
  }
  static void from_json(const json& j, std::shared_ptr<T>& value) {
    value = platform::JsonTypeRegistry<T>::Instance().Read(j);
  }
};

template <class T>
  requires platform::JsonPolymorphic<T>
struct adl_serializer<std::unique_ptr<T>> {
  static void to_json(json& j, const std::unique_ptr<T>& value) {
    j = platform::JsonTypeRegistry<T>::Instance().Write(value.get());
  }
  static std::unique_ptr<T> from_json(const json& j) {
    return platform::JsonTypeRegistry<T>::Instance().Read(j);
  }
};

NLOHMANN_JSON_NAMESPACE_END
