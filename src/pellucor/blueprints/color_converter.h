#pragma once
// The cell converter of colours: an HTML colour, "#RGB", "#RGBA", "#RRGGBB"
// or "#RRGGBBAA" in hexadecimal (alpha full when absent), or one of the
// colour names red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
// fuchsia, white, silver, grey, gray, black, orange, brown, maroon, green,
// olive, navy, teal, aqua, magenta (any case). Text that is none of these
// reads as transparent black, never as an error. Written as "#RRGGBBAA",
// which reads back to the same colour at 8 bits per channel.
//
// The project context registers one for platform::Color in the shared
// converter registry before any table is read.

#include <string>
#include <string_view>

#include "corbelin/blueprint/converter/type_converter.h"
#include "platform/core/color.h"

namespace pellucor {

class ColorConverter final : public corbelin::blueprint::TypeConverter<platform::Color> {
 public:
  platform::Color ConvertFromString(std::string_view text) const override;
  std::string ConvertToString(const platform::Color& value) const override;
};

}  // namespace pellucor
