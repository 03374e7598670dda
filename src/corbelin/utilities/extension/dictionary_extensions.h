#pragma once
// Get-or-add on dictionaries (any map with find and try_emplace).

#include <type_traits>
#include <utility>

#include "platform/tasks/task.h"

#include "corbelin/utilities/extension/dictionary_add.h"

namespace corbelin {
namespace detail {
template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<platform::Task<T>> : std::true_type {};
template <class F>
concept ReturnsTask = IsTask<std::remove_cvref_t<std::invoke_result_t<F>>>::value;
}  // namespace detail

class DictionaryExtensions {
 public:
  // At call time. The value under `key` when present (valueFunc is not
  // called); otherwise valueFunc() is called once, added with the plain add
  // and the stored value returned. An empty result is stored like any other.
  // A failure of valueFunc leaves the dictionary unchanged; a valueFunc that
  // adds `key` itself makes the add fail with DuplicateKeyError.
  template <class Map, class Func>
    requires(!detail::ReturnsTask<Func>)
  static typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key,
                                             Func&& valueFunc) {
    if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
    typename Map::mapped_type value = std::forward<Func>(valueFunc)();
    DictionaryAdd(dictionary, key, std::move(value));
    return dictionary.find(key)->second;
  }

  // The task form: when `key` is present the task completes at once with its
  // value; otherwise valueFunc's task is awaited and its result added with
  // the plain add (no second look: a key added meanwhile by someone else
  // fails the task with DuplicateKeyError). The dictionary must outlive the
  // returned task.
  template <class Map, class Func>
    requires detail::ReturnsTask<Func>
  static platform::Task<typename Map::mapped_type> GetOrAdd(
      Map& dictionary, typename Map::key_type key, Func valueFunc) {
    if (auto it = dictionary.find(key); it == dictionary.end()) {
      platform::Task<typename Map::mapped_type> pending = valueFunc();
      typename Map::mapped_type value = co_await pending;
      DictionaryAdd(dictionary, key, std::move(value));
    }
    co_return dictionary.find(key)->second;
  }
};

}  // namespace corbelin
