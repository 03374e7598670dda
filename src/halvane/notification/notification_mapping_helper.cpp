/*
 * Looks up a localised text, collects its brace tokens, then substitutes them one after another.
 */
#include "halvane/notification/notification_mapping_helper.h"

#include <vector>

#include "halvane/extension/localization_helper.h"
#include "platform/core/application.h"

namespace halvane {

namespace {
void ReplaceAll(std::string& text, const std::string& token, const std::string& replacement) {
  // An empty token would match at every position.
  if (token.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the token itself
  // cannot loop forever.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
    text.replace(at, token.size(), replacement);
  }
}
}  // namespace

// Accepts the token with or without braces, since every brace is dropped before the lookup.
std::string NotificationMappingHelper::GetReplacement(const std::string& token) const {
  std::string name;
  for (char c : token)
    if (c != '{' && c != '}') name += c;
  auto it = ReplacementCustoms.find(name);
  return it != ReplacementCustoms.end() ? it->second : platform::Application::Instance().ProductName();
}

platform::Task<std::string> NotificationMappingHelper::GetFormatString(std::string input) {
  std::string text = co_await LocalizationHelper::GetLocalizationString(LocalizationTableCollection, input);
  // The matches of Pattern: a "{", as few characters as possible, a "}".
  std::vector<std::string> tokens;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string::npos) break;
    tokens.push_back(text.substr(open, close - open + 1));
    // Continues behind the closing brace: "Hi {a}, {b}" yields "{a}" and "{b}", while "{a{b}" is
    // one token.
    open = close;
  }
  // Works on the already changed text, so a value inserted for "{a}" that contains "{b}" is
  // expanded too if "{b}" is a later token.
  for (const std::string& token : tokens) ReplaceAll(text, token, GetReplacement(token));
  co_return text;
}

}  // namespace halvane
