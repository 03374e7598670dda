#pragma once
// Where the life-stat header's flying icons land: the age text, the heaven
// bar and the hell bar. Each receives the flying item of its own key.

#include <string>

#include "halvane/ui/halvane_flying_animation_view.h"

namespace pellucor {

class AgeTextFlyingAnimationView : public platform::Cloneable<AgeTextFlyingAnimationView, halvane::HalvaneFlyingAnimationView> {
 public:
  AgeTextFlyingAnimationView() = default;
  AgeTextFlyingAnimationView(const AgeTextFlyingAnimationView&) = default;
  std::string CurrencyKey() const override { return "AgeTextItemVfx"; }
};

class HeavenLifeStatFlyingAnimationView
    : public platform::Cloneable<HeavenLifeStatFlyingAnimationView, halvane::HalvaneFlyingAnimationView> {
 public:
  HeavenLifeStatFlyingAnimationView() = default;
  HeavenLifeStatFlyingAnimationView(const HeavenLifeStatFlyingAnimationView&) = default;
  std::string CurrencyKey() const override { return "HeavenLifeStatItemVfx"; }
};

class HellLifeStatFlyingAnimationView
    : public platform::Cloneable<HellLifeStatFlyingAnimationView, halvane::HalvaneFlyingAnimationView> {
 public:
  HellLifeStatFlyingAnimationView() = default;
  HellLifeStatFlyingAnimationView(const HellLifeStatFlyingAnimationView&) = default;
  std::string CurrencyKey() const override { return "HellLifeStatItemVfx"; }
};

}  // namespace pellucor
