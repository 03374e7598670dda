/*
 * Runs blocking GET requests through libcurl functions looked up at run time, and reports failed
 * transfers as HttpError. NewRequest sets the options that text and file requests share, the
 * caller adds where the bytes go, and Perform runs the transfer, during which libcurl calls back
 * into the write and progress functions here. HttpGetAsync wraps the text request, moving it to a
 * worker thread and turning an exception into a response.
 */
#include "platform/net/http_client.h"

#include <cstdio>
#include <memory>

#include <curl/curl.h>

#include "platform/core/shared_library.h"
#include "platform/core/thread_crypto_state.h"
#include "platform/tasks/thread_switch.h"

namespace platform {
namespace {

// The network library with its many libraries of its own is opened at the
// first request, not when the program starts.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The types come from curl's own declarations, so calls are checked by the compiler; decltype does
// not evaluate its operand, so no link to the library is needed for it.
struct CurlFunctions {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
};

// The library's functions, bound and the library started once; throws
// HttpError saying why when the library cannot be used (a later request
// tries again).
const CurlFunctions& Curl() {
  // A static whose initializer throws stays uninitialized, so the next call runs the lambda again.
  // Once it succeeds, later calls reuse the same functions, and threads that arrive during the
  // first run wait for it.
  static const CurlFunctions functions = [] {
    CurlFunctions f;
    try {
      const SharedLibrary& library = SharedLibrary::Open(kCurlLibrary);
      library.Bind("curl_global_init", f.global_init);
      library.Bind("curl_easy_init", f.easy_init);
      library.Bind("curl_easy_setopt", f.easy_setopt);
      library.Bind("curl_easy_perform", f.easy_perform);
      library.Bind("curl_easy_getinfo", f.easy_getinfo);
      library.Bind("curl_easy_strerror", f.easy_strerror);
      library.Bind("curl_easy_cleanup", f.easy_cleanup);
    } catch (const SharedLibraryError& e) {
      throw HttpError(std::string("the network library cannot be used: ") + e.what());
    }
    if (f.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw HttpError("the network library does not start");
    }
    return f;
  }();
  return functions;
}

struct CurlCloser {
  void operator()(CURL* curl) const { Curl().easy_cleanup(curl); }
};
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<CURL, CurlCloser> NewRequest(const std::string& url, const HttpTimeouts& timeouts) {
  const CurlFunctions* library = nullptr;
  try {
    library = &Curl();
  } catch (const HttpError& e) {
    // The error from Curl() does not know the address, so it is added here.
    throw HttpError("GET " + url + " failed: " + e.what());
  }
  std::unique_ptr<CURL, CurlCloser> curl(library->easy_init());
  if (!curl) throw HttpError("GET " + url + " failed: cannot create a request");
  CURL* c = curl.get();
  Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for time-outs, which does not suit requests run on several
  // threads.
  Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds > 0 ? timeouts.connectSeconds : 10L);
  // libcurl reads a total time of 0 as no limit, so zero or a negative value falls back to 30
  // seconds.
  Curl().easy_setopt(c, CURLOPT_TIMEOUT, timeouts.totalSeconds > 0 ? timeouts.totalSeconds : 30L);
  Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // Makes a status of 400 or above fail the transfer; without it the server's error page would
  // come back as a normal body.
  Curl().easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  return curl;
}

// `errorBuffer` must be the one set on this handle. It starts out empty, and when libcurl leaves
// it so, the general text for the code is used.
void Perform(CURL* curl, const std::string& url, const char* errorBuffer) {
  const CURLcode code = Curl().easy_perform(curl);
  if (code == CURLE_OK) return;
  std::string reason = errorBuffer[0] != '\0' ? errorBuffer : Curl().easy_strerror(code);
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
  // With a limit of 10 bytes and 8 already held, a chunk of 2 still fits and a chunk of 3 ends the
  // transfer. The flag lets GetText tell this from other write failures.
  if (sink->body.size() + bytes > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  sink->body.append(data, bytes);
  return bytes;
}

std::size_t WriteFile(char* data, std::size_t size, std::size_t count, void* user) {
  // fwrite counts whole items, while libcurl expects bytes; a result below what it handed over, as
  // on a full disk, ends the transfer.
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto* progress = static_cast<const DownloadProgress*>(user);
  try {
    (*progress)(static_cast<std::int64_t>(received), static_cast<std::int64_t>(total));
    return 0;
  } catch (...) {
    // An exception must not unwind through libcurl's C frames, so it stops here and the caller
    // sees an HttpError for the aborted transfer instead.
    return 1;  // ends the transfer as aborted
  }
}

// The GET itself; fills `status` with what arrived even when it fails.
std::string GetText(const std::string& url, const HttpTimeouts& timeouts, std::size_t maxBytes, long& status) {
  ScopedThreadCryptoRelease releaseAfterwards;  // outlives the request
  auto curl = NewRequest(url, timeouts);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  TextSink sink{{}, maxBytes};
  Curl().easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorBuffer);
  Curl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteText);
  Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  try {
    Perform(curl.get(), url, errorBuffer);
  } catch (const HttpError&) {
    // Read while the handle is still open, so that a 404, for example, reaches the caller's status
    // although the body is given up.
    Curl().easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (sink.tooLarge) throw HttpError("GET " + url + " failed: the answer is larger than allowed");
    throw;
  }
  Curl().easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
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
  Curl().easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorBuffer);
  Curl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteFile);
  Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, out.get());
  if (progress) {
    // libcurl leaves progress reports off by default, so the callback would not be called without
    // this.
    Curl().easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &ReportProgress);
    // The option takes a plain void pointer, hence the cast; ReportProgress turns it back to
    // const. The caller's object is used in place and outlives the transfer.
    Curl().easy_setopt(curl.get(), CURLOPT_XFERINFODATA, static_cast<void*>(const_cast<DownloadProgress*>(&progress)));
  }
  Perform(curl.get(), url, errorBuffer);
  // fwrite may only have filled the buffer, so a write error can first show here. FileCloser drops
  // the result of fclose, which makes this the last chance to report one.
  if (std::fflush(out.get()) != 0 || std::ferror(out.get()) != 0) {
    throw HttpError("GET " + url + " failed: cannot write " + file.string());
  }
}

Task<HttpResponse> HttpGetAsync(std::string url, HttpTimeouts timeouts, std::size_t maxBytes) {
  // The parameters are taken by value, so they live in the coroutine and stay valid after the
  // caller has moved on.
  co_await SwitchToWorkerThread();
  HttpResponse response;
  try {
    // The status goes in by reference, so it is kept even when the call throws and no body is
    // assigned.
    response.body = GetText(url, timeouts, maxBytes, response.status);
    response.succeeded = true;
  } catch (const std::exception& error) {
    response.error = error.what();
  }
  // Stands after the try block because co_await is not allowed in a catch handler; success and
  // failure both pass through here.
  co_await SwitchToMainThread();
  co_return response;
}

}  // namespace platform
