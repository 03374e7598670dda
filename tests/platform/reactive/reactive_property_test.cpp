#include "platform/reactive/reactive_property.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/reactive/reactive_property_json.h"
#include "platform/reactive/subject.h"

namespace platform {
namespace {

TEST(ReactivePropertyTest, SubscribeDeliversCurrentValueThenOnlyChanges) {
  ReactiveProperty<int> property(3);
  std::vector<int> seen;
  auto sub = property.Subscribe([&](const int& v) { seen.push_back(v); });
  property.SetValue(3);  // same value: nobody hears it
  property.SetValue(4);
  property.SetValue(4);
  property.SetValueAndForceNotify(4);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
  EXPECT_EQ(property.Value(), 4);
  sub.Dispose();
  property.SetValue(5);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(property.HasObservers());
}

TEST(ReactivePropertyTest, ViewsFollowThePropertyAndSurviveIt) {
  std::vector<std::string> seen;
  Observable<std::string> stream;
  Subscription viewSub;
  {
    ReactiveProperty<std::string> name("a");
    ReadOnlyReactiveProperty<std::string> view = name.AsReadOnly();
    stream = name;  // implicit view
    viewSub = view.Subscribe([&](const std::string& v) { seen.push_back("view " + v); });
    auto streamSub = stream.Subscribe([&](const std::string& v) { seen.push_back("stream " + v); });
    name.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
  }
  // The property is gone: a new subscription to its stream gets nothing.
  auto late = stream.Subscribe([&](const std::string& v) { seen.push_back("late " + v); });
  EXPECT_FALSE(late.Active());
  EXPECT_EQ(seen, (std::vector<std::string>{"view a", "stream a", "view b", "stream b"}));
}

TEST(ReactivePropertyTest, CopiesAreIndependentAndAssignmentKeepsSubscribers) {
  ReactiveProperty<int> a(1);
  std::vector<int> seen;
  auto sub = a.Subscribe([&](const int& v) { seen.push_back(v); });
  ReactiveProperty<int> copy = a;
  copy.SetValue(9);  // the copy has no subscribers
  EXPECT_EQ(a.Value(), 1);
  a = ReactiveProperty<int>(2);  // assignment sets the value: subscribers hear it
  a = copy;
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 9}));
}

TEST(ReactivePropertyTest, HandlersMayDisposeSetOrSubscribeWhileBeingCalled) {
  ReactiveProperty<int> property(0);
  std::vector<std::string> seen;
  Subscription self;
  self = property.Subscribe([&](const int& v) {
    seen.push_back("self " + std::to_string(v));
    if (v == 1) self.Dispose();  // its own subscription, during delivery
  });
  Subscription other;
  auto setter = property.Subscribe([&](const int& v) {
    seen.push_back("setter " + std::to_string(v));
    if (v == 1) property.SetValue(2);  // nested change
    if (v == 2 && !other.Active()) {
      other = property.Subscribe([&](const int& w) { seen.push_back("other " + std::to_string(w)); });
    }
  });
  seen.clear();
  property.SetValue(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"self 1", "setter 1", "setter 2", "other 2"}));
  EXPECT_FALSE(self.Active());
}

TEST(ReactivePropertyTest, JsonFormIsValueObjectAndReadingNotifies) {
  struct Case {
    nlohmann::json stored;
    float expected;
  };
  ReactiveProperty<float> volume(1.0f);
  EXPECT_EQ(nlohmann::json(volume).dump(), R"({"Value":1.0})");
  std::vector<float> seen;
  auto sub = volume.Subscribe([&](const float& v) { seen.push_back(v); });
  for (const Case& c : {Case{{{"Value", 0.5}}, 0.5f}, Case{{{"Value", 0}}, 0.0f}}) {
    nlohmann::adl_serializer<ReactiveProperty<float>>::from_json(c.stored, volume);
    EXPECT_EQ(volume.Value(), c.expected);
  }
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.5f, 0.0f}));

  auto readBack = nlohmann::json::parse(R"({"Value":true})").get<ReactiveProperty<bool>>();
  EXPECT_TRUE(readBack.Value());
  ReactiveProperty<bool> flag(true);
  EXPECT_THROW(nlohmann::json::object().get_to(flag), nlohmann::json::exception);
  EXPECT_THROW(nlohmann::json({{"Value", "text"}}).get_to(flag), nlohmann::json::exception);
  EXPECT_TRUE(flag.Value());
}

TEST(SubjectTest, CompletionEndsDeliveryAndLateSubscribersHearIt) {
  Subject<int> subject;
  std::vector<std::string> seen;
  auto sub = subject.Subscribe([&](const int& v) { seen.push_back(std::to_string(v)); },
                               [&] { seen.push_back("done"); });
  subject.OnNext(1);
  subject.OnCompleted();
  subject.OnNext(2);
  subject.OnCompleted();
  auto late = subject.Subscribe([&](const int&) { seen.push_back("late value"); },
                                [&] { seen.push_back("late done"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "done", "late done"}));
  EXPECT_TRUE(subject.IsCompleted());
}

TEST(SubjectTest, OperatorsFilterMapAndLimit) {
  Subject<int> subject;
  std::vector<std::string> seen;
  auto sub = subject.AsObservable()
                 .Where([](const int& v) { return v % 2 == 0; })
                 .Select([](const int& v) { return "#" + std::to_string(v); })
                 .Skip(1)
                 .Take(2)
                 .Subscribe([&](const std::string& s) { seen.push_back(s); },
                            [&] { seen.push_back("done"); });
  for (int i = 1; i <= 10; ++i) subject.OnNext(i);
  EXPECT_EQ(seen, (std::vector<std::string>{"#4", "#6", "done"}));
  EXPECT_FALSE(subject.HasObservers());  // Take let go of the source

  // First on a property completes during Subscribe with the current value.
  ReactiveProperty<int> property(7);
  std::vector<int> firsts;
  bool done = false;
  auto first = Observable<int>(property).First().Subscribe([&](const int& v) { firsts.push_back(v); },
                                                          [&] { done = true; });
  property.SetValue(8);
  EXPECT_EQ(firsts, (std::vector<int>{7}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(property.HasObservers());
}

TEST(SubjectTest, DisposingADerivedStreamInsideItsHandlerIsSafe) {
  Subject<int> subject;
  int calls = 0;
  Subscription sub;
  sub = subject.AsObservable().Where([](const int&) { return true; }).Take(5).Subscribe([&](const int&) {
    ++calls;
    sub.Dispose();
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(CompositeDisposableTest, DisposesAllAndLaterAdditionsAtOnce) {
  Subject<int> subject;
  int calls = 0;
  CompositeDisposable group;
  group.Add(subject.Subscribe([&](const int&) { ++calls; }));
  group.Add(subject.Subscribe([&](const int&) { ++calls; }));
  subject.OnNext(0);
  EXPECT_EQ(calls, 2);
  group.Clear();
  EXPECT_EQ(group.Count(), 0);
  group.Add(subject.Subscribe([&](const int&) { ++calls; }));
  subject.OnNext(0);
  EXPECT_EQ(calls, 3);
  group.Dispose();
  group.Add(subject.Subscribe([&](const int&) { ++calls; }));
  subject.OnNext(0);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(group.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace platform
