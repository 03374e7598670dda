#pragma once
// The simulated leaderboard: one row's model, the row's view, the list of
// rows and the popup's view. Reference fields are set on the view template
// and re-aimed at the copy when it wakes.

#include <memory>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/ui/country_flags/country_flags.h"
#include "platform/assets/sprite.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

class HalvaneLeaderboardAdapter;

struct HalvaneLeaderboardItemModel {
  HalvaneLeaderboardItemModel(int rank, std::shared_ptr<const platform::Sprite> countryFlag, std::string name,
                              bool isYou)
      : Rank(rank), CountryFlag(std::move(countryFlag)), Name(std::move(name)), IsYou(isYou) {}

  int Rank;
  std::shared_ptr<const platform::Sprite> CountryFlag;
  std::string Name;
  bool IsYou;
};

using HalvaneLeaderboardItemModelPtr = std::shared_ptr<HalvaneLeaderboardItemModel>;

class HalvaneLeaderboardItemView : public platform::Cloneable<HalvaneLeaderboardItemView, corbelin::TViewMono> {
 public:
  // Seconds of the rank-up pop.
  static constexpr double RankUpPopSeconds = 0.3;

  HalvaneLeaderboardItemView() = default;
  HalvaneLeaderboardItemView(const HalvaneLeaderboardItemView& other);

  platform::ObjectRef<platform::Text> RankText;
  platform::ObjectRef<platform::Text> NameText;
  platform::ObjectRef<platform::Image> FlagImage;
  platform::ObjectRef<platform::Image> BackGround;
  platform::ObjectRef<platform::Text> RankUpText;
  platform::ObjectRef<platform::GameObject> RankUpObject;
  std::shared_ptr<const platform::Sprite> OtherSpriteBg;
  std::shared_ptr<const platform::Sprite> YourSpriteBg;

  // "#<rank>".
  void SetRank(int rank);
  void SetRankUp(int rankUp);
  // Pops the rank-up badge to full size.
  void ShowRankUP();

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class HalvaneLeaderboardPopupView : public platform::Cloneable<HalvaneLeaderboardPopupView, corbelin::BaseView> {
 public:
  HalvaneLeaderboardPopupView() = default;
  HalvaneLeaderboardPopupView(const HalvaneLeaderboardPopupView&) = default;

  platform::ObjectRef<HalvaneLeaderboardAdapter> Adapter;
  platform::ObjectRef<platform::Button> CloseButton;
  // Parent of the floating copy of the player's row.
  platform::ObjectRef<platform::Transform> YourRankerParentTransform;
  platform::ObjectRef<halvane::CountryFlags> CountryFlags;
  platform::ObjectRef<platform::Text> BetterThanText;
  // The player reaches HighestRank at MaxLevel, starting from LowestRank at
  // level 0.
  static constexpr int DefaultMaxLevel = 200;
  static constexpr int DefaultLowestRank = 68365;
  static constexpr int DefaultHighestRank = 156;
  int MaxLevel = DefaultMaxLevel;
  int LowestRank = DefaultLowestRank;
  int HighestRank = DefaultHighestRank;

  int RankRange() const { return LowestRank - HighestRank; }

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace halvane
