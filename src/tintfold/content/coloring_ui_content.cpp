/*
 * Builds the coloring module's screens, popups and list cells in code and registers them under the
 * keys they are loaded by. A few small helpers make the buttons, texts, toggles and grids; each
 * screen builder starts from ViewRoot, adds its children and stores their addresses in the view's
 * fields, which is how the view reaches its controls. Screens and gallery images are registered as
 * builders and made on demand, while level icons and brush pictures are registered as finished
 * sprites straight away. Cells are built together with the screen whose grid uses them.
 */
#include "tintfold/content/coloring_ui_content.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tintfold/common/strings.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/content/level_file.h"
#include "tintfold/gameplay/painting_region.h"
#include "tintfold/ui/creative/creative_screen_presenter.h"
#include "tintfold/ui/gallery/gallery_image_view.h"
#include "tintfold/ui/gallery/gallery_adapter.h"
#include "tintfold/ui/level_complete/level_complete_screen.h"
#include "tintfold/ui/page/mirravel_page_screen_view.h"
#include "tintfold/ui/shop/shop_adapter.h"

namespace tintfold::content {
namespace {

// [SECTION] Building blocks

platform::GameObject& UiChild(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                              glm::vec2 size) {
  // Creating the object with a RectTransform is what makes the static_cast on the next line valid;
  // a plain template must not be cast this way.
  platform::GameObject& object = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

// Image and button share one object, and the text is a child of the same size, centred on it. The
// button component is returned so the caller can store its address in a view.
platform::Button& MakeButton(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                             const std::string& label, glm::vec2 size = {240.0F, 100.0F}) {
  platform::GameObject& object = UiChild(parent, name, position, size);
  object.AddComponent<platform::Image>().SetColor({0.96F, 0.82F, 0.45F, 1.0F});
  auto& button = object.AddComponent<platform::Button>();
  // With an empty label no text child is made, so code that looks for "Label" must allow for its
  // absence.
  if (!label.empty()) {
    UiChild(object, "Label", {0.0F, 0.0F}, size).AddComponent<platform::Text>().SetText(label);
  }
  return button;
}

// The name is for the object and the text is what it shows at first; an empty text suits labels
// that the view fills in later.
platform::Text& MakeText(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                         const std::string& text, glm::vec2 size = {800.0F, 90.0F}) {
  auto& label = UiChild(parent, name, position, size).AddComponent<platform::Text>();
  label.SetText(text);
  return label;
}

// Built like a button, but at a fixed 500 by 100 with a grey background, and the label is always
// made.
platform::Toggle& MakeToggle(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                             const std::string& label) {
  platform::GameObject& object = UiChild(parent, name, position, {500.0F, 100.0F});
  object.AddComponent<platform::Image>().SetColor({0.85F, 0.85F, 0.85F, 1.0F});
  UiChild(object, "Label", {0.0F, 0.0F}, {500.0F, 100.0F}).AddComponent<platform::Text>().SetText(label);
  return object.AddComponent<platform::Toggle>();
}

// A full-screen view root with its group and transition; a popup has a
// centred box as `panel`.
template <class TView>
TView& ViewRoot(const std::string& key, platform::GameObject*& panel, glm::vec2 panelSize = {0.0F, 0.0F}) {
  // The key doubles as the template's name, so each caller passes the same string under which its
  // builder is registered.
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  static_cast<platform::RectTransform&>(root.GetTransform()).StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<corbelin::UIScreenTransition>();
  // Only the width decides: the default of zero means a full-screen view, and `panel` then points
  // at the root itself. Either way `panel` is set on return, so callers may pass in a null
  // pointer.
  if (panelSize.x > 0.0F) {
    panel = &UiChild(root, "Box", {0.0F, 0.0F}, panelSize);
    panel->AddComponent<platform::Image>().SetColor({1.0F, 0.98F, 0.92F, 1.0F});
  } else {
    panel = &root;
  }
  // The view comes last, after the group, the transition and any box, so those are already on the
  // object when it is added.
  return root.AddComponent<TView>();
}

// Each call makes a new texture and sprite, with the pivot in the middle.
std::shared_ptr<platform::Sprite> FlatSprite(const std::string& name, int width, int height) {
  auto texture = std::make_shared<platform::Texture>(name, width, height);
  // Opaque white (RGBA bytes): a tint gives the colour.
  std::vector<std::uint8_t>& pixels = texture->MutablePixels();
  // Four bytes per pixel, so a 30 by 100 sprite fills 12,000 bytes. Both sides are widened before
  // multiplying, which keeps the product out of int arithmetic.
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF);
  return std::make_shared<platform::Sprite>(name, texture, platform::SpriteRect{0, 0, width, height},
                                            glm::vec2(0.5F, 0.5F), 100.0F);
}

// A grid over a viewport, its content and a scroll rect; the view finds
// them again in its copy when it wakes.
template <class TAdapter>
TAdapter& MakeGrid(platform::GameObject& parent, const platform::GameObject& cell, int perLine) {
  platform::GameObject& object = UiChild(parent, "Grid", {0.0F, -80.0F}, {960.0F, 1400.0F});
  platform::GameObject& content = UiChild(object, "Content", {0.0F, 0.0F}, {0.0F, 0.0F});
  auto& contentRect = static_cast<platform::RectTransform&>(content.GetTransform());
  // Anchored to the viewport's whole top edge with the pivot in the top left corner: the content
  // is as wide as the viewport, and added height extends it downwards without moving the first
  // line.
  contentRect.SetAnchorMin({0.0F, 1.0F});
  contentRect.SetAnchorMax({1.0F, 1.0F});
  contentRect.SetPivot({0.0F, 1.0F});
  object.AddComponent<platform::ScrollRect>();
  auto& adapter = object.AddComponent<TAdapter>();
  adapter.Parameters().SetCellPrefab(&cell);
  // Both callers ask for three cells a line: the 960 wide grid then leaves 320 for each, the same
  // figure as the default item size, and the 300 wide cells fit with a gap.
  adapter.Parameters().SetCellsPerLine(perLine);
  adapter.Parameters().SetDefaultItemSize(320.0F);
  return adapter;
}

// [SECTION] The screens

platform::GameObject& BuildPage() {
  // No box size is given, so `panel` would be the root; the root is taken from the view instead.
  platform::GameObject* panel = nullptr;
  auto& view = ViewRoot<MirravelPageScreenView>("MirravelPageScreenView", panel);
  platform::GameObject& root = view.GetGameObject();
  view.txtLevel = &MakeText(root, "TxtLevel", {0.0F, 860.0F}, "Level");
  // Between the Back and Gallery buttons: the row lays its picture and text out from its left.
  platform::GameObject& requirement = UiChild(root, "Requirement", {0.0F, 760.0F}, {600.0F, 100.0F});
  view.requirementLayoutGroup = &requirement.AddComponent<platform::HorizontalLayoutGroup>();
  // The picture and the description are children of the row, not of the page, so the row's layout
  // group arranges them and their own positions of (0, 0) don't matter.
  auto& icon = UiChild(requirement, "ImgDescription", {0.0F, 0.0F}, {90.0F, 90.0F}).AddComponent<platform::Image>();
  view.imgDescriptionLevel = &icon;
  view.txtDescriptionLevel = &MakeText(requirement, "TxtDescription", {0.0F, 0.0F}, "", {500.0F, 90.0F});
  view.btnTapToStart = &MakeButton(root, "BtnTapToStart", {0.0F, -300.0F}, "Tap to start", {600.0F, 140.0F});
  view.btnSetting = &MakeButton(root, "BtnSetting", {-420.0F, 860.0F}, "Settings", {180.0F, 100.0F});
  view.btnShop = &MakeButton(root, "BtnShop", {420.0F, 860.0F}, "Brushes", {180.0F, 100.0F});
  view.btnGallery = &MakeButton(root, "BtnGallery", {420.0F, 740.0F}, "Gallery", {180.0F, 100.0F});
  // The field is called btnReplay, but the object is named and labelled as undo; look for
  // "BtnUndo" when searching the tree.
  view.btnReplay = &MakeButton(root, "BtnUndo", {-420.0F, -860.0F}, "Undo", {180.0F, 100.0F});
  view.btnBack = &MakeButton(root, "BtnBack", {-420.0F, 740.0F}, "Back", {180.0F, 100.0F});
  view.btnComplete = &MakeButton(root, "BtnComplete", {0.0F, -860.0F}, "Done!", {300.0F, 120.0F});
  // Inactive in the template, so each copy of the page starts without this button until something
  // switches it on.
  view.btnComplete->GetGameObject().SetActive(false);
  view.btnCreative = &MakeButton(root, "BtnCreative", {420.0F, -860.0F}, "Creative", {180.0F, 100.0F});
  // Collected in an array first because the view has three separate fields rather than a list.
  ButtonColor* colors[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -200, 0 and 200; at 150 wide, that leaves 50 between neighbours.
    platform::GameObject& object =
        UiChild(root, "BtnColor" + std::to_string(i + 1), {-200.0F + 200.0F * static_cast<float>(i), -700.0F},
                {150.0F, 150.0F});
    auto& image = object.AddComponent<platform::Image>();
    auto& button = object.AddComponent<platform::Button>();
    auto& color = object.AddComponent<ButtonColor>();
    // ButtonColor gets the image and button of its own object, so each swatch is complete in
    // itself and the view needs just this one component.
    color.Image = &image;
    color.Button = &button;
    colors[i] = &color;
  }
  view.btnColor1 = colors[0];
  view.btnColor2 = colors[1];
  view.btnColor3 = colors[2];
  // Whole objects are listed, not components: the title's own object and the requirement row,
  // which takes its picture and text along.
  view.creativeUIs.emplace_back(&view.txtLevel->GetGameObject());
  view.creativeUIs.emplace_back(&requirement);
  return root;
}

// Everything visible is a child of the box, so the panel moves as one and the root stays free for
// the full-screen group and transition.
platform::GameObject& BuildLevelComplete() {
  platform::GameObject* box = nullptr;
  auto& view = ViewRoot<LevelCompleteScreenView>("LevelCompleteScreenView", box, {900.0F, 900.0F});
  MakeText(*box, "Title", {0.0F, 320.0F}, "Level complete!");
  platform::GameObject& bar = UiChild(*box, "SldProgress", {0.0F, 100.0F}, {700.0F, 60.0F});
  bar.AddComponent<platform::Image>().SetColor({0.8F, 0.8F, 0.8F, 1.0F});
  // The slider sits on the same object as the grey bar image, so the bar's rectangle is the
  // slider's too.
  view.sldProgress = &bar.AddComponent<platform::Slider>();
  platform::GameObject& fireworks = UiChild(*box, "VfxFireworks", {0.0F, 0.0F}, {10.0F, 10.0F});
  auto& emitter = fireworks.AddComponent<platform::ParticleSystem>();
  // The fireworks stay still when the popup appears; they run once, when the view plays them
  // through vfxFireworks.
  emitter.Main().playOnAwake = false;
  emitter.Main().loop = false;
  view.vfxFireworks = &emitter;
  view.btnNextLevel = &MakeButton(*box, "BtnNextLevel", {160.0F, -300.0F}, "Next");
  // Despite the field's name, the player sees this button as "Home".
  view.btnReplayLevel = &MakeButton(*box, "BtnReplayLevel", {-160.0F, -300.0F}, "Home");
  return view.GetGameObject();
}

platform::GameObject& BuildProgress() {
  platform::GameObject* box = nullptr;
  auto& view = ViewRoot<ProgressScreenView>("ProgressScreenView", box, {900.0F, 1000.0F});
  MakeText(*box, "Title", {0.0F, 400.0F}, "A new brush!");
  // The base and progress pictures have the same place and size, so they cover each other exactly;
  // change one rectangle and the other must follow.
  view.baseImage = &UiChild(*box, "BaseImage", {0.0F, 80.0F}, {300.0F, 500.0F}).AddComponent<platform::Image>();
  view.progressImage =
      &UiChild(*box, "ProgressImage", {0.0F, 80.0F}, {300.0F, 500.0F}).AddComponent<platform::Image>();
  view.btnEarn = &MakeButton(*box, "BtnEarn", {0.0F, -300.0F}, "Get it (ad)", {400.0F, 110.0F});
  view.btnClose = &MakeButton(*box, "BtnClose", {0.0F, -430.0F}, "No thanks");
  return view.GetGameObject();
}

platform::GameObject& BuildSettings() {
  platform::GameObject* box = nullptr;
  auto& view = ViewRoot<SettingsPopupView>("SettingsPopupView", box, {800.0F, 800.0F});
  MakeText(*box, "Title", {0.0F, 300.0F}, "Settings");
  // The toggles step down by 120 from 140 to 20 to -100; at 100 high, each leaves 20 before the
  // next. Their starting states aren't set here.
  view.tglMusic = &MakeToggle(*box, "TglMusic", {0.0F, 140.0F}, "Music");
  view.tglSound = &MakeToggle(*box, "TglSound", {0.0F, 20.0F}, "Sound");
  view.tglHaptic = &MakeToggle(*box, "TglHaptic", {0.0F, -100.0F}, "Vibration");
  view.btnClose = &MakeButton(*box, "BtnClose", {0.0F, -300.0F}, "Close");
  return view.GetGameObject();
}

// A cell is no screen: it is made without ViewRoot, has a fixed size instead of stretching, and
// carries no group or transition.
platform::GameObject& BuildGalleryCell() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("GalleryItem");
  static_cast<platform::RectTransform&>(root.GetTransform()).SetSizeDelta({300.0F, 300.0F});
  auto& view = root.AddComponent<GalleryItemView>();
  view.frame = &root.AddComponent<platform::Image>();
  view.btn = &root.AddComponent<platform::Button>();
  // Left empty in the template. Its 260 by 260 matches the root made by BuildGalleryImage, so a
  // picture placed inside fits with a margin of 20 on each side of the cell.
  view.imageHolder = &UiChild(root, "ImageHolder", {0.0F, 0.0F}, {260.0F, 260.0F});
  // The three icons share one corner spot and are all active in the template, so the view has to
  // choose which to show, or their texts overlap. At (110, 110) and 60 wide they end at 140,
  // inside the cell's edge at 150.
  view.icoDone = &UiChild(root, "IcoDone", {110.0F, 110.0F}, {60.0F, 60.0F});
  view.icoDone->AddComponent<platform::Text>().SetText("Done");
  view.icoLock = &UiChild(root, "IcoLock", {110.0F, 110.0F}, {60.0F, 60.0F});
  view.icoLock->AddComponent<platform::Text>().SetText("Locked");
  view.icoAds = &UiChild(root, "IcoAds", {110.0F, 110.0F}, {60.0F, 60.0F});
  view.icoAds->AddComponent<platform::Text>().SetText("Ad");
  return root;
}

platform::GameObject& BuildGallerySelect() {
  platform::GameObject* panel = nullptr;
  auto& view = ViewRoot<GallerySelectScreenView>("GallerySelectScreenView", panel);
  platform::GameObject& root = view.GetGameObject();
  // The background goes on the root itself, so it fills the screen behind the title and the grid.
  root.AddComponent<platform::Image>().SetColor({1.0F, 0.98F, 0.92F, 1.0F});
  MakeText(root, "Title", {0.0F, 860.0F}, "Gallery");
  // The cell template lives in the template store beside the view's.
  view.galleryAdapter = &MakeGrid<GalleryAdapter>(root, BuildGalleryCell(), 3);
  view.btnBack = &MakeButton(root, "BtnBack", {-400.0F, 860.0F}, "Back", {180.0F, 100.0F});
  return root;
}

// Unlike the selection screen, this one gets no background image, so it covers nothing behind it
// but its Back button's area.
platform::GameObject& BuildGalleryScreen() {
  platform::GameObject* panel = nullptr;
  auto& view = ViewRoot<GalleryScreenView>("GalleryScreenView", panel);
  view.btnBack = &MakeButton(view.GetGameObject(), "BtnBack", {-400.0F, 860.0F}, "Back", {180.0F, 100.0F});
  return view.GetGameObject();
}

platform::GameObject& BuildGalleryComplete() {
  platform::GameObject* box = nullptr;
  auto& view = ViewRoot<GalleryCompleteScreenView>("GalleryCompleteScreenView", box, {900.0F, 700.0F});
  MakeText(*box, "Title", {0.0F, 220.0F}, "Picture complete!");
  view.btnNextLevel = &MakeButton(*box, "BtnNextLevel", {0.0F, -200.0F}, "Next");
  return view.GetGameObject();
}

// The view's parts are children in a fixed order: progress frame, item picture, disabled mask with
// its text, then the info strip. Keep that order in mind when adding one, since they overlap.
platform::GameObject& BuildShopCell() {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("ShopItem");
  static_cast<platform::RectTransform&>(root.GetTransform()).SetSizeDelta({300.0F, 300.0F});
  auto& view = root.AddComponent<ShopItemView>();
  view.frame = &root.AddComponent<platform::Image>();
  view.button = &root.AddComponent<platform::Button>();
  view.frameProgress = &UiChild(root, "FrameProgress", {0.0F, 0.0F}, {300.0F, 300.0F}).AddComponent<platform::Image>();
  view.imageItem = &UiChild(root, "ImageItem", {0.0F, 30.0F}, {200.0F, 200.0F}).AddComponent<platform::Image>();
  // As large as the cell itself, so it covers the item picture and the progress frame together.
  view.maskDisabled = &UiChild(root, "MaskDisabled", {0.0F, 0.0F}, {300.0F, 300.0F}).AddComponent<platform::Image>();
  view.textDisabled = &MakeText(root, "TextDisabled", {0.0F, 0.0F}, "", {280.0F, 60.0F});
  // The info text and both icons hang under this strip, so hiding it hides the price line as a
  // whole, and their positions count from its centre.
  view.infoGroup = &UiChild(root, "InfoGroup", {0.0F, -110.0F}, {280.0F, 70.0F});
  view.textInfo = &MakeText(*view.infoGroup, "TextInfo", {20.0F, 0.0F}, "", {200.0F, 60.0F});
  view.imageCoin = &UiChild(*view.infoGroup, "ImageCoin", {-100.0F, 0.0F}, {50.0F, 50.0F});
  view.imageCoin->AddComponent<platform::Text>().SetText("Coins");
  // Same spot as the coin icon: the two are alternatives, and the view must leave at most one of
  // them active.
  view.imageAds = &UiChild(*view.infoGroup, "ImageAds", {-100.0F, 0.0F}, {50.0F, 50.0F});
  view.imageAds->AddComponent<platform::Text>().SetText("Ad");
  return root;
}

platform::GameObject& BuildShop() {
  platform::GameObject* panel = nullptr;
  auto& view = ViewRoot<ShopScreenView>("ShopScreenView", panel);
  platform::GameObject& root = view.GetGameObject();
  root.AddComponent<platform::Image>().SetColor({1.0F, 0.98F, 0.92F, 1.0F});
  MakeText(root, "Title", {0.0F, 860.0F}, "Brushes");
  // The cell template is built here, each time the shop template is, and handed to the grid by
  // address.
  view.shopAdapter = &MakeGrid<ShopAdapter>(root, BuildShopCell(), 3);
  view.btnBack = &MakeButton(root, "BtnBack", {-400.0F, 860.0F}, "Back", {180.0F, 100.0F});
  platform::GameObject& coins = UiChild(root, "CurrencyView", {380.0F, 860.0F}, {200.0F, 90.0F});
  auto& counter = coins.AddComponent<halvane::HalvaneCurrencyView>();
  // Shows "0" until the counter writes the real amount. The view holds the counter, not this text,
  // so updates go through the counter.
  counter.currencyValueText = &MakeText(coins, "Value", {0.0F, 0.0F}, "0", {200.0F, 90.0F});
  view.currencyView = &counter;
  return root;
}

// The one popup here without a title text; its controls start near the top of the box.
platform::GameObject& BuildCreative() {
  platform::GameObject* box = nullptr;
  auto& view = ViewRoot<CreativePopupView>("CreativePopupView", box, {800.0F, 600.0F});
  view.btnPrev = &MakeButton(*box, "BtnPrev", {-200.0F, 100.0F}, "Previous");
  view.btnNext = &MakeButton(*box, "BtnNext", {200.0F, 100.0F}, "Next");
  view.tglUI = &MakeToggle(*box, "TglUI", {0.0F, -60.0F}, "Page texts");
  view.btnClose = &MakeButton(*box, "BtnClose", {0.0F, -220.0F}, "Close");
  return view.GetGameObject();
}

// The UI copy of a picture: one image per part, its shape and colour.
platform::GameObject& BuildGalleryImage(const GalleryDescription& gallery) {
  platform::GameObject& root =
      platform::GameObject::CreateTemplate<platform::RectTransform>(Strings::ToGalleryImageAddress(gallery.id));
  static_cast<platform::RectTransform&>(root.GetTransform()).SetSizeDelta({260.0F, 260.0F});
  auto& view = root.AddComponent<GalleryImageView>();
  platform::GameObject& container = UiChild(root, "PaintingRegions", {0.0F, 0.0F}, {260.0F, 260.0F});
  // The parts hang under this container rather than the root, the same arrangement that
  // BuildGallery uses for the full picture.
  view.PaintingRegionsContainer = &container;
  for (const GalleryPartDescription& part : gallery.parts) {
    // Cut from the same outlines as in BuildGallery, so both show the same shapes. Below, a centre
    // at (3, -2) lands at (60, -40), and a sprite 250 by 100 pixels becomes 50 by 20. An outline
    // that yields no sprite still gets an image, one unit square.
    CutShape shape = CutOutline(part.name, Outline2D(part.outline), {});
    // Picture units at 20 UI units each, around the picture's centre.
    platform::GameObject& image = UiChild(container, part.name, shape.center * 20.0F,
                                          shape.sprite ? glm::vec2(shape.sprite->Rect().width,
                                                                   shape.sprite->Rect().height) *
                                                             0.2F
                                                       : glm::vec2(1.0F));
    auto& graphic = image.AddComponent<platform::Image>();
    graphic.SetSprite(shape.sprite);
    // The colour is applied at once, so this copy looks finished, while BuildGallery leaves the
    // colour in the part's data.
    graphic.SetColor(part.color);
  }
  return root;
}

template <class Build>
void RegisterColoringUiOnce(platform::AssetSystem& assets, const std::string& key, Build build) {
  // Known keys are left alone, so content registered earlier wins. Otherwise the builder is stored
  // and nothing is built yet.
  if (assets.IsKnownKey(key)) return;
  assets.RegisterObjectBuilder(key, std::move(build));
}

// The shipped picture of `key`, else a flat stand-in of that size.
void RegisterSpriteOnce(platform::AssetSystem& assets, const std::string& key, int width, int height) {
  if (assets.IsKnownKey(key)) return;
  if (auto picture = corbelin::view_template::ShippedPicture(key)) {
    // The cast only drops the const so the pointer fits the catalog's type; the sprite isn't
    // copied, so whoever else holds the picture shares it and it must not be changed through the
    // catalog.
    assets.RegisterAsset<platform::Sprite>(key, std::const_pointer_cast<platform::Sprite>(picture));
    return;
  }
  assets.RegisterAsset<platform::Sprite>(key, FlatSprite(key, width, height));
}

}  // namespace

// Each key here has to match the name given to ViewRoot in its builder, as the two are separate
// literals that nothing ties together.
void RegisterColoringUiContent(platform::AssetSystem& assets) {
  RegisterColoringUiOnce(assets, "MirravelPageScreenView", []() -> platform::GameObject& { return BuildPage(); });
  RegisterColoringUiOnce(assets, "LevelCompleteScreenView", []() -> platform::GameObject& { return BuildLevelComplete(); });
  RegisterColoringUiOnce(assets, "ProgressScreenView", []() -> platform::GameObject& { return BuildProgress(); });
  RegisterColoringUiOnce(assets, "SettingsPopupView", []() -> platform::GameObject& { return BuildSettings(); });
  RegisterColoringUiOnce(assets, "GallerySelectScreenView", []() -> platform::GameObject& { return BuildGallerySelect(); });
  RegisterColoringUiOnce(assets, "GalleryScreenView", []() -> platform::GameObject& { return BuildGalleryScreen(); });
  RegisterColoringUiOnce(assets, "GalleryCompleteScreenView", []() -> platform::GameObject& { return BuildGalleryComplete(); });
  RegisterColoringUiOnce(assets, "ShopScreenView", []() -> platform::GameObject& { return BuildShop(); });
  RegisterColoringUiOnce(assets, "CreativePopupView", []() -> platform::GameObject& { return BuildCreative(); });
  for (int id : ShippedGalleryIds()) {
    // The id is captured by copy, and the file is read when the image is loaded, not now; a file
    // that has gone by then makes that one load throw.
    RegisterColoringUiOnce(assets, Strings::ToGalleryImageAddress(id), [id]() -> platform::GameObject& {
      std::optional<GalleryDescription> gallery = LoadGalleryFile(id);
      if (!gallery) throw std::runtime_error("the gallery file of picture " + std::to_string(id) + " is gone");
      return BuildGalleryImage(*gallery);
    });
  }
  // Icons are made during registration, not on demand, so each shipped level costs a picture
  // lookup or a small flat sprite at startup.
  for (const std::string& name : ShippedLevelNames()) RegisterSpriteOnce(assets, Strings::ToIconLevelAddress(name), 8, 8);
  for (const char* image : kShippedBrushImages) {
    // Each brush has two sprites under separate addresses: a tall base of 30 by 100 and a coloured
    // piece of 30 by 30. The sizes matter only when no shipped picture is found.
    RegisterSpriteOnce(assets, Strings::ToBaseBrushAddress(image), 30, 100);
    RegisterSpriteOnce(assets, Strings::ToColoredBrushAddress(image), 30, 30);
  }
}

}  // namespace tintfold::content
