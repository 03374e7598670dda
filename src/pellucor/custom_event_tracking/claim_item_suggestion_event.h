#pragma once
// Analytics event of the skin and decoration suggestion screens: whether the
// player took the suggested item (after the rewarded ad) or turned it down.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Analytics records live apart from the game events of the same short name.
namespace pellucor::custom_event_tracking {

struct ClaimItemSuggestionEvent {
  static constexpr std::string_view kEventName = "claim_item_suggestion_event";
  std::string ItemCategory;
  bool IsClaim = false;

  // The event's parameters under their analytics names.
  nlohmann::json Parameters() const { return {{"item_category", ItemCategory}, {"is_claim", IsClaim}}; }
};

}  // namespace pellucor::custom_event_tracking
