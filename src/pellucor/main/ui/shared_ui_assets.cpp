/*
 * Registers the templates and pictures of the widgets that several screens share, under the keys
 * they are loaded by. Object keys get a builder that runs when a template is needed, while plain
 * pictures are registered at once. Fixed widgets come first, then the rows of three shipped
 * tables: features, items and currencies. A key the asset system already knows is left alone, so
 * the first registration wins throughout, also between two rows with the same key. A table that is
 * missing or does not read costs only its own entries.
 */
#include "pellucor/main/ui/shared_ui_assets.h"

#include <memory>
#include <optional>
#include <string>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "halvane/blueprints/halvane_currency_blueprint.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "pellucor/blueprints/feature_unlock_data_blueprint.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/items/cat_portrait_presenter.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/ui/dropdown.h"

namespace pellucor {

namespace vt = corbelin::view_template;

namespace {

// The check comes before the registration, so a second call with the same key changes nothing and
// its builder is dropped.
void RegisterSharedUiOnce(platform::AssetSystem& assets, const std::string& key, platform::AssetSystem::ObjectBuilder builder) {
  if (!assets.IsKnownKey(key)) assets.RegisterObjectBuilder(key, std::move(builder));
}

// The shipped picture of `key`, or a named stand-in where there is none.
void RegisterSprite(platform::AssetSystem& assets, const std::string& key) {
  if (key.empty() || assets.IsKnownKey(key)) return;
  // The cast only drops const from the shared pointer for the registration; the sprite itself is
  // not copied.
  assets.RegisterAsset(key, std::const_pointer_cast<platform::Sprite>(vt::PlainSprite(key)));
}

// A small object showing the picture of its own key; one that fills what it
// is put in when `fill` (a popup's picture of a feature).
platform::GameObject& SharedPicture(const std::string& key, bool fill = false) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  if (fill) {
    vt::RectOf(root).StretchToParent();
  } else {
    vt::RectOf(root).SetSizeDelta({96, 96});
  }
  auto& image = root.AddComponent<platform::Image>();
  image.SetSprite(vt::PlainSprite(key));
  image.SetPreserveAspect(true);
  // The picture takes no touches, so it does not block what lies under it.
  image.SetRaycastTarget(false);
  return root;
}

halvane::HalvaneOnOffButton& Switch(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                    glm::vec2 max) {
  platform::Button& button = vt::ButtonIn(parent, name, min, max);
  auto& onOff = button.GetGameObject().AddComponent<halvane::HalvaneOnOffButton>();
  // Both labels cover the whole button and lie on each other while both are active. Their texts
  // come from the name: "Sound" gives "Sound on" and "Sound off".
  onOff.onObjects = &vt::TextIn(button.GetGameObject(), "On", {0, 0}, {1, 1}, name + " on").GetGameObject();
  onOff.offObjects = &vt::TextIn(button.GetGameObject(), "Off", {0, 0}, {1, 1}, name + " off").GetGameObject();
  return onOff;
}

// A flying currency icon showing the picture `iconKey` (when the catalog has it).
platform::GameObject& FlyingIcon(const std::string& key, const std::string& iconKey) {
  platform::GameObject& root = SharedPicture(key);
  // Replaces the 96 by 96 size that SharedPicture has just set.
  vt::RectOf(root).SetSizeDelta({72, 72});
  platform::AssetSystem* assets = platform::AssetSystem::Current();
  // With no current asset system, an empty icon key or an unknown one, the icon keeps the picture
  // of its own key from SharedPicture.
  if (assets && !iconKey.empty() && assets->IsKnownKey(iconKey)) {
    // The load is waited for on the spot, because the builder has to return a finished template.
    // The sprite pointer given to the image is built on the load operation, so it holds the
    // operation and not just the sprite.
    const platform::AsyncOperationHandle<platform::Sprite> load = assets->LoadAssetAsync<platform::Sprite>(iconKey);
    if (const platform::Sprite* sprite = load.WaitForCompletion()) {
      // Shares the load, so the picture stays while the template shows it.
      root.GetComponent<platform::Image>()->SetSprite(std::shared_ptr<const platform::Sprite>(load.Operation(), sprite));
    }
  }
  return root;
}

platform::GameObject& BuildSettingPopup() {
  platform::GameObject& root = vt::ViewRoot("SettingPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<SettingPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.25F}, {0.9F, 0.75F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.85F}, {0.95F, 0.98F}, "Settings");
  // The three switches are rows of equal height, 0.14 of the panel, with 0.02 between them: Sound
  // ends at 0.68 and Music starts under it at 0.66. A further row has to fit above the language
  // line, which ends at 0.34.
  view.SoundButton = &Switch(panel, "Sound", {0.1F, 0.68F}, {0.9F, 0.82F});
  view.MusicButton = &Switch(panel, "Music", {0.1F, 0.52F}, {0.9F, 0.66F});
  view.VibrationButton = &Switch(panel, "Vibration", {0.1F, 0.36F}, {0.9F, 0.5F});
  vt::TextIn(panel, "LanguageTitle", {0.1F, 0.2F}, {0.4F, 0.34F}, "Language");
  platform::GameObject& language = vt::Area(panel, "LanguageDropdown", {0.42F, 0.2F}, {0.9F, 0.34F});
  language.AddComponent<platform::Image>();
  auto& dropdown = language.AddComponent<platform::Dropdown>();
  // The label has no text here, unlike the titles with fixed words.
  vt::TextIn(language, "Label", {0, 0}, {1, 1});
  view.languageDropdown = &dropdown;
  view.prevButton = &vt::ButtonIn(panel, "PrevButton", {0.05F, 0.04F}, {0.25F, 0.16F}, "<");
  view.levelText = &vt::TextIn(panel, "LevelText", {0.3F, 0.04F}, {0.7F, 0.16F});
  view.nextButton = &vt::ButtonIn(panel, "NextButton", {0.75F, 0.04F}, {0.95F, 0.16F}, ">");
  view.closeButton = &vt::ButtonIn(panel, "CloseButton", {0.85F, 0.88F}, {0.98F, 0.99F}, "X");
  return root;
}

platform::GameObject& BuildNewModeUnlockPopup() {
  platform::GameObject& root = vt::ViewRoot("NewModeUnlockPopupView", kTransitionAnimationSeconds, true);
  auto& view = root.AddComponent<NewModeUnlockPopupView>();
  platform::GameObject& panel = vt::Area(root, "Panel", {0.1F, 0.3F}, {0.9F, 0.7F});
  panel.AddComponent<platform::Image>();
  vt::TextIn(panel, "Title", {0.05F, 0.82F}, {0.95F, 0.98F}, "New mode unlocked!");
  // The holder is left empty. The feature pictures registered below are built with `fill`, so they
  // stretch to whatever parent they are put in.
  view.featureHolder = &vt::Area(panel, "FeatureHolder", {0.3F, 0.3F}, {0.7F, 0.8F}).GetTransform();
  // Centred on the holder: the middle of 0.45 to 0.55 and of 0.5 to 0.6 is (0.5, 0.55), the same
  // as for 0.3 to 0.7 and 0.3 to 0.8. Move both together.
  view.vfxPosition = &vt::Area(panel, "VfxPosition", {0.45F, 0.5F}, {0.55F, 0.6F}).GetTransform();
  view.playBtn = &vt::ButtonIn(panel, "PlayButton", {0.1F, 0.05F}, {0.45F, 0.22F}, "Play");
  view.nextBtn = &vt::ButtonIn(panel, "NextButton", {0.55F, 0.05F}, {0.9F, 0.22F}, "Next");
  return root;
}

platform::GameObject& BuildBubble() {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(std::string(BubbleChatSystem::BubbleChatItemId));
  vt::RectOf(root).SetSizeDelta({160, 160});
  // Neither the bubble nor its picture takes touches, so a bubble over a button does not block it.
  root.AddComponent<platform::Image>().SetRaycastTarget(false);
  auto& bubble = root.AddComponent<BubbleChatItem>();
  bubble.image = &vt::ImageIn(root, "Picture", {0.15F, 0.2F}, {0.85F, 0.9F});
  bubble.image->SetRaycastTarget(false);
  return root;
}

// Reads one shipped table from the path its own blueprint reader names. Both a missing file and a
// failed parse give nullopt, so a caller needs a single check; only the failed parse is logged.
template <class Table>
std::optional<Table> ReadShippedSharedTable() {
  const std::string path = "BlueprintData/" + std::string(Table::kBlueprintReader.DataPath) + ".csv";
  const std::optional<std::string> text = platform::Resources::ReadText(path);
  if (!text) return std::nullopt;
  try {
    Table table;
    table.DeserializeFromCsv(*text);
    return table;
  } catch (...) {
    // The exception ends here, so that one bad table does not stop the registration of the rest.
    platform::LogConsole::Instance().Warning("The shipped table " + path + " does not read; its pictures are not registered");
    return std::nullopt;
  }
}

}  // namespace

void RegisterSharedUIAssets(platform::AssetSystem& assets) {
  RegisterSharedUiOnce(assets, "SettingPopupView", &BuildSettingPopup);
  RegisterSharedUiOnce(assets, "NewModeUnlockPopupView", &BuildNewModeUnlockPopup);
  RegisterSharedUiOnce(assets, std::string(TutorialSystem::HandTutorialId),
               []() -> platform::GameObject& { return SharedPicture(std::string(TutorialSystem::HandTutorialId)); });
  RegisterSharedUiOnce(assets, std::string(BubbleChatSystem::BubbleChatItemId), &BuildBubble);
  RegisterSprite(assets, "question_mark");
  for (std::string_view icon : {UpdateCatStatHandler::AgeTextItem, UpdateCatStatHandler::HeavenLifeStatItem,
                                UpdateCatStatHandler::HellLifeStatItem}) {
    // The key is copied into a string that the builder owns, as the builder runs after this loop
    // is over.
    const std::string key(icon);
    RegisterSharedUiOnce(assets, key, [key]() -> platform::GameObject& { return SharedPicture(key); });
  }
  if (std::optional<FeatureUnlockDataBlueprint> features = ReadShippedSharedTable<FeatureUnlockDataBlueprint>()) {
    for (const auto& [type, row] : *features) {
      const std::string key = row.AddressableId;
      // Rows without an address have no picture to register. The lambda captures the key by value
      // because the table is gone once this block ends.
      if (!key.empty()) RegisterSharedUiOnce(assets, key, [key]() -> platform::GameObject& { return SharedPicture(key, true); });
    }
  }
  if (std::optional<halvane::HalvaneItemBlueprint> items = ReadShippedSharedTable<halvane::HalvaneItemBlueprint>()) {
    for (const auto& [id, row] : *items) {
      // Only cat skins have a portrait; its key is the avatar prefix followed by the item id.
      if (row.Category == ShopCategoryId::CatSkin) RegisterSprite(assets, std::string(CatPortraitPresenter::AvatarPrefix) + id);
    }
  }
  // One flying icon of each currency, showing the currency's icon.
  if (std::optional<halvane::HalvaneCurrencyBlueprint> currencies =
          ReadShippedSharedTable<halvane::HalvaneCurrencyBlueprint>()) {
    for (const auto& [id, row] : *currencies) {
      // Both strings are copied for the builder, which outlives the table. The icon is looked up
      // only when the builder runs, so its key may be registered later than this call.
      const std::string key = row.FlyingObject;
      const std::string icon = row.IconAddressable;
      if (key.empty()) continue;
      RegisterSharedUiOnce(assets, key, [key, icon]() -> platform::GameObject& { return FlyingIcon(key, icon); });
    }
  }
}

}  // namespace pellucor
