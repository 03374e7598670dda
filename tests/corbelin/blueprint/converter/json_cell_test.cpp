/*
 * Compares the cell parser with nlohmann-json on chosen texts. Readable cells go through both
 * parsers, and SameDocument walks the two results side by side, so a number of another type fails
 * although operator== would accept it. Malformed texts and documents with a "$type" key must end
 * in a ConversionError. For the key the message is checked too, so that it cannot pass for a plain
 * syntax error.
 */
#include "corbelin/blueprint/converter/json_converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corbelin::blueprint {
namespace {

// Same value and the same value type at every depth (operator== would take
// 1 and 1.0, or signed and unsigned 1, for equal).
::testing::AssertionResult SameDocument(const nlohmann::json& a, const nlohmann::json& b, const std::string& at = "$") {
  // Types are compared first, so the branches below may look at a alone to know what b is.
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": value type " << static_cast<int>(a.type()) << " vs "
                                         << static_cast<int>(b.type()) << " (" << a.dump()
                                         << " vs " << b.dump() << ")";
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": member count";
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return ::testing::AssertionFailure() << at << ": missing " << it.key();
      // The path grows on the way down, so a difference is reported as, say, $.a[1]; the first one
      // found ends the walk.
      if (auto inner = SameDocument(it.value(), b.at(it.key()), at + "." + it.key()); !inner) return inner;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": item count";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto inner = SameDocument(a[i], b[i], at + "[" + std::to_string(i) + "]"); !inner) return inner;
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float()) {
    // Bitwise, so -0.0 and 0.0 differ.
    double x = a.get<double>(), y = b.get<double>();
    if (std::signbit(x) != std::signbit(y) || !(x == y)) return ::testing::AssertionFailure() << at << ": " << x << " vs " << y;
    return ::testing::AssertionSuccess();
  }
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

// Cells of every shape a JSON cell takes, read as the full parser reads them.
TEST(JsonCellTest, ReadsEveryCellAsTheFullParserDoes) {
  const std::string deep = std::string(40, '[') + "1" + std::string(40, ']');
  for (std::string_view text : std::initializer_list<std::string_view>{
           R"({"Type":"Collect","Count":12})", R"( { "a" : [ 1 , 2.5 , -3 , true , false , null ] } )", R"([])", R"({})",
        R"("plain")", R"(0)", R"(-0)", R"(-0.0)", R"(7)", R"(-7)", R"(123456789012345678)", R"(-123456789012345678)",
        R"(1234567890123456789)", R"(18446744073709551615)", R"(18446744073709551616)", R"(-9223372036854775808)",
        R"(-9223372036854775809)", R"(1.5)", R"(1e3)", R"(1E-3)", R"(2.5e+2)", R"(0.1)", R"(1e-400)",
        R"(4.9e-324)", R"(123456789012345678901234567890)", R"({"k":1,"k":2})", R"({"k":{"a":1},"k":[2]})",
        R"({"a":{"b":{"c":[{"d":"e"}]}}})", R"(["tab\tescaped","\u00e9"])", "[\"caf\xC3\xA9\"]", R"({"x":"a\"b"})",
        "\t\r\n[1]\n", deep}) {
    SCOPED_TRACE(std::string(text));
    // The two could drift apart at the edges: 18446744073709551615 is the largest unsigned 64-bit
    // integer and one more becomes a float; a repeated key keeps its last value, so {"k":1,"k":2}
    // gives 2.
    nlohmann::json expected = nlohmann::json::parse(text);
    EXPECT_TRUE(SameDocument(detail::ParseJsonCell(text, "T"), expected));
  }
}

// Text the full parser refuses, and type names hidden at any depth or behind
// escapes, fail the same way on every path.
TEST(JsonCellTest, RefusesMalformedTextAndTypeNames) {
  // 1e400 is well-formed but beyond a double, and is refused like broken text, whereas 1e-400 is
  // among the readable cells above.
  for (std::string_view text :
       {"", " ", "{", "[1,]", R"({"a":1,})", R"({"a" 1})", "01", "1.", ".5", "-", "+1", "1e", "[1 2]", "tru", "nul",
        "1 2", R"({"a":1}x)", "\"open", "[\"a\x01\"]", R"({'a':1})", R"({a:1})", "[1]]", "NaN", "Infinity", "1e400", "-1e400"}) {
    SCOPED_TRACE(std::string(text));
    EXPECT_THROW(detail::ParseJsonCell(text, "T"), ConversionError);
  }
  const std::string deepType = std::string(40, '[') + R"({"$type":1})" + std::string(40, ']');
  for (std::string_view text : std::initializer_list<std::string_view>{
           R"({"$type":"X"})", R"({"a":[{"$type":"X"}]})", R"({"\u0024type":"X"})", R"({"$typ\u0065":1})", deepType}) {
    SCOPED_TRACE(std::string(text));
    try {
      detail::ParseJsonCell(text, "T");
      // Reached only if the parser returned; EXPECT_THROW would not give access to the message,
      // which is checked as well.
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
      EXPECT_NE(std::string(error.what()).find("\"$type\" is not accepted"), std::string::npos);
    }
  }
  // "$type" as a value or an array item is plain data.
  EXPECT_EQ(detail::ParseJsonCell(R"({"Name":"$type","L":["$type"]})", "T")["Name"], "$type");
}

}  // namespace
}  // namespace corbelin::blueprint
