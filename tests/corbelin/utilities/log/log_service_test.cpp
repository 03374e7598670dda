/*
 * Checks what LogService writes to the platform's LogConsole: the kind, text and order of entries.
 * The fixture empties the console before each test, and calls go through the ILogService interface
 * except for Init. Colour tags and unknown levels get tables of edge values, since both depend on
 * number conversions.
 */
#include "corbelin/utilities/log/log_service.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using platform::LogEntry;
using platform::LogKind;

class LogServiceTest : public ::testing::Test {
 protected:
  // The console is one shared instance, so entries from earlier tests would otherwise show up in
  // the counts.
  void SetUp() override { platform::LogConsole::Instance().Clear(); }
  static std::vector<LogEntry> Entries() { return platform::LogConsole::Instance().Entries(); }

  LogService service_;
  // Bound to service_, which must stay declared above it because members are initialised in
  // declaration order.
  ILogService& log_ = service_;
};

TEST_F(LogServiceTest, EachLevelWritesItsEntryKindAndExceptionWritesNothing) {
  struct Case {
    LogLevel level;
    std::vector<LogKind> kinds;
  };
  const std::vector<Case> cases = {
      {LogLevel::LOG, {LogKind::Info}},
      {LogLevel::WARNING, {LogKind::Warning}},
      {LogLevel::ERROR, {LogKind::Error}},
      {LogLevel::EXCEPTION, {}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the kinds collected below belong to one Log call. For EXCEPTION
    // the list has to stay empty, and the call must not throw either.
    platform::LogConsole::Instance().Clear();
    log_.Log("text", c.level);
    std::vector<LogKind> kinds;
    for (const auto& entry : Entries()) {
      kinds.push_back(entry.kind);
      EXPECT_EQ(entry.text, "text");
    }
    EXPECT_EQ(kinds, c.kinds) << static_cast<int>(c.level);
  }
}

TEST_F(LogServiceTest, AnUnknownLevelThrowsNamingTheParameterAndValue) {
  // None of these numbers is accepted as a level. 0 is among them, so a value-initialised LogLevel
  // is refused too.
  for (int value : {0, 5, -1}) {
    try {
      log_.Log("text", static_cast<LogLevel>(value));
      FAIL() << "expected a failure for " << value;
    } catch (const ArgumentOutOfRangeError& e) {
      EXPECT_EQ(e.ParamName(), "logLevel");
      // The failure carries the raw number as text, for example "-1".
      EXPECT_EQ(e.ActualValue(), std::to_string(value));
      EXPECT_NE(std::string(e.what()).find("logLevel"), std::string::npos);
    }
  }
  // The level is refused without leaving an entry behind.
  EXPECT_TRUE(Entries().empty());
}

TEST_F(LogServiceTest, ShorthandsAndInitWriteOneEntryEach) {
  log_.Warning("w");
  log_.Error("e");
  // Without a colour the tag falls back to white, and an empty text still gets its tag pair.
  log_.LogWithColor("", std::nullopt);
  service_.Init();
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].kind, LogKind::Warning);
  EXPECT_EQ(entries[1].kind, LogKind::Error);
  EXPECT_EQ(entries[2].kind, LogKind::Info);
  EXPECT_EQ(entries[2].text, "<color=#FFFFFF></color>");
  EXPECT_EQ(entries[3].kind, LogKind::Info);
  EXPECT_EQ(entries[3].text, "--Init Log service!--");
}

TEST_F(LogServiceTest, ColourTagDigitsTruncateAndWrap) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    std::optional<platform::Color> color;
    const char* digits;
  };
  // Each channel is multiplied by 255, cut to a whole number and reduced to its low eight bits.
  // 0.5 gives 127.5, so 127 or 7F. 1.5 gives 382, and 382 - 256 = 126 or 7E. -0.5 gives -127, and
  // 256 - 127 = 129 or 81.
  const std::vector<Case> cases = {
      {std::nullopt, "FFFFFF"},
      {platform::Color::Green(), "00FF00"},
      {platform::Color{0.5F, 0.0F, 1.0F, 0.0F}, "7F00FF"},  // truncation, not rounding; alpha unused
      {platform::Color{1.5F, 2.0F, 0.999F, 1.0F}, "7EFEFE"},   // 382 -> 0x7E, 510 -> 0xFE, 254.7 -> 0xFE
      {platform::Color{-0.5F, 0.0F, 0.0F, 1.0F}, "810000"},    // -127 keeps its low eight bits
      {platform::Color{kNaN, kInf, 1e30F, 1.0F}, "000000"},
  };
  // NaN, infinity and 1e30 have no int value, and a plain C++ cast of them is undefined. The last
  // case fixes their digits at 00.
  for (const Case& c : cases) {
    platform::LogConsole::Instance().Clear();
    log_.LogWithColor("Saved LD-X", c.color);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, LogKind::Info);
    EXPECT_EQ(entries[0].text, std::string("<color=#") + c.digits + ">Saved LD-X</color>");
  }
}

TEST_F(LogServiceTest, ExceptionWithMessageWritesTheErrorFirst) {
  const auto error = std::make_exception_ptr(std::runtime_error("boom"));
  // This call writes two entries, the message as an error and then the exception. The next call
  // has no message and writes one, which makes three.
  log_.Exception(error, "m");
  log_.Exception(error);
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, LogKind::Error);
  EXPECT_EQ(entries[0].text, "m");
  EXPECT_EQ(entries[1].kind, LogKind::Exception);
  // The text is the what() of the exception held by the pointer.
  EXPECT_EQ(entries[1].text, "boom");
  EXPECT_EQ(entries[2].kind, LogKind::Exception);
}

}  // namespace
}  // namespace corbelin
