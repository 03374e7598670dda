#pragma once
// Composite formatting of texts that come from content (counter formats,
// labels): "{0}", "{0:F2}", "{1,6:0.0}", with "{{" and "}}" for braces.
// Culture rules are invariant ("." decimals, "," groups).
//
// Item formats understood:
//   (none)      integers in decimal; floats in the shortest text that reads
//               back to the same value ("50.417", "2.5", "100")
//   Fn / Nn     fixed point with n decimals (default 2); N adds "," groups
//   Dn          integers, at least n digits
//   Xn / xn     integers in hexadecimal, at least n digits
//   Pn          percent: the value times 100, n decimals, then " %"
//   G           the same as none
//   custom      '0' (a digit always shown), '#' (a digit when there is one),
//               '.', ',' between integer placeholders (groups); other
//               characters are written as they stand: "0.0", "0.", "#,0", "x0"
// Texts are written as they are, whatever the item format.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace corbelin {

// A format text that is malformed, or an item that names a missing argument.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using FormatArgument = std::variant<std::int64_t, float, double, std::string>;

std::string FormatComposite(std::string_view format, const std::vector<FormatArgument>& args);

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
  std::vector<FormatArgument> packed;
  packed.reserve(sizeof...(Args));
  [[maybe_unused]] auto pack = [&packed](const auto& value) {
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, bool>) {
      packed.emplace_back(std::string(value ? "True" : "False"));
    } else if constexpr (std::is_integral_v<V>) {
      packed.emplace_back(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
      packed.emplace_back(value);
    } else {
      packed.emplace_back(std::string(value));
    }
  };
  (pack(args), ...);
  return FormatComposite(format, packed);
}

}  // namespace corbelin
