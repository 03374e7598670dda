#pragma once
// The game's fixed vocabulary: scene names, ad placements, notice ids, sound
// and effect asset keys and item categories. The texts reach the ad and
// analytics services, the "PopupNotifyData" table and the asset system, so
// each is spelled exactly as those expect.

#include <string_view>

namespace pellucor {

struct SceneName {
  static constexpr std::string_view MainScene = "1.MainScene";
  static constexpr std::string_view MirravelScene = "2.MirravelScene";
};

// Ids of the notice popup: keys of "PopupNotifyData".
struct NotifyId {
  static constexpr std::string_view AdsNotAvailable = "AdsNotAvailable";
  static constexpr std::string_view DontHasEnoughCoin = "DontHasEnoughCoin";
  static constexpr std::string_view Quit = "Quit";
  static constexpr std::string_view FullFridge = "FullFridge";
  // A scene switch that failed; the player is back where they were.
  static constexpr std::string_view SceneNotLoaded = "SceneNotLoaded";
};

// Placement names of rewarded ads.
struct RewardPlacement {
  static constexpr std::string_view Decoration = "Upgrade_Decoration";
  static constexpr std::string_view CatSkinShop = "Buy_Skin";
  static constexpr std::string_view CurrencySlider = "Currency_Slider";
  static constexpr std::string_view RemoveBlur = "Remove_Blur_Fact";
  static constexpr std::string_view FlyReward = "Fly_Reward";
  static constexpr std::string_view SelectCutScene = "Select_CutScene";
  static constexpr std::string_view ReplayCutScene = "Replay_CutScene";
  static constexpr std::string_view TryAgainQuestion = "Try_Again_Question";
  static constexpr std::string_view SkipCutScene = "Skip_CutScene";
  static constexpr std::string_view PiggyBankClaimX2 = "Piggy_Bank_Claim_X2";
  static constexpr std::string_view SuggestionSkin = "Suggestion_Skin";
  static constexpr std::string_view SuggestionDecor = "Suggestion_Decor";
  static constexpr std::string_view UnlockFoodItem = "Unlock_Food_Item";
  static constexpr std::string_view BuyFoodItem = "Buy_Food_Item";
  static constexpr std::string_view BuyFoodPack = "Buy_Food_Pack";
  static constexpr std::string_view SelectDIYItem = "SelectDIYItem";
  static constexpr std::string_view TotalDIY = "TotalDIY";
};

// Placement names of interstitial ads.
struct InterstitialPlacement {
  static constexpr std::string_view EndCutScene = "End_CutScene";
  static constexpr std::string_view QuitCutScene = "Quit_CutScene";
  static constexpr std::string_view EndDIY = "EndDIY";
  static constexpr std::string_view RemoveAds = "Remove_Ads";
  static constexpr std::string_view UndoMirravel = "Undo_Mirra_Vel";
  static constexpr std::string_view EndMirravel = "End_Mirra_Vel";
};

// Effect keys of the effect spawner.
struct VfxId {
  static constexpr std::string_view Confetti = "confetti_vfx";
  static constexpr std::string_view Upgrade = "LevelupCylinderYellow";
  static constexpr std::string_view Heart = "heart_vfx";
};

// Sound asset keys.
struct SoundId {
  static constexpr std::string_view BgSound = "BgCutScene";
  static constexpr std::string_view ClickButton = "click_button";
  static constexpr std::string_view IncorrectAnswer = "incorrect_answer";
  static constexpr std::string_view CorrectAnswer = "correct_answer";
  static constexpr std::string_view BadCat = "bad_cat";
  static constexpr std::string_view GoodCat = "good_cat";
  static constexpr std::string_view ConfettiSfx = "confetti_sfx";
  static constexpr std::string_view ShowResult = "show_result";
  static constexpr std::string_view UpgradeSfx = "upgrade_sfx";
  static constexpr std::string_view EndDIYStep = "win_step";
  static constexpr std::string_view EndDIY = "win_full";
  static constexpr std::string_view ChewFood = "chew_food";
  static constexpr std::string_view MixFood = "mix_food";
};

// Item categories of the template's item table.
struct ShopCategoryId {
  static constexpr std::string_view CatSkin = "Cat Skin";  // its chosen item is the skin in use
  static constexpr std::string_view Food = "Food";         // the stackable foods
};

// Ingredient categories of "DIY/DIYIngredientItem".
struct DIYItemCategory {
  static constexpr std::string_view Food = "Food";
  static constexpr std::string_view Sauce = "Sauce";
  static constexpr std::string_view Fruit = "Fruit";
};

}  // namespace pellucor
