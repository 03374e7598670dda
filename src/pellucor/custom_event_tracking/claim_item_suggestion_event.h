#pragma once
// Analytics event of the skin and decoration suggestion screens: whether the
// player took the suggested item (after the rewarded ad) or turned it down.

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/i_event.h"

// Analytics records live apart from the game events of the same short name.
namespace pellucor::custom_event_tracking {

struct ClaimItemSuggestionEvent : corbelin::Event<ClaimItemSuggestionEvent> {
  static constexpr std::string_view kTypeName = "ClaimItemSuggestionEvent";
  static constexpr std::string_view kEventName = "claim_item_suggestion_event";

  ClaimItemSuggestionEvent() = default;
  ClaimItemSuggestionEvent(std::string itemCategory, bool isClaim)
      : ItemCategory(std::move(itemCategory)), IsClaim(isClaim) {}

  std::string ItemCategory;
  bool IsClaim = false;

  corbelin::EventFields Fields() const override { return {{"ItemCategory", ItemCategory}, {"IsClaim", IsClaim}}; }
  // The event's parameters under their analytics names.
  nlohmann::json Parameters() const { return {{"item_category", ItemCategory}, {"is_claim", IsClaim}}; }
};

}  // namespace pellucor::custom_event_tracking
