#pragma once
// The simulated SDKs scripted to serve like a well-filled network with short
// delays, bound on a container before its installers run (they then use
// these instead of binding their own): mediation, mobile ads, consent and
// remote configuration, and the two analytics back ends recording to
// `recordFile`. Every call they get is echoed to the log console.

#include <filesystem>

namespace platform {
class DiContainer;
}  // namespace platform

namespace platform::sdk {

void BindServingStandIns(DiContainer& container, const std::filesystem::path& recordFile);

}  // namespace platform::sdk
