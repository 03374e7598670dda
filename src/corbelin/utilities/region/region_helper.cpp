/*
 * Turns a language name into a country code over fixed tables, then tests country codes against
 * two membership lists. The name is searched for in ListLang, its index picks the code from
 * ListLangCode, and that code is looked up among the pairs of ListCountryCode. The device variants
 * feed the system language into the same path. Nothing here changes at run time, so calls need no
 * order.
 */
#include "corbelin/utilities/region/region_helper.h"

#include <algorithm>

#include "platform/core/device.h"

namespace corbelin {
namespace {

// Invariant (ASCII) lower-casing: the answer must not depend on the
// device's culture. Other bytes are kept.
std::string ToLowerInvariant(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes of a multi-byte UTF-8 character fall outside A to Z, so an accented name keeps its
    // bytes and can still match the escaped entries of ListLang.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// N is deduced, so lists of different sizes share this one exact, case-sensitive search.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// [SECTION] Tables, as shipped (the odd entries included)

const std::array<std::string_view, 104> RegionHelper::ListCountryCode = {
    "af", "za", "ar", "sa", "be", "by", "bg", "bg", "bs", "ba", "ca", "es", "cs", "cz", "da", "dk",
    "de", "de", "el", "gr", "en", "us", "es", "es", "et", "ee", "eu", "es", "fa", "ir", "fi", "fi",
    "fr", "fr", "gl", "es", "he", "il", "hi", "in", "hr", "hr", "id", "id", "is", "is", "it", "it",
    "ja", "jp", "ka", "ge", "km", "kh", "kn", "in", "ko", "kr", "lo", "la", "lt", "lt", "mi", "nz",
    "ml", "in", "ms", "my", "nl", "nl", "nn", "no", "no", "no", "ph", "ph", "pt", "pt", "ro", "ro",
    "ru", "ru", "sk", "sk", "sl", "si", "so", "so", "sq", "al", "sv", "se", "ta", "in", "th", "th",
    "tr", "tr", "uk", "ua", "vi", "vn", "zh", "cn",
};

// The escaped entries are the UTF-8 bytes of "mäori", "päli" and "volapã¼k" (so stored).
const std::array<std::string_view, 182> RegionHelper::ListLang = {
    "abkhaz", "afar", "afrikaans", "akan", "albanian", "amharic", "arabic", "aragonese", "armenian",
    "assamese", "avaric", "avestan", "aymara", "azerbaijani", "bambara", "bashkir", "basque",
    "belarusian", "bengali", "bihari", "bislama", "bosnian", "breton", "bulgarian", "burmese",
    "catalan; valencian", "chamorro", "chechen", "chichewa;", "chinese", "chuvash", "cornish",
    "corsican", "cree", "serbocroatian", "czech", "danish", "divehi", "dutch", "english",
    "esperanto", "estonian", "ewe", "faroese", "fijian", "finnish", "french", "fula", "galician",
    "georgian", "german", "greek", "guarani", "gujarati", "haitian", "hausa", "hebrew", "herero",
    "hindi", "hiri motu", "hungarian", "interlingua", "indonesian", "interlingue", "irish", "igbo",
    "inupiaq", "ido", "icelandic", "italian", "inuktitut", "japanese", "javanese", "kalaallisut",
    "kannada", "kanuri", "kashmiri", "kazakh", "khmer", "kikuyu", "kinyarwanda", "kirghiz", "komi",
    "kongo", "korean", "kurdish", "kwanyama", "latin", "luxembourgish", "luganda", "limburgish",
    "lingala", "lao", "lithuanian", "luba-katanga", "latvian", "manx", "macedonian", "malagasy",
    "malay", "malayalam", "maltese", "m\xc3\xa4ori", "marathi", "marshallese", "mongolian", "nauru",
    "navajo", "norwegian", "north ndebele", "nepali", "ndonga", "norwegian nynorsk", "norwegian",
    "nuosu", "south ndebele", "occitan", "ojibwe", "church slavic", "oromo", "oriya", "ossetian",
    "panjabi", "p\xc3\xa4li", "persian", "polish", "pashto", "portuguese", "quechua", "romansh",
    "kirundi", "romanian", "russian", "sanskrit", "sardinian", "sindhi", "northern sami", "samoan",
    "sango", "serbian", "scottish gaelic", "shona", "sinhala", "slovak", "slovenian", "somali",
    "southern sotho", "spanish", "sundanese", "swahili", "swati", "swedish", "tamil", "telugu",
    "tajik", "thai", "tigrinya", "tibetan standard", "turkmen", "tagalog", "tswana", "tonga",
    "turkish", "tsonga", "tatar", "twi", "tahitian", "uighur", "ukrainian", "urdu", "uzbek",
    "venda", "vietnamese", "volap\xc3\xa3\xc2\xbck", "walloon", "welsh", "wolof", "western frisian",
    "xhosa", "yiddish", "yoruba", "zhuang, chuang",
};

// Parallel to ListLang: "czech" at index 35 belongs to "cs" at index 35. Insert or remove in both
// tables at the same position. Equal array sizes do not reveal a shift, which would give every
// later language its neighbour's code.
const std::array<std::string_view, 182> RegionHelper::ListLangCode = {
    "ab", "aa", "af", "ak", "sq", "am", "ar", "an", "hy", "as", "av", "ae", "ay", "az", "bm", "ba",
    "eu", "be", "bn", "bh", "bi", "bs", "br", "bg", "my", "ca", "ch", "ce", "ny", "zh", "cv", "kw",
    "co", "cr", "hr", "cs", "da", "dv", "nl", "en", "eo", "et", "ee", "fo", "fj", "fi", "fr", "ff",
    "gl", "ka", "de", "el", "gn", "gu", "ht", "ha", "he", "hz", "hi", "ho", "hu", "ia", "id", "ie",
    "ga", "ig", "ik", "io", "is", "it", "iu", "ja", "jv", "kl", "kn", "kr", "ks", "kk", "km", "ki",
    "rw", "ky", "kv", "kg", "ko", "ku", "kj", "la", "lb", "lg", "li", "ln", "lo", "lt", "lu", "lv",
    "gv", "mk", "mg", "ms", "ml", "mt", "mi", "mr", "mh", "mn", "na", "nv", "nb", "nd", "ne", "ng",
    "nn", "no", "ii", "nr", "oc", "oj", "cu", "om", "or", "os", "pa", "pi", "fa", "pl", "ps", "pt",
    "qu", "rm", "rn", "ro", "ru", "sa", "sc", "sd", "se", "sm", "sg", "sr", "gd", "sn", "si", "sk",
    "sl", "so", "st", "es", "su", "sw", "ss", "sv", "ta", "te", "tg", "th", "ti", "bo", "tk", "tl",
    "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug", "uk", "ur", "uz", "ve", "vi", "vo", "wa", "cy",
    "wo", "fy", "xh", "yi", "yo", "za",
};

// Country codes, not language codes: Greece is "gr" here, while "el" is its language code in
// ListLangCode.
const std::array<std::string_view, 27> RegionHelper::ListEUCountryCode = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv",
    "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se",
};

// The EEA members outside the EU, so no code stands in both lists.
const std::array<std::string_view, 3> RegionHelper::ListEEACountryCode = {"no", "is", "li"};

// [SECTION] Lookups

std::string RegionHelper::GetCountryCodeByLang(std::string_view lang) {
  const std::string lower = ToLowerInvariant(lang);
  // An unmatched name goes on as "en", and the pair table then turns it into "us".
  std::string_view langCode = LANG_CODE_DEFAULT;
  for (std::size_t i = 0; i < ListLang.size(); ++i) {
    // The table entry must contain the name, not the reverse: "croatian" is found inside
    // "serbocroatian" and gives "hr", but a name longer than its entry finds nothing. Table order
    // decides between several hits: "norwegian" stops at the entry coded "nb", which has no
    // country pair, so the result is "us". An empty name matches the first entry, "ab", and also
    // ends at "us".
    if (ListLang[i].find(lower) != std::string_view::npos) {
      langCode = ListLangCode[i];
      break;
    }
  }
  // Steps by two so that only language codes are compared. "sa" is also the country paired with
  // "ar"; a step of one would match it there for Sanskrit and return the next entry, "be".
  for (std::size_t i = 0; i + 1 < ListCountryCode.size(); i += 2) {
    if (ListCountryCode[i] == langCode) return std::string(ListCountryCode[i + 1]);
  }
  // Reached when the language is known but has no pair, as with "pl".
  return std::string(COUNTRY_CODE_DEFAULT);
}

std::string RegionHelper::GetCountryCodeByDeviceLang() {
  return GetCountryCodeByLang(platform::Device::SystemLanguage());
}

// Expects the lower-case form the tables use; "no" is found in the second list, "us" in neither.
bool RegionHelper::IsEUAndEEACountry(std::string_view countryCode) {
  return Contains(ListEUCountryCode, countryCode) || Contains(ListEEACountryCode, countryCode);
}

// If the device reports "Czech", the path is "cs", then "cz", then true. A language that falls
// back to "us" gives false, so false can also mean that the country was not recognised.
bool RegionHelper::IsEUAndEEACountry() { return IsEUAndEEACountry(GetCountryCodeByDeviceLang()); }

}  // namespace corbelin
