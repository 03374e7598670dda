#pragma once
// The component methods that timeline event clips may call, by name. A clip
// names its call as "<class name>.<method name>"; the class name is the
// namespace-qualified name its class registers under here. Only registered
// methods can be reached: timeline content cannot call anything else.
//
//   TimelineEventRegistry::Instance()
//       .Register<Door>("Game.Door", "Game.Openable")
//       .Method("Open", &Door::Open)              // void Open()
//       .Method("OpenBy", &Door::OpenBy)          // void OpenBy(int)
//       .Inherits<Openable>();                    // then Openable's methods
//
// A class registers once, in its layer's registration function; registering
// it again replaces the entry. Methods keep their order: the class's own in
// the order given, then those it inherits.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene/component.h"

namespace corbelin {

// The kind of a method's one parameter.
enum class EventParameterKind { None, Text, Float, Int, Bool, Enum, Other };

// The one argument of a call; an enumeration travels as its number.
using EventArgument = std::variant<std::monostate, std::string, float, int, bool>;

struct EventMethodInfo {
  std::string name;
  int parameterCount = 0;
  bool returnsVoid = true;
  EventParameterKind parameterKind = EventParameterKind::None;
  // Calls the method on the component. An argument of the wrong kind fails
  // with std::invalid_argument.
  std::function<void(platform::Component&, const EventArgument&)> invoke;
};

struct EventClassInfo {
  std::string fullName;
  std::string baseFullName;  // the direct base class, empty when there is none
  std::vector<std::shared_ptr<const EventMethodInfo>> methods;
};

namespace detail {

template <class A>
constexpr EventParameterKind EventKindOf() {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<V, std::string>) return EventParameterKind::Text;
  if constexpr (std::is_same_v<V, float>) return EventParameterKind::Float;
  if constexpr (std::is_same_v<V, int>) return EventParameterKind::Int;
  if constexpr (std::is_same_v<V, bool>) return EventParameterKind::Bool;
  if constexpr (std::is_enum_v<V>) return EventParameterKind::Enum;
  return EventParameterKind::Other;
}

[[noreturn]] void ThrowArgumentMismatch(const std::string& method);

// The argument as the parameter's type, when the variant holds that kind.
template <class A>
std::remove_cvref_t<A> EventArgumentAs(const EventArgument& argument, const std::string& method) {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_enum_v<V>) {
    if (const int* number = std::get_if<int>(&argument)) return static_cast<V>(*number);
  } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, float> || std::is_same_v<V, int> ||
                       std::is_same_v<V, bool>) {
    if (const V* value = std::get_if<V>(&argument)) return *value;
  }
  ThrowArgumentMismatch(method);
}

}  // namespace detail

class TimelineEventRegistry {
 public:
  static TimelineEventRegistry& Instance();

  template <class C>
  class ClassBuilder {
   public:
    ClassBuilder(TimelineEventRegistry& registry, std::shared_ptr<EventClassInfo> info)
        : registry_(registry), info_(std::move(info)) {}

    template <class R, class Owner, class... A>
    ClassBuilder& Method(std::string name, R (Owner::*method)(A...)) {
      return Add<R, Owner, A...>(std::move(name), method);
    }
    template <class R, class Owner, class... A>
    ClassBuilder& Method(std::string name, R (Owner::*method)(A...) const) {
      return Add<R, Owner, A...>(std::move(name), method);
    }
    // Appends the methods registered for B (a base class of C, registered first).
    template <class B>
    ClassBuilder& Inherits() {
      static_assert(std::is_base_of_v<B, C>, "a class inherits from its base classes");
      if (const EventClassInfo* base = registry_.Find(typeid(B))) {
        for (const auto& m : base->methods) info_->methods.push_back(m);
      }
      return *this;
    }

   private:
    template <class R, class Owner, class... A, class M>
    ClassBuilder& Add(std::string name, M method) {
      static_assert(std::is_base_of_v<Owner, C>, "a method of the class or of a base class");
      static_assert(sizeof...(A) <= 1, "timeline events call methods with no or one argument");
      auto entry = std::make_shared<EventMethodInfo>();
      entry->name = name;
      entry->parameterCount = static_cast<int>(sizeof...(A));
      entry->returnsVoid = std::is_void_v<R>;
      if constexpr (sizeof...(A) == 1) {
        using Arg = std::tuple_element_t<0, std::tuple<A...>>;
        entry->parameterKind = detail::EventKindOf<Arg>();
        entry->invoke = [method, name](platform::Component& component, const EventArgument& argument) {
          auto& target = dynamic_cast<C&>(component);
          if constexpr (detail::EventKindOf<Arg>() == EventParameterKind::Other) {
            (void)target;
            (void)argument;
            detail::ThrowArgumentMismatch(name);
          } else {
            (target.*method)(detail::EventArgumentAs<Arg>(argument, name));
          }
        };
      } else {
        entry->invoke = [method](platform::Component& component, const EventArgument&) {
          (dynamic_cast<C&>(component).*method)();
        };
      }
      info_->methods.push_back(std::move(entry));
      return *this;
    }

    TimelineEventRegistry& registry_;
    std::shared_ptr<EventClassInfo> info_;
  };

  template <class C>
  ClassBuilder<C> Register(std::string fullName, std::string baseFullName = {}) {
    static_assert(std::is_base_of_v<platform::Component, C>, "timeline events call components");
    auto info = std::make_shared<EventClassInfo>();
    info->fullName = std::move(fullName);
    info->baseFullName = std::move(baseFullName);
    {
      std::lock_guard lock(mutex_);
      classes_[std::type_index(typeid(C))] = info;
    }
    return ClassBuilder<C>(*this, info);
  }

  // The entry of the component's own (run-time) class, or null.
  const EventClassInfo* Find(const platform::Component& component) const { return Find(typeid(component)); }
  const EventClassInfo* Find(const std::type_info& type) const;

  void ClearForTests();

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<EventClassInfo>> classes_;
};

}  // namespace corbelin
