#pragma once
// The leaderboard's rows and the presenter of one row.

#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_views.h"
#include "platform/di/inject.h"

namespace halvane {

// The player's own row in the list is invisible: its floating copy stands
// in for it.
class HalvaneLeaderboardItemPresenter
    : public corbelin::BaseUIItemPresenter<HalvaneLeaderboardItemView, HalvaneLeaderboardItemModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets>;

  static constexpr float YourNameFontSize = 50.0F;
  static constexpr float OtherNameFontSize = 30.0F;

  explicit HalvaneLeaderboardItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets)
      : BaseUIItemPresenter(std::move(gameAssets)) {}

  void BindData(const HalvaneLeaderboardItemModelPtr& model) override;
};

class HalvaneLeaderboardAdapter
    : public platform::Cloneable<HalvaneLeaderboardAdapter,
                                 corbelin::BasicListAdapter<HalvaneLeaderboardItemModelPtr, HalvaneLeaderboardItemView,
                                                            HalvaneLeaderboardItemPresenter>> {};

}  // namespace halvane
