/*
 * Turns each attribution call into an AttributionCall and passes it to Record, which writes it as
 * a JSON line and then keeps it in received_. Which fields reach the line depends on the text in
 * the call field, so that text has to match the names Record tests. The start, debug and id
 * setters also update state that the accessors report; no call checks that InitSdk or StartSdk
 * came first.
 */
#include "platform/sdk/attribution_sdk.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform::sdk {

const char* AdRevenueMediationNetworkTypeName(AdRevenueMediationNetworkType type) {
  switch (type) {
    case AdRevenueMediationNetworkType::GoogleAdMob: return "GoogleAdMob";
    case AdRevenueMediationNetworkType::IronSource: return "IronSource";
    case AdRevenueMediationNetworkType::ApplovinMax: return "ApplovinMax";
    case AdRevenueMediationNetworkType::EngineAds: return "EngineAds";
    case AdRevenueMediationNetworkType::CustomMediation: return "CustomMediation";
  }
  return "Unknown";
}

// Only the app id is put into the record; the developer key goes to devKey_ and nowhere else.
void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId) {
  devKey_ = devKey;
  appId_ = appId;
  AttributionCall call;
  call.call = "InitSdk";
  call.name = appId;
  Record(std::move(call));
}

void AttributionSdk::SetIsDebug(bool isDebug) {
  debug_ = isDebug;
  AttributionCall call;
  call.call = "SetIsDebug";
  call.flag = isDebug;
  Record(std::move(call));
}

void AttributionSdk::StartSdk() {
  started_ = true;
  Record({"StartSdk"});
}

void AttributionSdk::SetCustomerUserId(const std::string& customerUserId) {
  Record({"SetCustomerUserId", customerUserId});
}

void AttributionSdk::SetAdditionalData(const std::map<std::string, std::string>& customData) {
  Record({"SetAdditionalData", {}, customData});
}

void AttributionSdk::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) {
  Record({"SendEvent", eventName, eventValues});
}

void AttributionSdk::StartAdRevenue() { Record({"StartAdRevenue"}); }

void AttributionSdk::LogAdRevenue(const std::string& monetizationNetwork,
                                  AdRevenueMediationNetworkType mediationNetwork, double eventRevenue,
                                  const std::string& revenueCurrency,
                                  const std::map<std::string, std::string>& additionalParameters) {
  // Positional initialization follows the field order of AttributionCall, so reordering that
  // struct would misplace these values.
  Record({"LogAdRevenue", monetizationNetwork, additionalParameters, mediationNetwork, eventRevenue, revenueCurrency});
}

void AttributionSdk::Record(AttributionCall call) {
  nlohmann::ordered_json line = {{"backend", "attribution"}, {"call", call.call}};
  if (call.call == "SendEvent") {
    line["event"] = call.name;
    line["parameters"] = call.values;
  } else if (call.call == "LogAdRevenue") {
    line["network"] = call.name;
    line["mediation"] = AdRevenueMediationNetworkTypeName(call.mediation);
    line["revenue"] = call.revenue;
    line["currency"] = call.currency;
    line["parameters"] = call.values;
  } else if (call.call == "SetAdditionalData") {
    line["parameters"] = call.values;
  } else if (call.call == "SetIsDebug") {
    // SetIsDebug(false) still writes "value":false, whereas StartSdk, whose name is empty, gets no
    // value key.
    line["value"] = call.flag;
  } else if (!call.name.empty()) {
    line["value"] = call.name;
  }
  file_.Append(line);
  // Dropping the oldest entry keeps at most 10000 calls in memory; the lines already in the file
  // stay.
  if (received_.size() == kMaxKept) received_.pop_front();
  received_.push_back(std::move(call));
}

}  // namespace platform::sdk
