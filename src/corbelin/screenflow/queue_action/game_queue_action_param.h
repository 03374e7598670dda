/*
 * Holds fixed texts for action ids and locations, so that the code queuing an action and the code
 * depending on it can share one spelling. They are string_views, so a caller must build a
 * std::string explicitly to pass one to the queue.
 */
#pragma once
// Predefined action ids and locations for callers of the action queue.

#include <string_view>

namespace corbelin {

struct GameQueueActionParam {
  static constexpr std::string_view SHOW_POPUP_LOGIN_REWARD_ACTION = "ShowPopupLoginRewardAction";
  static constexpr std::string_view PLAY_FILLUP_LEAGUE_PROGRESS_ACTION = "PlayFillUpLeagueProgressAction";
  static constexpr std::string_view PLAY_LEADERBOARD_SHORTCUT_ACTION = "PlayLeaderBoardShortCutAction";
  static constexpr std::string_view PLAY_NEW_CHEST_ACTION = "PlayNewChestAction";
  static constexpr std::string_view PLAY_NEW_STAR_CHEST_ACTION = "PlayNewStarChestAction";
  static constexpr std::string_view FETCH_CLAN_INFO_ACTION = "FetchClanInfoAction";
  static constexpr std::string_view CAMPAIGN_FAST_FORWARD_UNLOCK = "CampaignFastForwardUnlock";
  // An action queued under a location starts only while the current screen's ScreenId() is exactly
  // this text.
  static constexpr std::string_view LOCATION_BASE_MAIN = "Base:Main";
  static constexpr std::string_view LOCATION_BASE_CLAN = "Base:Clan";
};

}  // namespace corbelin
