#include "platform/net/http_client.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/core/thread_crypto_state.h"
#include "platform/tasks/thread_switch.h"

namespace platform {
namespace {

struct CurlCloser {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<CURL, CurlCloser> NewRequest(const std::string& url, const HttpTimeouts& timeouts) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, CurlCloser> curl(curl_easy_init());
  if (!curl) throw HttpError("GET " + url + " failed: cannot create a request");
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds > 0 ? timeouts.connectSeconds : 10L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, timeouts.totalSeconds > 0 ? timeouts.totalSeconds : 30L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  return curl;
}

void Perform(CURL* curl, const std::string& url, const char* errorBuffer) {
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) return;
  std::string reason = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
  throw HttpError("GET " + url + " failed: " + reason);
}

struct TextSink {
  std::string body;
  std::size_t maxBytes;
  bool tooLarge = false;
};

std::size_t WriteText(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<TextSink*>(user);
  const std::size_t bytes = size * count;
  if (sink->body.size() + bytes > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  sink->body.append(data, bytes);
  return bytes;
}

std::size_t WriteFile(char* data, std::size_t size, std::size_t count, void* user) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto* progress = static_cast<const DownloadProgress*>(user);
  try {
    (*progress)(static_cast<std::int64_t>(received), static_cast<std::int64_t>(total));
    return 0;
  } catch (...) {
    return 1;  // ends the transfer as aborted
  }
}

// The GET itself; fills `status` with what arrived even when it fails.
std::string GetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes, long& status) {
  ScopedThreadCryptoRelease releaseAfterwards;  // outlives the request
  auto curl = NewRequest(url, timeouts);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  TextSink sink{{}, maxBytes};
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteText);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  try {
    Perform(curl.get(), url, errorBuffer);
  } catch (const HttpError&) {
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (sink.tooLarge) throw HttpError("GET " + url + " failed: the answer is larger than allowed");
    throw;
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return std::move(sink.body);
}

}  // namespace

std::string HttpGetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes) {
  long status = 0;
  return GetText(url, timeouts, maxBytes, status);
}

void HttpDownloadToFile(const std::string& url, const std::filesystem::path& file, const HttpTimeouts& timeouts,
                        const DownloadProgress& progress) {
  ScopedThreadCryptoRelease releaseAfterwards;  // outlives the request
  auto curl = NewRequest(url, timeouts);
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) throw HttpError("GET " + url + " failed: cannot write " + file.string());
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteFile);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, out.get());
  if (progress) {
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &ReportProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, static_cast<void*>(const_cast<DownloadProgress*>(&progress)));
  }
  Perform(curl.get(), url, errorBuffer);
  if (std::fflush(out.get()) != 0 || std::ferror(out.get()) != 0) {
    throw HttpError("GET " + url + " failed: cannot write " + file.string());
  }
}

Task<HttpResponse> HttpGetAsync(std::string url, HttpTimeouts timeouts, std::size_t maxBytes) {
  co_await SwitchToWorkerThread();
  HttpResponse response;
  try {
    response.body = GetText(url, timeouts, maxBytes, response.status);
    response.succeeded = true;
  } catch (const std::exception& error) {
    response.error = error.what();
  }
  co_await SwitchToMainThread();
  co_return response;
}

}  // namespace platform
