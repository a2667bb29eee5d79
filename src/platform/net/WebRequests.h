// Asynchronous web requests advanced from the frame loop: GET and POST with timeouts and a body cap,
// https only (plain http to the loopback host alone, for tests). Results arrive on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace onestroke {

struct WebRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;                  // POST only
  std::string contentType = "application/json";  // POST only
  double connectTimeoutSeconds = 10;
  double totalTimeoutSeconds = 30;
  size_t maxBodyBytes = 256 * 1024;  // a longer answer fails as too large
};

struct WebResponse {
  enum class Result {
    Success,          // an answer came, whatever its status code
    ConnectionError,  // no answer: refused, unreachable, timed out, TLS or redirect refused
    BodyTooLarge,     // the answer was longer than maxBodyBytes
    Refused,          // the address is not one the game may call
  };
  Result result = Result::ConnectionError;
  long status = 0;                       // the HTTP status code of an answer
  std::string body;
  std::string error;                     // what went wrong, empty on success
  std::optional<double> retryAfterSeconds;  // a "Retry-After" header given in seconds

  bool Answered() const { return result == Result::Success; }
  bool Ok() const { return Answered() && status >= 200 && status < 300; }
};

// Addresses the game may call: https, or http to 127.0.0.1 / localhost (test servers on this machine).
bool IsAllowedWebUrl(const std::string& url);

class IWebRequests {
 public:
  using Id = uint64_t;
  using Done = std::function<void(const WebResponse&)>;
  virtual ~IWebRequests() = default;
  // Starts a request; `done` runs from a later Update (never inside Send), once.
  virtual Id Send(WebRequest request, Done done) = 0;
  // Drops a request: its `done` never runs.
  virtual void Cancel(Id id) = 0;
  // Moves transfers on without blocking and delivers the finished ones.
  virtual void Update() = 0;
  virtual size_t PendingCount() const = 0;
};

// Turns a request refused before it starts into its answer, delivered at the next Update.
WebResponse RefusedResponse(const std::string& url);

}  // namespace onestroke
