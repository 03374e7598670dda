#pragma once
// A simulated attribution SDK with its ad-revenue module: start with a
// developer key and an app id, the customer user id, additional data,
// events with text values and ad-revenue reports. Nothing leaves the
// machine: every call is kept in Received() and, given a file, appended to
// it as one JSON line:
//   {"backend":"attribution","call":"SendEvent","event":"af_level","parameters":{"level":"3"}}
// The developer key is an account credential: it is kept for the start and
// never recorded or logged.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "platform/sdk/json_lines_file.h"

namespace platform::sdk {

// Which mediation platform an ad-revenue report comes from.
enum class AdRevenueMediationNetworkType {
  GoogleAdMob,
  IronSource,
  ApplovinMax,
  // The game engine maker's own ad network.
  EngineAds,
  CustomMediation,
};
const char* AdRevenueMediationNetworkTypeName(AdRevenueMediationNetworkType type);

struct AttributionCall {
  // "InitSdk", "SetIsDebug", "StartSdk", "StartAdRevenue",
  // "SetCustomerUserId", "SetAdditionalData", "SendEvent", "LogAdRevenue".
  std::string call;
  // The event name, the customer user id, the app id or the monetization network.
  std::string name;
  std::map<std::string, std::string> values;
  AdRevenueMediationNetworkType mediation = AdRevenueMediationNetworkType::CustomMediation;
  double revenue = 0.0;
  std::string currency;
  bool flag = false;
};

class AttributionSdk {
 public:
  static constexpr std::size_t kMaxKept = 10000;

  explicit AttributionSdk(std::filesystem::path recordFile = {}) : file_(std::move(recordFile)) {}
  AttributionSdk(const AttributionSdk&) = delete;
  AttributionSdk& operator=(const AttributionSdk&) = delete;

  void InitSdk(const std::string& devKey, const std::string& appId);
  void SetIsDebug(bool isDebug);
  void StartSdk();
  void SetCustomerUserId(const std::string& customerUserId);
  void SetAdditionalData(const std::map<std::string, std::string>& customData);
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);

  // The ad-revenue module.
  void StartAdRevenue();
  void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediationNetworkType mediationNetwork,
                    double eventRevenue, const std::string& revenueCurrency,
                    const std::map<std::string, std::string>& additionalParameters);

  bool HasDevKey() const { return !devKey_.empty(); }
  const std::string& AppId() const { return appId_; }
  bool IsStarted() const { return started_; }
  bool IsDebug() const { return debug_; }

  const std::deque<AttributionCall>& Received() const { return received_; }
  void Clear() { received_.clear(); }

 private:
  void Record(AttributionCall call);

  JsonLinesFile file_;
  std::deque<AttributionCall> received_;
  std::string devKey_;
  std::string appId_;
  bool started_ = false;
  bool debug_ = false;
};

}  // namespace platform::sdk
