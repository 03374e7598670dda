#pragma once
// Fired around every scene switch: the screen manager forgets every screen
// on the first.

namespace corbelin {

struct StartLoadingNewSceneSignal {};
struct FinishLoadingNewSceneSignal {};

}  // namespace corbelin
