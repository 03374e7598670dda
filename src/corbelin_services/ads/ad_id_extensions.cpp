/*
 * Trims by index: for " ab " first is 1 and last is 2, so substr takes 2 characters; white space
 * inside the id stays.
 */
#include "corbelin_services/ads/ad_id_extensions.h"

#include <string_view>

namespace corbelin {

std::string PlatformId(const AdId& id) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::string& text = id.AndroidId();
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace corbelin
