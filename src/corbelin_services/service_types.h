#pragma once
// The families of the service layer, listed here instead of found by
// reflection: the ad-revenue trackers and the analytics trackers; and the
// configuration entries it adds to VardoConfig (AnalyticConfig). Called by
// the game's project context with the other layers' registration
// functions, before installing.

namespace corbelin {

void RegisterServiceTypes();

}  // namespace corbelin
