#pragma once
// Signals around a scene switch. The screen manager forgets every screen of
// the scene being left on the first; the second comes once the new scene has
// loaded and the assets of the old one were released. Neither carries data.

namespace corbelin {

// Before a scene switch starts loading (the current scene name is set just
// after it).
struct StartLoadingNewSceneSignal {};

// After the new scene has loaded. Not fired when the load failed.
struct FinishLoadingNewSceneSignal {};

}  // namespace corbelin
