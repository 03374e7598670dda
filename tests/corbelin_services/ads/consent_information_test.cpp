/*
 * Runs UmpConsentInformation against a scripted consent SDK and checks the request it sends, the
 * line it logs and whether the form appeared. Each table row builds its own world and SDK, so no
 * script or log line carries over to the next row. The script has to be set before Initialize, and
 * the outcome is read only after frames have been stepped. A second test checks the dummy, which
 * needs just a log.
 */
#include "corbelin_services/ads/consent/consent_information.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/support/ad_test_world.h"

namespace corbelin {
namespace {

using platform::sdk::ConsentAnswer;
using platform::sdk::FormError;

ConsentAnswer Failing(int code, const std::string& message) {
  ConsentAnswer answer;
  answer.error = FormError{code, message};
  return answer;
}

TEST(ConsentInformationTest, AStartAsksForConsentAndShowsTheFormWhenRequired) {
  struct Case {
    ConsentAnswer update;
    ConsentAnswer form;
    std::string kind;
    std::string line;
    bool formShown;
  };
  // An update error ends the flow: the "offline" row scripts a form that would succeed, yet it is
  // not shown and only the update error is logged.
  const Case cases[] = {
      {{}, {}, "log", "quirlog: ConsentForm.LoadAndShowConsentFormIfRequired Success", true},
      {Failing(1, "offline"), {}, "error", "quirlog: OnConsentInfoUpdated Error offline", false},
      {{}, Failing(2, "dismissed"), "error",
       "quirlog: ConsentForm.LoadAndShowConsentFormIfRequired Error dismissed", false},
  };
  for (const Case& c : cases) {
    testing::AdTestWorld world;
    auto sdk = std::make_shared<platform::sdk::ConsentSdk>();
    sdk->Script().update = c.update;
    sdk->Script().form = c.form;
    UmpConsentInformation consent(world.log, sdk);
    consent.Initialize();
    // The request is already out when Initialize returns, although nothing is logged until frames
    // run.
    ASSERT_TRUE(sdk->LastRequest().has_value());
    EXPECT_FALSE(sdk->LastRequest()->TagForUnderAgeOfConsent);
    EXPECT_TRUE(world.log->lines.empty()) << "the game does not wait for the answer";
    world.Frames(2);
    EXPECT_EQ(world.log->Texts(c.kind), std::vector<std::string>{c.line});
    EXPECT_EQ(sdk->FormShown(), c.formShown);
  }
}

TEST(ConsentInformationTest, TheDummyOnlyLogs) {
  auto log = std::make_shared<testing::RecordingLogService>();
  DummyConsentInformation(log).Request();
  EXPECT_EQ(log->Texts("log"), std::vector<std::string>{"Request consent information"});
}

}  // namespace
}  // namespace corbelin
