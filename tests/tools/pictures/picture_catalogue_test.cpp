/*
 * Checks that the picture catalogue, the shipped data and the shipped PNG files agree. Picture
 * names are gathered from the CSV tables and the cut-scene JSON under one resources root, and each
 * must be among PictureKeys(); every key is then drawn again and compared with its file. The names
 * go into sets, so one that many rows share is looked up once per column or scene. The table
 * helpers record a failure and return an empty result when a header or column is missing, and the
 * tests that use names also reject empty input, so that none passes by having nothing to check.
 */
#include "picture_catalogue.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/csv/csv_reader.h"

namespace pictures {
namespace {

// The environment variable wins over the path compiled in, so one binary can run against another
// resources folder.
std::filesystem::path ResourcesRoot() {
  const char* root = std::getenv("ZEPHLY_RESOURCES");
  return root ? std::filesystem::path(root) : std::filesystem::path(ZEPHLY_RESOURCES_DIR);
}

// The non-empty cells of `column` in the shipped table `path`.
std::set<std::string> ColumnValues(const std::string& path, const std::string& column) {
  // Binary mode hands the reader the bytes exactly as shipped, line ends included. A file that
  // cannot be opened leaves `text` empty.
  std::ifstream in(ResourcesRoot() / path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  corbelin::blueprint::CsvReader reader(text, path);
  std::set<std::string> values;
  if (!reader.ReadHeader()) {
    ADD_FAILURE() << path << " has no header";
    return values;
  }
  const int index = reader.Header().IndexOf(column);
  // This has to come before the cast below: a negative index turned into std::size_t would become
  // a huge one.
  if (index < 0) {
    ADD_FAILURE() << path << " has no column " << column;
    return values;
  }
  while (reader.Read()) {
    const std::string_view cell = reader.Row().Cell(static_cast<std::size_t>(index));
    // The cell is only a view, so its characters are copied into the set, which outlives the
    // reader and `text`.
    if (!cell.empty()) values.emplace(cell);
  }
  return values;
}

// The rows of the shipped table `path`, each by its column names.
std::vector<std::map<std::string, std::string>> Rows(const std::string& path) {
  std::ifstream in(ResourcesRoot() / path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  corbelin::blueprint::CsvReader reader(text, path);
  std::vector<std::map<std::string, std::string>> rows;
  if (!reader.ReadHeader()) {
    ADD_FAILURE() << path << " has no header";
    return rows;
  }
  const std::vector<std::string> names = reader.Header().Names();
  while (reader.Read()) {
    // The reference stays valid because nothing is added to `rows` until this row is filled.
    // Should two columns share a name, the later cell wins.
    std::map<std::string, std::string>& row = rows.emplace_back();
    for (std::size_t i = 0; i < names.size(); ++i) row[names[i]] = std::string(reader.Row().Cell(i));
  }
  return rows;
}

TEST(PictureCatalogueTest, EveryPictureTheShippedTablesNameIsDrawn) {
  const std::pair<const char*, const char*> columns[] = {
      {"BlueprintData/HalvaneItem.csv", "ImageAddress"},
      {"BlueprintData/HalvaneCategoryItem.csv", "Icon"},
      {"BlueprintData/HalvaneCurrency.csv", "IconAddressable"},
      {"BlueprintData/FtcLevelData.csv", "FoodTex"},
      {"BlueprintData/DIY/DIYIngredientItem.csv", "ImageAddressable"},
      {"BlueprintData/UpgradeDecorationCategory.csv", "Icon"},
      {"BlueprintData/DailyRewardCustomViewData.csv", "CustomSprite"},
      {"BlueprintData/FeatureUnlockData.csv", "AddressableId"},
  };
  const std::vector<std::string> keys = PictureKeys();
  const std::set<std::string> drawn(keys.begin(), keys.end());
  for (const auto& [table, column] : columns) {
    const std::set<std::string> named = ColumnValues(table, column);
    // A column of empty cells would otherwise pass, as the loop below would not run.
    EXPECT_FALSE(named.empty()) << table << " " << column;
    for (const std::string& key : named) {
      EXPECT_TRUE(drawn.contains(key)) << table << " names the picture '" << key << "' in " << column
                                       << ", which the picture catalogue does not draw";
    }
  }
}

// The skin shop's unlock popup shows "portrait_" + the skin's id, the
// decoration suggestion "Portrait_" + the decoration's picture, the upgrade
// screen "border_" + the decoration category around each category's card.
TEST(PictureCatalogueTest, EveryPortraitOfASkinOrADecorationAndEveryCategoryBorderIsDrawn) {
  const std::set<std::string> decorationCategories = ColumnValues("BlueprintData/UpgradeDecorationCategory.csv", "Id");
  ASSERT_FALSE(decorationCategories.empty());
  const std::vector<std::string> keys = PictureKeys();
  const std::set<std::string> drawn(keys.begin(), keys.end());
  for (const std::string& category : decorationCategories) {
    EXPECT_TRUE(drawn.contains("border_" + category)) << "no border for the decoration category " << category;
  }
  int portraits = 0;
  for (const auto& row : Rows("BlueprintData/HalvaneItem.csv")) {
    std::string portrait;
    if (row.at("Category") == "Cat Skin") portrait = "portrait_" + row.at("Id");
    // Keys are compared exactly, so the case of the prefix matters, and so does the column: a skin
    // uses its Id after "portrait_", a decoration its ImageAddress after "Portrait_". Items of
    // other categories leave `portrait` empty and are skipped.
    if (decorationCategories.contains(row.at("Category"))) portrait = "Portrait_" + row.at("ImageAddress");
    if (portrait.empty()) continue;
    ++portraits;
    EXPECT_TRUE(drawn.contains(portrait)) << "the item " << row.at("Id") << " has no picture '" << portrait << "'";
  }
  // If the category names in the table changed, no row would match and the loop would check
  // nothing; this catches it.
  EXPECT_GT(portraits, 0);
}

// The cut-scene files name the pictures of their places and of their people.
TEST(PictureCatalogueTest, EveryPictureTheCutScenesNameIsDrawn) {
  const std::vector<std::string> keys = PictureKeys();
  const std::set<std::string> drawn(keys.begin(), keys.end());
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ResourcesRoot() / "CutScenes")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    std::ifstream in(entry.path());
    // Malformed JSON throws here, which fails the test.
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::set<std::string> named;
    if (scene.contains("backdrop")) named.insert(scene.at("backdrop").get<std::string>());
    if (scene.contains("backdrops")) {
      // Only the values name pictures; `group` is just the key they are filed under.
      for (const auto& [group, backdrop] : scene.at("backdrops").items()) named.insert(backdrop.get<std::string>());
    }
    // The list of characters is required, since at() throws without it, while backdrops, sprites
    // and families are optional.
    for (const auto& character : scene.at("characters")) {
      if (character.contains("sprite")) named.insert(character.at("sprite").get<std::string>());
      if (!character.contains("family")) continue;
      for (const auto& version : character.at("family")) named.insert(version.get<std::string>());
    }
    EXPECT_FALSE(named.empty()) << entry.path();
    for (const std::string& key : named) {
      EXPECT_TRUE(drawn.contains(key)) << entry.path().filename() << " names the picture '" << key
                                       << "', which the picture catalogue does not draw";
    }
  }
  EXPECT_GT(files, 30);
}

// Run tools/pictures/zephly_pictures after changing a picture: the files
// must be what the catalogue draws now.
TEST(PictureCatalogueTest, TheShippedFilesAreTheCataloguesPictures) {
  const std::filesystem::path folder = ResourcesRoot() / "Pictures";
  const std::vector<std::string> keys = PictureKeys();
  for (const std::string& key : keys) {
    const std::filesystem::path file = folder / (key + ".png");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << file << " is missing or unreadable: " << IMG_GetError();
    // Converting to one fixed byte order lets the bytes be compared with picture.rgba however the
    // PNG stores its pixels. The result is a surface of its own, so the loaded one can be freed at
    // once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // Dereferencing is fine for keys from PictureKeys(); an unknown key gives an empty result, as
    // the last test checks.
    const Picture picture = *DrawPicture(key);
    ASSERT_EQ(rgba->w, picture.width) << key;
    ASSERT_EQ(rgba->h, picture.height) << key;
    int differing = 0;
    for (int y = 0; y < picture.height; ++y) {
      // SDL may pad its rows, so they are stepped by pitch, whereas picture.rgba is packed at
      // width * 4 bytes a row.
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < picture.width * 4; ++x) {
        const int drawn = picture.rgba[static_cast<std::size_t>(y) * picture.width * 4 + x];
        // A difference of one step is let through: 200 against 201 passes, 200 against 202 counts.
        // The count is of channel bytes, not of pixels.
        if (std::abs(drawn - row[x]) > 1) ++differing;
      }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(differing, 0) << key << ".png is not what the catalogue draws";
  }
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.insert(entry.path().stem().string());
  // Comparing whole sets also finds files left over from pictures no longer drawn. stem() drops
  // only the last extension, so "level_01.icon.png" gives the key "level_01.icon".
  EXPECT_EQ(files, std::set<std::string>(keys.begin(), keys.end()));
}

TEST(PictureCatalogueTest, EachSkinIsACatOfItsOwnColour) {
  std::set<std::uint32_t> furs;
  const char* skins[] = {"skin_default", "skin_tabby", "skin_black", "skin_calico", "skin_snow", "skin_siamese"};
  for (const char* skin : skins) {
    const Picture cat = *DrawPicture(skin);
    // The head beside the eyes and marks: the fur colour.
    const std::size_t at = (static_cast<std::size_t>(70) * cat.width + 150) * 4;
    // `at` is the byte offset of the pixel at x 150, y 70; in a picture 256 wide that is (70 * 256
    // + 150) * 4 = 72280. Full alpha shows that the sample lies on the cat and not on its clear
    // surroundings.
    EXPECT_EQ(cat.rgba[at + 3], 255) << skin;
    // The three bytes are packed into one number, 0xRRGGBB, so two skins with the same fur
    // collapse into one entry and the size check below fails.
    furs.insert(static_cast<std::uint32_t>(cat.rgba[at] << 16 | cat.rgba[at + 1] << 8 | cat.rgba[at + 2]));
    // Around the cat the picture is clear.
    EXPECT_EQ(cat.rgba[3], 0) << skin;
  }
  EXPECT_EQ(furs.size(), std::size(skins));
  EXPECT_FALSE(DrawPicture("no_such_picture"));
}

}  // namespace
}  // namespace pictures
