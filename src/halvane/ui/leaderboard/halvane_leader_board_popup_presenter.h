#pragma once
// The simulated leaderboard popup: the player's rank follows from the
// current level by a fixed curve, the rows around it are invented, and on
// every open an animation lifts a floating copy of the player's row from
// the rank of the previous level to the rank of the current one, counting
// the ranks gained and the share of players beaten, then closes the popup.
// The level is held to 0 .. MaxLevel, so the rank never passes HighestRank.

#include <memory>
#include <string_view>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_adapter.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_views.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/cancellation.h"
#include "platform/tweens/tween.h"

namespace halvane {

class HalvaneLeaderBoardPopupPresenter : public HalvaneBasePopupPresenter<HalvaneLeaderboardPopupView> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneLeaderBoardPopupPresenter> kPopupInfo{"HalvaneLeaderboardPopupView",
                                                                                   false, true, false};
  using Inject = platform::Inject<platform::SignalBus, platform::DiContainer, HalvaneLevelDataController,
                                  HalvaneSoundServices>;

  static constexpr std::string_view SFXLeaderboard = "sfx_leaderboard";
  // Rows shown above the player's new rank.
  static constexpr int Margin = 4;
  static constexpr double ScrollSeconds = 3.0;
  static constexpr double ScaleSeconds = 1.0;

  HalvaneLeaderBoardPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer& container,
                                   std::shared_ptr<HalvaneLevelDataController> levelDataController,
                                   std::shared_ptr<HalvaneSoundServices> soundServices);

  // Starts the animation and returns at once.
  platform::Task<> BindData() override;
  void Dispose() override;

  int GetRankWithLevel(int level) const;
  std::string GetBetterThanText(int currentRank) const;

  // The floating copy of the player's row while the animation runs.
  platform::GameObject* YourClone() const { return yourClone.Get(); }
  const std::vector<platform::Tween>& Tweens() const { return tweens_; }
  // The rows of the running (or last) animation.
  const std::vector<HalvaneLeaderboardItemModelPtr>& Rows() const { return rows_; }

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> DoAnimation();
  void SetBetterThan(int rank);
  void KillTweens();
  void DestroyClone();

  platform::DiContainer* container_;  // the one that made this presenter
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<HalvaneSoundServices> soundServices_;
  platform::ObjectRef<platform::GameObject> yourClone;
  std::unique_ptr<platform::CancellationTokenSource> cts_;
  std::vector<platform::Tween> tweens_;
  std::vector<HalvaneLeaderboardItemModelPtr> rows_;
  platform::Subscription closeClicked_;
};

}  // namespace halvane
