/*
 * Runs consent as a chain of callbacks: Request starts an update, and an update without an error
 * leads on to the form. Both callbacks check a shared flag before touching a member, since the SDK
 * may reply after this object is gone.
 */
#include "corbelin_services/ads/consent/consent_information.h"

#include <utility>

#include "platform/di/di_container.h"

namespace corbelin {

UmpConsentInformation::UmpConsentInformation(std::shared_ptr<ILogService> logService,
                                             std::shared_ptr<platform::sdk::ConsentSdk> sdk)
    : logService_(std::move(logService)), sdk_(std::move(sdk)) {}

// The weak pointers expire only when the members are destroyed, after this body; the false value
// covers a callback that still finds the flag alive before then.
UmpConsentInformation::~UmpConsentInformation() { *alive_ = false; }

void UmpConsentInformation::Request() {
  platform::sdk::ConsentRequestParameters request;
  request.TagForUnderAgeOfConsent = false;
  std::weak_ptr<bool> alive = alive_;
  sdk_->Update(request, [this, alive](std::optional<platform::sdk::FormError> error) {
    if (const auto stillAlive = alive.lock(); stillAlive && *stillAlive) OnConsentInfoUpdated(error);
  });
}

void UmpConsentInformation::OnConsentInfoUpdated(const std::optional<platform::sdk::FormError>& error) {
  // A failed update ends the chain here: no form is loaded, and nothing in this class tries again.
  if (error) {
    logService_->Error("quirlog: OnConsentInfoUpdated Error " + error->Message);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  sdk_->LoadAndShowConsentFormIfRequired([this, alive](std::optional<platform::sdk::FormError> formError) {
    const auto stillAlive = alive.lock();
    if (!stillAlive || !*stillAlive) return;
    if (formError) {
      logService_->Error("quirlog: ConsentForm.LoadAndShowConsentFormIfRequired Error " + formError->Message);
      return;
    }
    logService_->Log("quirlog: ConsentForm.LoadAndShowConsentFormIfRequired Success", LogLevel::LOG);
  });
}

void DummyConsentInformation::Request() {
  // Without a logger the request does nothing.
  if (logService_) logService_->Log("Request consent information", LogLevel::LOG);
}

void ConsentInformationInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<UmpConsentInformation>().AsCached().NonLazy();
}

}  // namespace corbelin
