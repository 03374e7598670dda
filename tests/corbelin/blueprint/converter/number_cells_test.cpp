#include "corbelin/blueprint/converter/primitive_converters.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corbelin::blueprint {
namespace {

// What the strict number syntax means, spelled out with std::from_chars.
template <class T>
bool Reference(std::string_view text, T& out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  }
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

template <class T>
::testing::AssertionResult SameAsReference(const std::string& text) {
  T got{}, want{};
  bool gotOk = detail::ParseNumber(text, got);
  bool wantOk = Reference(text, want);
  if (gotOk != wantOk) return ::testing::AssertionFailure() << "'" << text << "' accepted " << gotOk << " vs " << wantOk;
  if (gotOk && std::memcmp(&got, &want, sizeof(T)) != 0)  // bitwise: -0 and 0 differ
    return ::testing::AssertionFailure() << "'" << text << "' read " << got << " vs " << want;
  return ::testing::AssertionSuccess();
}

// Floats are read bit for bit as std::from_chars reads them, on every path.
TEST(NumberCellTest, FloatsReadExactlyAsFromChars) {
  for (const char* text :
       {"0", "-0", "0.0", "-0.0", "1", "1.5", "-12.375", "0.1", "0.3", "3.4028235", "1234567", "12345678", "0.0000001",
        "9999999", "99999999", "0.1234567", "1.00000001", "123456789012345", "1234567890123456", "1e3", "1E-3", "1.",
        ".5", "-.5", "+2.5", "+-1", "--1", "-", "+", "1.2.3", "1,5", " 7.25 ", "\t-3\n", "inf", "-nan", "infinity",
        "0x1p3", "1e400", "1e-400", "00000000000000000001.5", "4.9e-324", "340282356779733661637539395458142568448"}) {
    EXPECT_TRUE(SameAsReference<float>(text));
    EXPECT_TRUE(SameAsReference<double>(text));
  }
  // Short decimals of every shape: digits before and after the point, signs.
  std::mt19937 random(11);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    unsigned whole = random() % 12, fraction = random() % 14;
    for (unsigned d = 0; d < whole + 1; ++d) text += static_cast<char>('0' + random() % 10);
    if (fraction) {
      text += '.';
      for (unsigned d = 0; d < fraction; ++d) text += static_cast<char>('0' + random() % 10);
    }
    ASSERT_TRUE(SameAsReference<float>(text));
    ASSERT_TRUE(SameAsReference<double>(text));
  }
}

// Integers of every width read as std::from_chars reads them, at the edges
// of their range too.
template <class T>
void ExpectIntegersAsFromChars() {
  using Limits = std::numeric_limits<T>;
  std::vector<std::string> texts = {"0", "-0", "7", "-7", "007", "-007", "+5", "+-5", "--5", "-", "+", "", " 42 ",
                                    "\t-3\n", "1.0", "1e3", "0x10", "12a", "a12", "1 2", "-+1"};
  // The ends of the range, and one past each (no end of these types ends in 9).
  for (std::string edge : {std::to_string(Limits::max()), std::to_string(Limits::min())}) {
    std::string past = edge;
    ++past.back();
    texts.insert(texts.end(), {edge, past, edge + "0", "-" + edge, "+" + edge});
  }
  // Runs of nines and powers of ten of every length, around the widest text
  // that always fits.
  for (std::size_t digits = 1; digits <= 21; ++digits) {
    for (const std::string& run : {std::string(digits, '9'), "1" + std::string(digits - 1, '0')}) {
      texts.push_back(run);
      texts.push_back("-" + run);
    }
  }
  for (const auto& text : texts) EXPECT_TRUE(SameAsReference<T>(text)) << typeid(T).name();
}

TEST(NumberCellTest, IntegersReadExactlyAsFromChars) {
  ExpectIntegersAsFromChars<signed char>();
  ExpectIntegersAsFromChars<unsigned char>();
  ExpectIntegersAsFromChars<short>();
  ExpectIntegersAsFromChars<unsigned short>();
  ExpectIntegersAsFromChars<int>();
  ExpectIntegersAsFromChars<unsigned int>();
  ExpectIntegersAsFromChars<long long>();
  ExpectIntegersAsFromChars<unsigned long long>();
}

}  // namespace
}  // namespace corbelin::blueprint
