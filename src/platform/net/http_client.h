#pragma once
// The HTTP client: GET requests over libcurl. Only http and https are
// followed (redirects included, at most five); every request gives up after
// its time-outs; an error status is a failure. No headers of our own are
// sent.
//
// The blocking calls run on the calling thread (a worker's); HttpGetAsync
// runs the request on a worker thread and continues on the main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/tasks/task.h"

namespace platform {

// No connection, a time-out, an error status, a refused address, a body too
// large, a file that cannot be written. The message names the address and
// the reason.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpTimeouts {
  long connectSeconds = 10;
  long totalSeconds = 30;
};

// The outcome of an asynchronous GET: the body on success, else the reason.
struct HttpResponse {
  bool succeeded = false;
  long status = 0;  // the HTTP status, 0 when none arrived
  std::string body;
  std::string error;
};

// (bytes received, total bytes; 0 when the server does not say).
using DownloadProgress = std::function<void(std::int64_t received, std::int64_t total)>;

// The whole body of a GET of `url`, at most `maxBytes` long. Throws HttpError.
std::string HttpGetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes = 1u << 20);

// Downloads `url` into `file` (created or replaced). Calls `progress`, when
// given, on the calling thread as bytes arrive. On failure (HttpError) the
// file may be half written; the caller removes it.
void HttpDownloadToFile(const std::string& url, const std::filesystem::path& file, const HttpTimeouts& timeouts,
                        const DownloadProgress& progress);

// The GET on a worker thread; the task completes on the main thread and never
// fails: a failure is a response with `succeeded` false and its reason.
Task<HttpResponse> HttpGetAsync(std::string url, HttpTimeouts timeouts = {}, std::size_t maxBytes = 16u << 20);

}  // namespace platform
