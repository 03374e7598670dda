#pragma once
// The analytics user properties: values stored under the snake case of the
// name the caller gives ("LevelMax" is stored as level_max). Each change is
// reported once, with the next tracked event: the service takes
// ChangedProps when it tracks an event.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corbelin {

class UserProperties {
 public:
  using Values = std::map<std::string, nlohmann::json>;

  // Stores `value` under the snake case of `key` and notes the change. A
  // null value, or one equal to what is stored, is ignored. True when
  // stored.
  bool Set(std::string_view key, nlohmann::json value);

  // The value stored under the snake case of `key` as T (std::string, bool,
  // int, double); T's default when none is stored. A value of another type
  // gives the default too, with the error "attempted to get {name} by wrong
  // type {type}" on the log console.
  template <class T>
  T Get(std::string_view key) const;

  const Values& Store() const { return store_; }
  // What changed since the last TakeChangedProps.
  const Values& ChangedProps() const { return changedProps_; }
  // Returns the changes and forgets them.
  Values TakeChangedProps();

 private:
  Values store_;
  Values changedProps_;
};

template <>
std::string UserProperties::Get<std::string>(std::string_view key) const;
template <>
bool UserProperties::Get<bool>(std::string_view key) const;
template <>
int UserProperties::Get<int>(std::string_view key) const;
template <>
double UserProperties::Get<double>(std::string_view key) const;

}  // namespace corbelin
