#pragma once
// The flags of many countries, keyed by two-letter lower-case country code
// (each sprite is named by its code), with random picks for simulated
// players and the flag of the device's own country. Every code without a
// sprite gets the "us" flag, which the catalogue must hold.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace halvane {

class CountryFlags : public platform::Cloneable<CountryFlags, platform::Behaviour> {
 public:
  using SpritePtr = std::shared_ptr<const platform::Sprite>;

  // Percent of weighted picks drawn from ListPreferCountry.
  static constexpr int RATE_PREFER_COUNTRY = 85;
  static const std::vector<std::string> ListPreferCountry;

  CountryFlags() = default;
  CountryFlags(const CountryFlags&) = default;

  // Set on the asset.
  std::vector<SpritePtr> listFlagSpite;
  // Filled from the sprites.
  std::vector<std::string> listCountryCode;
  SpritePtr spFlagDefault;
  std::map<std::string, SpritePtr> dictFlags;

  // Fills the codes, the map and the default flag from the sprites, once
  // (nothing while there are no sprites). Throws std::invalid_argument for
  // two sprites of one code or a catalogue without "us".
  void InitialResources();

  SpritePtr GetFlag(const std::string& countryCode) const;
  // A code drawn uniformly from every code of the catalogue.
  std::string RandomCountryCode() const;
  SpritePtr GetRandomFlag() const;
  // RATE_PREFER_COUNTRY percent of the picks come from the preferred codes,
  // the others from every code; the picked code is written to countryCode.
  SpritePtr GetRandomFlag(std::string& countryCode) const;
  SpritePtr GetLocalDeviceFlagByDeviceLang() const;

  // Shows the flag on the image at its current width by three quarters of it.
  static void ApplyFlagToImage(platform::Image& image, const SpritePtr& flag);

 protected:
  void Awake() override;
};

// A demonstration on an image: the device's flag of the first catalogue in
// the scene when it starts, a random flag on each _Next.
class Demo : public platform::Cloneable<Demo, platform::Behaviour> {
 public:
  Demo() = default;
  Demo(const Demo&) = default;

  void _Next();

 protected:
  void Start() override;

 private:
  CountryFlags* Catalogue() const;
};

}  // namespace halvane
