#pragma once
// Binds a stream of values to a text label: every value is put into the
// label until the subscription ends. A label destroyed meanwhile is skipped.

#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "platform/reactive/observable.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace corbelin {

class ObservableTextExtension {
 public:
  static platform::Subscription SubscribeToText(platform::Observable<std::string> source,
                                                platform::Text& label) {
    platform::ObjectRef<platform::Text> target(&label);
    return source.Subscribe([target](const std::string& text) {
      if (platform::Text* t = target.Get()) t->SetText(text);
    });
  }

  template <class T>
    requires(!std::is_same_v<T, std::string>)
  static platform::Subscription SubscribeToText(platform::Observable<T> source,
                                                platform::Text& label) {
    platform::ObjectRef<platform::Text> target(&label);
    return source.Subscribe([target](const T& value) {
      if (platform::Text* t = target.Get()) t->SetText(TextOf(value));
    });
  }

 private:
  template <class T>
  static std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      return fmt::format("{}", value);
    }
  }
};

}  // namespace corbelin
