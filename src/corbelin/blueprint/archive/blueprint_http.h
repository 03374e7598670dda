#pragma once
// The blocking HTTP requests of the blueprint archive (run them on a worker
// thread), over the platform's HTTP client: only http and https are followed,
// redirects included; every request gives up after its time-outs; an error
// status is a failure.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/net/http_client.h"

namespace corbelin::blueprint {

// No connection, a time-out, an error status, a body too large, a file that
// cannot be written. The message names the address and the reason.
class BlueprintHttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using HttpTimeouts = platform::HttpTimeouts;
using DownloadProgress = platform::DownloadProgress;

// The whole body of a GET of `url`, at most `maxBytes` long. No headers are sent.
std::string HttpGetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes = 1u << 20);

// Downloads `url` into `file` (created or replaced). Calls `progress`, when
// given, on the calling thread as bytes arrive. On failure the file is left
// as it may be half written; the caller removes it.
void HttpDownloadToFile(const std::string& url, const std::filesystem::path& file, const HttpTimeouts& timeouts,
                        const DownloadProgress& progress);

}  // namespace corbelin::blueprint
