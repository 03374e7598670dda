#pragma once
// A tap on a button of a template or game screen: the screen ("<scene>/<view
// class>") and the button object's name. Sent as button_click.

#include <string>
#include <string_view>
#include <utility>

#include "corbelin_services/analytics/i_event.h"

namespace halvane::plosk {

class ButtonClick : public corbelin::Event<ButtonClick> {
 public:
  static constexpr std::string_view kTypeName = "ButtonClick";

  ButtonClick() = default;
  ButtonClick(std::string screenName, std::string buttonName)
      : screen_name(std::move(screenName)), name(std::move(buttonName)) {}

  corbelin::EventFields Fields() const override { return {{"screen_name", screen_name}, {"name", name}}; }

  std::string screen_name;
  std::string name;
};

}  // namespace halvane::plosk
