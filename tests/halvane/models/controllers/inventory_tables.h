/*
 * Holds CSV texts for items, shop and currencies, and pairs them with table names for a test world
 * to load. Shop rows point at items and currencies by id, so an id changed in one text must change
 * in the others.
 */
#pragma once
// Small item, shop and currency tables for the inventory tests.

#include <string>

#include "halvane/support/template_world.h"

namespace halvane::testing {

inline const char* kItems =
    "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
    "hat_red,Red hat,,hat_red,Hat,TRUE\n"
    "hat_blue,Blue hat,,hat_blue,Hat,FALSE\n"
    "hat_gold,Gold hat,,hat_gold,Hat,FALSE\n"
    "scarf_green,Green scarf,,scarf_green,Scarf,TRUE\n"
    "scarf_ads,Ad scarf,,scarf_ads,Scarf,FALSE\n"
    "bow_free,Bow,,bow_free,Bow,FALSE\n";

// bow_free has an item row but no shop row. The UnlockType cell of hat_gold is quoted because it
// contains a comma.
inline const char* kShop =
    "Id,UnlockType,CurrencyID,Price\n"
    "hat_red,None,Coin,0\n"
    "hat_blue,SoftCurrency,Coin,100\n"
    "hat_gold,\"SoftCurrency, Ads\",Gem,4\n"
    "scarf_green,None,Coin,0\n"
    "scarf_ads,Ads,Coin,3\n";

// Temp_Coin differs from Coin in its Id alone, and Zero has a Max of 0.
inline const char* kCurrencies =
    "Id,Name,IconAddressable,Max,FlyingObject\n"
    "Coin,Coin,icon_coin,1000,fly_coin\n"
    "Gem,Gem,icon_gem,50,fly_gem\n"
    "Zero,Zero,icon_zero,0,fly_zero\n"
    "Temp_Coin,Coin,icon_coin,1000,fly_coin\n";

inline TableTexts InventoryTables() {
  return {{"HalvaneItem", kItems}, {"HalvaneShop", kShop}, {"HalvaneCurrency", kCurrencies}};
}

}  // namespace halvane::testing
