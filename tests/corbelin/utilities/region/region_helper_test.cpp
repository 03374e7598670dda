/*
 * Checks how RegionHelper turns a language name into a country code and decides EU and EEA
 * membership. A name is lower-cased and looked up in ListLang, the entry at the same index in
 * ListLangCode gives the language code, and ListCountryCode pairs that code with a country.
 * Without a match or a pair the result is "us". Because the first match wins, the order of the
 * table entries matters, so the last test fixes selected places.
 */
#include "corbelin/utilities/region/region_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/device.h"

namespace corbelin {
namespace {

class RegionHelperTest : public ::testing::Test {
 protected:
  // The tests change the system language, which is kept in static device state and would carry
  // over into later tests.
  void TearDown() override { platform::Device::Reset(); }
};

TEST_F(RegionHelperTest, CountryOfEachDeviceLanguage) {
  struct Case {
    const char* deviceLanguage;
    const char* country;
  };
  // A name matches an entry that contains it, so "Catalan" finds "catalan; valencian", whose code
  // "ca" leads to "es". "Chinese" leads by way of "zh" to "cn", while "ChineseSimplified" is
  // longer than that entry and matches nothing.
  const Case cases[] = {
      {"English", "us"},
      {"Chinese", "cn"},
      {"ChineseSimplified", "us"},  // no entry contains the name: "en"
      {"ChineseTraditional", "us"},
      {"Unknown", "us"},
      {"SerboCroatian", "hr"},
      {"Catalan", "es"},
      {"Basque", "es"},
      {"Norwegian", "us"},  // the first "norwegian" entry is "nb", which has no pair
      {"Hungarian", "us"},
      {"Latvian", "us"},
      {"Polish", "us"},
      {"Faroese", "us"},
      {"Hindi", "in"},
      {"Ukrainian", "ua"},
      {"Slovenian", "si"},
      {"Swedish", "se"},
      {"German", "de"},
      {"Japanese", "jp"},
      {"", "us"},       // selects "abkhaz" ("ab"), which has no pair
      {"nynorsk", "no"},  // a part of an entry selects it
      {"ENGLISH", "us"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegionHelper::GetCountryCodeByLang(c.deviceLanguage), c.country) << c.deviceLanguage;
    // The same name is set as the device language, so both ways of asking must agree.
    platform::Device::SetSystemLanguage(c.deviceLanguage);
    EXPECT_EQ(RegionHelper::GetCountryCodeByDeviceLang(), c.country) << c.deviceLanguage;
  }
}

TEST_F(RegionHelperTest, LowerCasingIsTheSameOnEveryDevice) {
  // Only ASCII letters are folded: "I" never becomes a dotless i.
  EXPECT_EQ(RegionHelper::GetCountryCodeByLang("ICELANDIC"), "is");
  EXPECT_EQ(RegionHelper::GetCountryCodeByLang("Indonesian"), "id");
  // The two bytes are the UTF-8 form of one letter outside ASCII. Only the "M" is folded, after
  // which the name equals the table entry for "mi", which is paired with "nz".
  EXPECT_EQ(RegionHelper::GetCountryCodeByLang("M\xc3\xa4ori"), "nz") << "other bytes are kept as they are";
}

TEST_F(RegionHelperTest, EuAndEeaMembership) {
  struct Case {
    const char* code;
    bool member;
  };
  // Codes must match whole and in lower case, so "CZ" and "d" are no members although "cz" and
  // "de" are. "no", "is" and "li" belong to the EEA but not the EU.
  const Case cases[] = {
      {"cz", true}, {"CZ", false}, {"de", true}, {"se", true}, {"no", true}, {"is", true},
      {"li", true}, {"gb", false}, {"ch", false}, {"us", false}, {"", false},  {"d", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RegionHelper::IsEUAndEEACountry(c.code), c.member) << c.code;

  platform::Device::SetSystemLanguage("Polish");
  // Without an argument the country comes from the device language. "Polish" resolves to "us" in
  // the table above, so the answer is false.
  EXPECT_FALSE(RegionHelper::IsEUAndEEACountry());
  platform::Device::SetSystemLanguage("German");
  EXPECT_TRUE(RegionHelper::IsEUAndEEACountry());
  platform::Device::Reset();
  EXPECT_FALSE(RegionHelper::IsEUAndEEACountry()) << "English gives us";
}

TEST_F(RegionHelperTest, TablesHoldTheShippedEntries) {
  const std::set<std::string_view> eu(RegionHelper::ListEUCountryCode.begin(), RegionHelper::ListEUCountryCode.end());
  EXPECT_EQ(eu.size(), 27u) << "no duplicates";
  EXPECT_EQ(RegionHelper::ListEUCountryCode.front(), "at");
  EXPECT_EQ(RegionHelper::ListEUCountryCode.back(), "se");

  // Pairs are language then country.
  EXPECT_EQ(RegionHelper::ListCountryCode[0], "af");
  EXPECT_EQ(RegionHelper::ListCountryCode[1], "za");
  // Even indexes hold languages and odd ones their countries, so 102 and 103 form one pair.
  // Inserting a single string would shift all the pairs after it.
  EXPECT_EQ(RegionHelper::ListCountryCode[102], "zh");
  EXPECT_EQ(RegionHelper::ListCountryCode[103], "cn");

  // The odd entries, at their places.
  std::vector<std::size_t> norwegian;
  for (std::size_t i = 0; i < RegionHelper::ListLang.size(); ++i) {
    if (RegionHelper::ListLang[i] == "norwegian") norwegian.push_back(i);
  }
  ASSERT_EQ(norwegian.size(), 2u);
  // The lookup stops at the first "norwegian", so this order is what makes the name resolve to
  // "nb" rather than "no".
  EXPECT_EQ(RegionHelper::ListLangCode[norwegian[0]], "nb");
  EXPECT_EQ(RegionHelper::ListLangCode[norwegian[1]], "no");
  // Finds an entry by its exact name, unlike the helper's partial match, and reads the code at the
  // same index. It relies on both tables staying parallel; "missing" marks an absent name.
  const auto at = [](std::string_view name) {
    const auto it = std::find(RegionHelper::ListLang.begin(), RegionHelper::ListLang.end(), name);
    return it == RegionHelper::ListLang.end() ? std::string_view("missing")
                                               : RegionHelper::ListLangCode[static_cast<std::size_t>(
                                                     it - RegionHelper::ListLang.begin())];
  };
  EXPECT_EQ(at("serbocroatian"), "hr");
  // The whole entry is compared, punctuation included. Tidying such an entry would change which
  // partial names select it.
  EXPECT_EQ(at("catalan; valencian"), "ca");
  EXPECT_EQ(at("chichewa;"), "ny");
  EXPECT_EQ(at("zhuang, chuang"), "za");
  EXPECT_EQ(at("m\xc3\xa4ori"), "mi");
  EXPECT_EQ(at("p\xc3\xa4li"), "pi");
  // Compared byte for byte as the table stores it.
  EXPECT_EQ(at("volap\xc3\xa3\xc2\xbck"), "vo");
  EXPECT_EQ(RegionHelper::ListLang.front(), "abkhaz");
  EXPECT_EQ(RegionHelper::ListLangCode.back(), "za");
}

}  // namespace
}  // namespace corbelin
