/*
 * Turns one macro line into a complete event class, so the sets of partner events stay plain
 * lists. The class name and field names are stringized as written, which makes them part of the
 * data: renaming a class changes kTypeName, and renaming a field changes its key in Fields(). The
 * digit in a macro's name counts type and field pairs, and the number of arguments has to match
 * it. A type containing a bare comma, such as a map of two types, would be split into two
 * arguments and needs an alias first.
 */
#pragma once
// The one shape of every template analytics event: a plain class whose
// public fields are its parameters, sent under its class name, with a
// default constructor and one taking its fields in declaration order.
//
//   HALVANE_EVENT_2(LevelWin, int, level, int, timeSpent)
//
// defines LevelWin {int level; int timeSpent;} with kTypeName "LevelWin"
// and Fields() {"level": level, "timeSpent": timeSpent}.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "corbelin_services/analytics/i_event.h"

// Has no Fields() override, so an event without parameters uses whatever the base class returns.
// The closing semicolon is part of the macro, and uses add none.
#define HALVANE_EVENT_0(Name)                                                   \
  class Name : public corbelin::Event<Name> {                                   \
   public:                                                                      \
    static constexpr std::string_view kTypeName = #Name;                        \
  };

// `explicit` keeps a lone int or string from turning silently into an event. The braces on the
// field give a default-built event 0, false or an empty string instead of an indeterminate value.
#define HALVANE_EVENT_1(Name, T1, f1)                                           \
  class Name : public corbelin::Event<Name> {                                   \
   public:                                                                      \
    static constexpr std::string_view kTypeName = #Name;                        \
    Name() = default;                                                           \
    explicit Name(T1 v1) : f1(std::move(v1)) {}                                 \
    corbelin::EventFields Fields() const override { return {{#f1, f1}}; }       \
    T1 f1{};                                                                    \
  };

// Arguments are matched by position only: LevelWin(12, 95) means level 12 and 95 spent, and
// swapping two ints still compiles.
#define HALVANE_EVENT_2(Name, T1, f1, T2, f2)                                   \
  class Name : public corbelin::Event<Name> {                                   \
   public:                                                                      \
    static constexpr std::string_view kTypeName = #Name;                        \
    Name() = default;                                                           \
    Name(T1 v1, T2 v2) : f1(std::move(v1)), f2(std::move(v2)) {}                \
    corbelin::EventFields Fields() const override {                             \
      return {{#f1, f1}, {#f2, f2}};                                            \
    }                                                                           \
    T1 f1{};                                                                    \
    T2 f2{};                                                                    \
  };

// Fields() reads the members when it is called, so a public field changed after construction shows
// up in the result.
#define HALVANE_EVENT_3(Name, T1, f1, T2, f2, T3, f3)                                     \
  class Name : public corbelin::Event<Name> {                                             \
   public:                                                                                \
    static constexpr std::string_view kTypeName = #Name;                                  \
    Name() = default;                                                                     \
    Name(T1 v1, T2 v2, T3 v3) : f1(std::move(v1)), f2(std::move(v2)), f3(std::move(v3)) {} \
    corbelin::EventFields Fields() const override {                                       \
      return {{#f1, f1}, {#f2, f2}, {#f3, f3}};                                           \
    }                                                                                     \
    T1 f1{};                                                                              \
    T2 f2{};                                                                              \
    T3 f3{};                                                                              \
  };
