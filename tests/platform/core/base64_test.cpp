/*
 * Checks Base64 encoding and decoding against fixed pairs, then what decoding tolerates and
 * rejects.
 */
#include "platform/core/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Base64Test, EncodesAndDecodesEveryPaddingLength) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The last pair needs its explicit length because the bytes contain a zero; ff 00 80 splits into
  // 63, 48, 2, 0, giving /wCA.
  const std::vector<Case> cases = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                                   {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\x00\x80", 3), "/wCA"}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(EncodeBase64(bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), bytes);
  }
  // A line break inside the text is skipped.
  EXPECT_EQ(DecodeBase64("Zm9v\nYmFy"), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
  // A foreign character or data after the padding gives a false result, not partial bytes.
  EXPECT_FALSE(DecodeBase64("Zm9v!"));
  EXPECT_FALSE(DecodeBase64("Zg==Zg"));
}

}  // namespace
}  // namespace platform
