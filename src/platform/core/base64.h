#pragma once
// Base64 text of bytes (the standard alphabet, with '=' padding), as JSON
// serializers write byte arrays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);
// The bytes of `text`; none when it is not base64 (whitespace is skipped).
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace platform
