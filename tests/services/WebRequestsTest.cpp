// Web requests through libcurl against a loopback server: answers, bad answers, refusals and timeouts.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/curl/CurlWebRequests.h"
#include "services/LoopbackServer.h"

namespace onestroke {
namespace {

using Result = WebResponse::Result;

// Advances `requests` as the frame loop would until the answer comes (at most 5 s of wall time).
std::optional<WebResponse> Await(CurlWebRequests& requests, WebRequest request) {
  // Stays empty only when time runs out. A request that fails still gives a response with its
  // result set, so callers first assert that there is an answer and then look at what it says.
  std::optional<WebResponse> answer;
  requests.Send(std::move(request), [&](const WebResponse& r) { answer = r; });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!answer && std::chrono::steady_clock::now() < giveUp) {
    // Callbacks run from inside Update, so the loop has to keep calling it for an answer to
    // arrive.
    requests.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return answer;
}

// Sets the address alone; tests that need another method, size cap or timeout change the returned
// request.
WebRequest Get(const std::string& url) {
  WebRequest request;
  request.url = url;
  return request;
}

class WebRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All routes are registered before the server starts.
    auto& s = server.server;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Putting the content type in front of the body lets one comparison check both.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
      res.status = 429;
      res.set_header("Retry-After", "120");
    });
    s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // 300 KiB, far beyond the 1024 bytes that the test allows.
      res.set_content(std::string(300 * 1024, 'x'), "text/plain");
    });
    s.Get("/to-http", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(server.Url("/hello"));  // a page that answers, but over plain http
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Four times the 0.2 s timeout used below, so the client gives up well before this answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      res.set_content("late", "text/plain");
    });
    server.Start();
  }
  // Declared before the requests, so it outlives them when the fixture is destroyed.
  test::LoopbackServer server;
  CurlWebRequests requests;
};

TEST_F(WebRequestsTest, AnswersArriveFromUpdateWithStatusAndBody) {
  auto hello = Await(requests, Get(server.Url("/hello")));
  ASSERT_TRUE(hello);
  EXPECT_TRUE(hello->Ok());
  EXPECT_EQ(hello->body, "hi");

  WebRequest post = Get(server.Url("/echo"));
  post.method = WebRequest::Method::Post;
  // No content type is set here, yet the echo must report application/json, so the client adds it.
  post.body = R"({"a":1})";
  auto echo = Await(requests, post);
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->body, R"(application/json|{"a":1})");

  auto missing = Await(requests, Get(server.Url("/missing")));
  ASSERT_TRUE(missing);
  // A 404 is still an answer: Answered tells whether the server replied, Ok whether it replied
  // with success.
  EXPECT_TRUE(missing->Answered());
  EXPECT_FALSE(missing->Ok());
  EXPECT_EQ(missing->status, 404);

  auto busy = Await(requests, Get(server.Url("/busy")));
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->status, 429);
  // The Retry-After header's text "120" arrives as a number of seconds.
  EXPECT_EQ(busy->retryAfterSeconds, 120.0);
}

TEST_F(WebRequestsTest, BadAnswersEndInAnErrorWithoutABody) {
  WebRequest huge = Get(server.Url("/huge"));
  huge.maxBodyBytes = 1024;
  WebRequest slow = Get(server.Url("/slow"));
  slow.totalTimeoutSeconds = 0.2;
  // Refused is for addresses turned down by rule, ConnectionError for requests that were tried and
  // broke off. The redirect row starts at an allowed loopback address, yet its plain http target
  // is not followed, even on the same host.
  const struct {
    const char* name;
    WebRequest request;
    Result result;
  } cases[] = {
      {"longer than the cap", huge, Result::BodyTooLarge},
      {"redirect to plain http", Get(server.Url("/to-http")), Result::ConnectionError},
      {"no answer in time", slow, Result::ConnectionError},
      {"nothing listening", Get("http://127.0.0.1:1/hello"), Result::ConnectionError},
      {"plain http elsewhere", Get("http://example.com/config"), Result::Refused},
      {"not a web address", Get("file:///etc/passwd"), Result::Refused},
  };
  for (const auto& c : cases) {
    auto answer = Await(requests, c.request);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->result, c.result) << c.name << ": " << answer->error;
    // Whatever part of a body had come in is dropped, and an error text explains each failure.
    EXPECT_FALSE(answer->error.empty()) << c.name;
    EXPECT_TRUE(answer->body.empty()) << c.name;
  }
}

TEST_F(WebRequestsTest, UpdateNeverWaitsForASlowServerAndCancelDropsTheAnswer) {
  bool answered = false;
  const auto id = requests.Send(Get(server.Url("/slow")), [&](const WebResponse&) { answered = true; });
  requests.Update();
  EXPECT_EQ(requests.PendingCount(), 1u) << "the first Update returns while the server is still thinking";
  // Cancelling takes the request off the pending count at once, and later Updates must not run its
  // callback.
  requests.Cancel(id);
  EXPECT_EQ(requests.PendingCount(), 0u);
  for (int i = 0; i < 50; ++i) requests.Update();
  EXPECT_FALSE(answered);
}

TEST(WebAddresses, HttpsOnlyExceptTheLoopbackHost) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://config.onestroke.app/app/config?name=X", true},
      {"http://127.0.0.1:8080/config", true},
      {"http://localhost/config", true},
      {"http://127.0.0.1", true},
      {"http://config.onestroke.app/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://localhost:80@evil.example/", false},
      {"http://localhost@evil.example/", false},
      {"https://", false},
      {"ftp://127.0.0.1/", false},
      {"https://a.example/ x", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAllowedWebUrl(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace onestroke
