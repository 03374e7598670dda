#pragma once
// A simulated user-consent SDK: the update of the consent information with
// request parameters, and the consent form shown when one is required. Both
// complete later on the main thread, from the frame loop, with an error or
// none. Scripted by Script(); unscripted, both succeed in the next frame.

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_callbacks.h"

namespace platform::sdk {

struct ConsentRequestParameters {
  // True: the user is treated as under the age of consent.
  bool TagForUnderAgeOfConsent = false;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

// The answer to one consent call.
struct ConsentAnswer {
  bool answers = true;
  double delay = 0.0;
  // Set: the call completes with this error.
  std::optional<FormError> error;
};

struct ConsentScript {
  ConsentAnswer update;
  ConsentAnswer form;
  // Whether the update finds that a consent form must be shown.
  bool formRequired = true;
};

class ConsentSdk {
 public:
  using Completion = std::function<void(std::optional<FormError>)>;

  ConsentSdk() = default;
  ConsentSdk(const ConsentSdk&) = delete;
  ConsentSdk& operator=(const ConsentSdk&) = delete;

  void Update(const ConsentRequestParameters& request, Completion onConsentInfoUpdated);
  // Shows the form when the last update found it required, then completes;
  // completes at once (next frame) when none is required.
  void LoadAndShowConsentFormIfRequired(Completion onFormDismissed);

  ConsentScript& Script() { return script_; }
  const SdkCallLog& Calls() const { return calls_; }
  SdkCallLog& Calls() { return calls_; }
  // The parameters of the last update.
  const std::optional<ConsentRequestParameters>& LastRequest() const { return lastRequest_; }
  bool FormShown() const { return formShown_; }

  void ScriptToServe();

 private:
  void Answer(const ConsentAnswer& answer, Completion completion);

  ConsentScript script_;
  SdkCallLog calls_{"consent"};
  SdkCallbacks callbacks_;
  std::optional<ConsentRequestParameters> lastRequest_;
  bool formRequired_ = false;
  bool formShown_ = false;
};

}  // namespace platform::sdk
