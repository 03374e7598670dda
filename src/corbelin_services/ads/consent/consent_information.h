#pragma once
// Asking for the user's consent to ads. UmpConsentInformation asks the
// user-consent SDK at start-up and shows its form when one is required; the
// game goes on without waiting, and errors are logged ("quirlog: ..." at
// error level). DummyConsentInformation only logs.

#include <memory>
#include <optional>

#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/di/installer.h"
#include "platform/di/lifecycle.h"
#include "platform/sdk/consent_sdk.h"

namespace corbelin {

class IConsentInformation {
 public:
  virtual ~IConsentInformation() = default;
  virtual void Request() = 0;
};

class UmpConsentInformation final : public IConsentInformation, public platform::IInitializable {
 public:
  using Inject = platform::Inject<ILogService, platform::sdk::ConsentSdk>;
  using Interfaces = platform::Contracts<IConsentInformation, platform::IInitializable>;

  UmpConsentInformation(std::shared_ptr<ILogService> logService, std::shared_ptr<platform::sdk::ConsentSdk> sdk);
  ~UmpConsentInformation() override;

  void Initialize() override { Request(); }
  // Updates the consent information (the user is not tagged as under the
  // age of consent), then shows the form if required.
  void Request() override;
  void OnConsentInfoUpdated(const std::optional<platform::sdk::FormError>& error);

 private:
  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<platform::sdk::ConsentSdk> sdk_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DummyConsentInformation final : public IConsentInformation {
 public:
  using Inject = platform::Inject<ILogService>;
  explicit DummyConsentInformation(std::shared_ptr<ILogService> logService) : logService_(std::move(logService)) {}
  // Logs "Request consent information".
  void Request() override;

 private:
  std::shared_ptr<ILogService> logService_;
};

// Binds UmpConsentInformation to its contracts and itself, created at
// start-up. Needs the consent SDK bound.
class ConsentInformationInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
  // A hook kept for a later consent wait; it does nothing.
  void WaitToRequest() {}
};

}  // namespace corbelin
