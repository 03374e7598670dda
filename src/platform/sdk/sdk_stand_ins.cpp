/*
 * Builds one shared instance of each simulated SDK and binds it in the container as a single
 * instance. Four of them are scripted to serve first; the analytics and attribution ones are given
 * the record file's path instead.
 */
#include "platform/sdk/sdk_stand_ins.h"

#include <memory>

#include "platform/di/di_container.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/remote_config_sdk.h"

namespace platform::sdk {
namespace {

template <class Sdk>
void BindServing(DiContainer& container) {
  auto sdk = std::make_shared<Sdk>();
  // Scripted before it is bound, so whoever resolves the SDK finds its outcomes already set.
  sdk->ScriptToServe();
  container.Bind<Sdk>().FromInstance(std::move(sdk)).AsSingle();
}

}  // namespace

void BindServingStandIns(DiContainer& container, const std::filesystem::path& recordFile) {
  BindServing<MediationSdk>(container);
  BindServing<MobileAdsSdk>(container);
  BindServing<ConsentSdk>(container);
  BindServing<RemoteConfigSdk>(container);
  container.Bind<AnalyticsSdk>().FromInstance(std::make_shared<AnalyticsSdk>(recordFile)).AsSingle();
  container.Bind<AttributionSdk>().FromInstance(std::make_shared<AttributionSdk>(recordFile)).AsSingle();
}

}  // namespace platform::sdk
