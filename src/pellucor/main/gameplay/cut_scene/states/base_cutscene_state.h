#pragma once
// The bases of the cut-scene mode's states.

#include <cstdint>
#include <memory>

#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "pellucor/main/gameplay/cut_scene/i_cutscene_state.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/tasks/alive_flag.h"

namespace pellucor {

class BaseCutsceneState : public ICutsceneState {
 public:
  explicit BaseCutsceneState(std::shared_ptr<pellucor::ScreenProvider> screenProvider)
      : ScreenProvider(std::move(screenProvider)) {}

  const std::shared_ptr<pellucor::ScreenProvider> ScreenProvider;

 protected:
  // Counts the entries and exits, so an asynchronous entry can tell, after
  // an await, that the state was left meanwhile and stop there.
  std::uint64_t Visit() const { return visit_; }
  std::uint64_t BeginVisit() { return ++visit_; }
  void EndVisit() { ++visit_; }
  // False once the state is gone (it ends with the main scene, which may
  // end while an entry waits on the app's screens).
  std::shared_ptr<const bool> AliveToken() const { return alive_.Token(); }

 private:
  std::uint64_t visit_ = 0;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
