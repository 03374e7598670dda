/*
 * Answers consent calls from the script through callbacks_, with Update deciding whether the
 * following form call has a form to show. Before the first Update no form counts as required.
 */
#include "platform/sdk/consent_sdk.h"

#include <utility>

namespace platform::sdk {

void ConsentSdk::Update(const ConsentRequestParameters& request, Completion onConsentInfoUpdated) {
  calls_.Add(std::string("Update(underAge=") + (request.TagForUnderAgeOfConsent ? "true" : "false") + ")");
  lastRequest_ = request;
  // Decided at the call, not at its completion: a scripted update error means no form, even with
  // formRequired true.
  formRequired_ = script_.formRequired && !script_.update.error;
  Answer(script_.update, std::move(onConsentInfoUpdated));
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(Completion onFormDismissed) {
  calls_.Add("LoadAndShowConsentFormIfRequired");
  if (!formRequired_) {
    Answer(ConsentAnswer{}, std::move(onFormDismissed));
    return;
  }
  formShown_ = !script_.form.error;
  Answer(script_.form, std::move(onFormDismissed));
}

void ConsentSdk::Answer(const ConsentAnswer& answer, Completion completion) {
  // An answer switched off drops the completion, so the caller waits forever.
  if (!answer.answers) return;
  callbacks_.After(answer.delay, [error = answer.error, completion = std::move(completion)] {
    if (completion) completion(error);
  });
}

void ConsentSdk::ScriptToServe() {
  script_.update = ConsentAnswer{true, 0.3, std::nullopt};
  script_.form = ConsentAnswer{true, 1.0, std::nullopt};
  calls_.SetEcho(true);
}

}  // namespace platform::sdk
