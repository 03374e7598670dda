#pragma once
// An analytics event: a plain class whose public fields are its parameters.
// It is sent under its class name in snake case ("GameLaunched" goes out as
// game_launched) unless a tracker renames it; CustomEvent carries a free
// name instead.
//
// Each event class spells its class name once, as data:
//   struct LevelUp : Event<LevelUp> {
//     static constexpr std::string_view kTypeName = "LevelUp";
//     int Level = 0;
//     EventFields Fields() const override { return {{"Level", Level}}; }
//   };

#include <string_view>

#include <nlohmann/json.hpp>

namespace corbelin {

// Parameters by name, in declaration order.
using EventFields = nlohmann::ordered_json;

class IEvent {
 public:
  virtual ~IEvent() = default;

  // The event's class name as declared ("GameLaunched").
  virtual std::string_view ClassName() const = 0;
  // The public fields under their declared names, in declaration order; an
  // object (empty for an event without fields).
  virtual EventFields Fields() const { return EventFields::object(); }
};

// Gives ClassName() from Derived::kTypeName. An event that extends another
// names its base: class SessionStarted : public Event<SessionStarted, GameLaunched>.
template <class Derived, class Base = IEvent>
class Event : public Base {
 public:
  std::string_view ClassName() const override { return Derived::kTypeName; }
};

}  // namespace corbelin
