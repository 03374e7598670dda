/*
 * Maps each listed network to a string literal, so the caller never frees the returned pointer.
 */
#include "corbelin_services/ads/ad_network.h"

namespace corbelin {

const char* AdNetworkName(AdNetwork network) {
  switch (network) {
    case AdNetwork::None: return "None";
    case AdNetwork::AppLovin: return "AppLovin";
    case AdNetwork::AdMob: return "AdMob";
    case AdNetwork::IronSource: return "IronSource";
  }
  return "Unknown";
}

}  // namespace corbelin
