/*
 * Forwards both requests to the platform client and rethrows its HttpError as BlueprintHttpError
 * with the same message, so callers need not know the platform's error type. Exceptions of other
 * types pass through unchanged.
 */
#include "corbelin/blueprint/archive/blueprint_http.h"

#include "platform/net/http_client.h"

namespace corbelin::blueprint {

std::string HttpGetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes) {
  try {
    return platform::HttpGetText(url, timeouts, maxBytes);
  } catch (const platform::HttpError& error) {
    throw BlueprintHttpError(error.what());
  }
}

void HttpDownloadToFile(const std::string& url, const std::filesystem::path& file, const HttpTimeouts& timeouts,
                        const DownloadProgress& progress) {
  try {
    platform::HttpDownloadToFile(url, file, timeouts, progress);
  } catch (const platform::HttpError& error) {
    throw BlueprintHttpError(error.what());
  }
}

}  // namespace corbelin::blueprint
