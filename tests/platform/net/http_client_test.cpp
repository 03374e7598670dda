// The HTTP client against a local server: bodies, failures and refusals.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/loop/frame_loop.h"
#include "platform/net/http_client.h"
#include "support/local_http_server.h"

namespace platform {
namespace {

// Steps the loop while waiting, because the result is delivered on the main thread and sleeping
// alone would never finish the task. 4000 turns of at least 2 ms allow 8 seconds or more, so a
// lost completion ends in a failed check and not in an endless loop.
HttpResponse Wait(FrameLoop& loop, const Task<HttpResponse>& task) {
  for (int i = 0; i < 4000 && !task.IsDone(); ++i) {
    loop.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(task.IsDone());
  return task.Result();
}

TEST(HttpClientTest, AsyncGetsCompleteOnTheMainThreadWithTheBodyOrTheReason) {
  FrameLoop loop;
  testing_support::LocalHttpServer server;
  testing_support::ClosedPort closed;
  server.Serve("/ok", "hello", "text/plain");
  server.Serve("/missing", "", "text/plain", 404);
  server.Serve("/big", std::string(2048, 'x'), "text/plain");
  struct Case {
    std::string url;
    bool succeeded;
    std::string body;
  };
  // A 404 counts as a failure just like a refused connection, and the file and gopher addresses
  // are refused for their scheme.
  const Case cases[] = {{server.Url("/ok"), true, "hello"},
                        {server.Url("/missing"), false, ""},
                        {closed.Url("/ok"), false, ""},
                        {"file:///etc/hostname", false, ""},
                        {"gopher://127.0.0.1/x", false, ""}};
  for (const auto& c : cases) {
    HttpResponse response = Wait(loop, HttpGetAsync(c.url, {2, 5}));
    EXPECT_EQ(response.succeeded, c.succeeded) << c.url;
    EXPECT_EQ(response.body, c.body) << c.url;
    if (!c.succeeded) {
      EXPECT_NE(response.error.find("GET " + c.url + " failed"), std::string::npos) << response.error;
    }
  }
  // The body has 2048 bytes against a limit of 1024, so the request fails instead of returning the
  // first part.
  HttpResponse tooLarge = Wait(loop, HttpGetAsync(server.Url("/big"), {2, 5}, 1024));
  EXPECT_FALSE(tooLarge.succeeded);
  EXPECT_NE(tooLarge.error.find("larger than allowed"), std::string::npos);
  // The status stays readable on a failed response.
  EXPECT_EQ(Wait(loop, HttpGetAsync(server.Url("/missing"), {2, 5})).status, 404);
  // The blocking form has no response to carry the error and throws instead.
  EXPECT_THROW(HttpGetText(closed.Url("/x"), {2, 5}), HttpError);
}

}  // namespace
}  // namespace platform
