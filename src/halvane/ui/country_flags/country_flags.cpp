/*
 * Maps country codes to flag sprites, using each sprite's name as its code. InitialResources
 * builds the lookup table, the code list and the default flag from the sprite list; the getters
 * then read these and fall back to the default for an empty or unknown code. Demo finds a
 * catalogue in the current scene and puts its flags on an image.
 */
#include "halvane/ui/country_flags/country_flags.h"

#include <stdexcept>

#include "corbelin/utilities/region/region_helper.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

const std::vector<std::string> CountryFlags::ListPreferCountry = {"us", "kr", "vn", "jp", "in", "sa",
                                                                  "es", "pt", "tr", "pl", "th", "ru"};

void CountryFlags::Awake() { InitialResources(); }

// Runs its work once: a filled code list makes later calls return at once.
void CountryFlags::InitialResources() {
  // A catalogue not filled yet (made in code) is filled by a later call.
  if (!listCountryCode.empty() || listFlagSpite.empty()) return;
  for (const SpritePtr& sprite : listFlagSpite) {
    // Empty slots are skipped, so the code list and the table hold the same codes.
    if (!sprite) continue;
    if (!dictFlags.emplace(sprite->Name(), sprite).second)
      throw std::invalid_argument("CountryFlags: two flags for the country code \"" + sprite->Name() + "\"");
    listCountryCode.push_back(sprite->Name());
  }
  // The default is required because GetFlag returns it whenever a code has no flag.
  const auto us = dictFlags.find(std::string(corbelin::RegionHelper::COUNTRY_CODE_DEFAULT));
  if (us == dictFlags.end()) throw std::invalid_argument("CountryFlags: the catalogue has no flag for \"us\"");
  spFlagDefault = us->second;
}

CountryFlags::SpritePtr CountryFlags::GetFlag(const std::string& countryCode) const {
  if (countryCode.empty()) return spFlagDefault;
  const auto it = dictFlags.find(countryCode);
  return it != dictFlags.end() ? it->second : spFlagDefault;
}

std::string CountryFlags::RandomCountryCode() const {
  if (listCountryCode.empty()) return std::string(corbelin::RegionHelper::COUNTRY_CODE_DEFAULT);
  // The upper bound must be exclusive for the index to stay in range: 200 codes give 0 to 199.
  const int index = platform::Random::Global().IntRange(0, static_cast<int>(listCountryCode.size()));
  return listCountryCode[static_cast<std::size_t>(index)];
}

CountryFlags::SpritePtr CountryFlags::GetRandomFlag() const { return GetFlag(RandomCountryCode()); }

CountryFlags::SpritePtr CountryFlags::GetRandomFlag(std::string& countryCode) const {
  platform::Random& random = platform::Random::Global();
  // Two draws: the first picks the pool, the second a code in it. RATE_PREFER_COUNTRY acts as a
  // percentage; a rate of 70 would send draws 0 to 69 to the preferred list. The other branch
  // draws from the whole catalogue, so preferred codes can come up there too.
  if (random.IntRange(0, 100) < RATE_PREFER_COUNTRY) {
    countryCode = ListPreferCountry[static_cast<std::size_t>(random.IntRange(0, static_cast<int>(ListPreferCountry.size())))];
  } else {
    countryCode = RandomCountryCode();
  }
  return GetFlag(countryCode);
}

CountryFlags::SpritePtr CountryFlags::GetLocalDeviceFlagByDeviceLang() const {
  return GetFlag(corbelin::RegionHelper::GetCountryCodeByDeviceLang());
}

void CountryFlags::ApplyFlagToImage(platform::Image& image, const SpritePtr& flag) {
  image.SetSprite(flag);
  auto* rect = dynamic_cast<platform::RectTransform*>(&image.GetTransform());
  if (!rect) return;
  const float width = rect->GetRect().width;
  rect->SetSizeWithCurrentAnchors(platform::RectAxis::Horizontal, width);
  // Height follows from width at 4:3, so a 200 wide image becomes 150 high.
  rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, width * 0.75F);
}

// [SECTION] Demo

CountryFlags* Demo::Catalogue() const {
  platform::SceneManager* scenes = platform::SceneManager::Current();
  return scenes ? scenes->FindFirstObjectOfType<CountryFlags>() : nullptr;
}

void Demo::Start() {
  platform::Image* image = GetComponent<platform::Image>();
  CountryFlags* flags = Catalogue();
  // Without an image or a catalogue nothing happens. The sprite is set directly, so the image
  // keeps its size, unlike with ApplyFlagToImage.
  if (image && flags) image->SetSprite(flags->GetLocalDeviceFlagByDeviceLang());
}

void Demo::_Next() {
  platform::Image* image = GetComponent<platform::Image>();
  CountryFlags* flags = Catalogue();
  if (image && flags) image->SetSprite(flags->GetRandomFlag());
}

}  // namespace halvane
