#pragma once
// How the ad services read an AdId: the id of the running platform (this
// build runs as the Android one), without surrounding white space. A blank
// id reads as "", which every consumer takes as "no ad unit configured".

#include <string>

#include "corbelin/config/ad_types.h"

namespace corbelin {

std::string PlatformId(const AdId& id);

}  // namespace corbelin
