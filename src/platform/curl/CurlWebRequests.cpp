// libcurl multi backend: one easy handle per request, moved on by curl_multi_perform once a frame
// (never curl_multi_wait, which would block the frame). Redirects are followed to https only.
#include "platform/curl/CurlWebRequests.h"

#include <curl/curl.h>

#include <cctype>
#include <ctime>
#include <string>

namespace onestroke {

// Runs web requests without blocking: Send prepares a transfer, and Update moves them all on,
// collects the finished ones and calls their handlers. The Transfer is owned by the map while curl
// holds plain pointers to it, so its curl handle must be removed and cleaned up before it is
// erased. Refused addresses wait in a separate list, so their handlers too run from Update and not
// inside Send.
struct CurlWebRequests::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  WebResponse response;
  Done done;
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlWebRequests::Transfer*>(user);
  const size_t bytes = size * count;
  // The check comes before the append, so the body never passes the limit. With a limit of 1000
  // and 900 bytes held, a block of 200 is refused, while one of 100 still fits.
  if (transfer->response.body.size() + bytes > transfer->maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // stops the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

// "Retry-After: 120" or an HTTP date, as seconds from now.
std::optional<double> RetryAfter(CURL* easy) {
  curl_header* header = nullptr;
  // The -1 asks for the header from the last request of a redirect chain. The header belongs to
  // the easy handle, so this must run before the handle is cleaned up.
  if (curl_easy_header(easy, "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK || !header) return std::nullopt;
  const std::string value = header->value;
  // At most nine digits are read as seconds; anything else is tried as a date.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos && value.size() < 10)
    return std::stod(value);
  const time_t when = curl_getdate(value.c_str(), nullptr);
  if (when < 0) return std::nullopt;
  // A date already past means no wait, not a negative one.
  return std::max(0.0, std::difftime(when, std::time(nullptr)));
}

void InitCurlOnce() {
  // The static's initialiser runs once per process, however many objects are built, and before the
  // first handle is made.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

}  // namespace

CurlWebRequests::CurlWebRequests() {
  InitCurlOnce();
  _multi = curl_multi_init();
}

CurlWebRequests::~CurlWebRequests() {
  for (auto& [id, transfer] : _transfers) {
    // Each easy handle leaves the multi handle before its cleanup, its header list is freed after
    // that, and the multi handle goes last. Handlers of unfinished requests are not called.
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
  }
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

IWebRequests::Id CurlWebRequests::Send(WebRequest request, Done done) {
  const Id id = _nextId++;
  if (!IsAllowedWebUrl(request.url)) {
    _refused.push_back({id, std::move(done), RefusedResponse(request.url)});
    return id;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->maxBodyBytes = request.maxBodyBytes;
  transfer->done = std::move(done);
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A fourth redirect makes the transfer fail, which Finish reports as a connection error.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  // Keeps curl from using signals for its timeouts, which could disturb other threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  // Curl takes whole milliseconds, so 2.5 seconds become 2500. To curl, 0 means its default
  // connect timeout here, and no limit for the total below.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutSeconds * 1000));
  // Stops an answer whose announced length is over the limit; WriteBody also counts the bytes that
  // really arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // WriteBody gets the transfer through WRITEDATA, and Update finds it again through PRIVATE.
  // Moving the unique_ptr into the map does not move the Transfer, so both pointers stay valid.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "OneStroke");
  if (request.method == WebRequest::Method::Post) {
    // Curl does not copy this list, so the transfer keeps it until the easy handle is gone.
    transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // The size must be set before the body is copied, or curl would measure it as a C string and
    // stop at the first zero byte. The copy is needed because the request ends with this call.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlWebRequests::Cancel(Id id) {
  // A cancelled request's handler is dropped uncalled, and an id in neither list is ignored.
  std::erase_if(_refused, [id](const Refused& r) { return r.id == id; });
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  curl_slist_free_all(it->second->headers);
  _transfers.erase(it);
}

void CurlWebRequests::Finish(Transfer& transfer, int curlCode) {
  WebResponse& response = transfer.response;
  // This comes first because a stop from WriteBody reaches here as a general write error, which
  // would otherwise count as a connection error.
  if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    response.result = WebResponse::Result::BodyTooLarge;
    response.error = "answer longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    response.body.clear();
  } else if (curlCode != CURLE_OK) {
    response.result = WebResponse::Result::ConnectionError;
    response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    response.body.clear();
  } else {
    // Success means that an HTTP answer arrived, whatever its status: a 404 lands here too, with
    // its body kept.
    response.result = WebResponse::Result::Success;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.retryAfterSeconds = RetryAfter(transfer.easy);
  }
}

void CurlWebRequests::Update() {
  std::vector<std::pair<Done, WebResponse>> finished;
  for (auto& refused : _refused) finished.emplace_back(std::move(refused.done), std::move(refused.response));
  _refused.clear();

  if (!_transfers.empty()) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    int queued = 0;
    // One perform can finish several transfers, so the queue is read until empty.
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(_multi), &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
      auto it = _transfers.find(raw->id);
      // The result is read before the handle is removed, since removal makes the message invalid.
      Finish(*raw, message->data.result);
      curl_multi_remove_handle(static_cast<CURLM*>(_multi), raw->easy);
      curl_easy_cleanup(raw->easy);
      curl_slist_free_all(raw->headers);
      // Handler and response are moved out first, because the erase below destroys the Transfer.
      finished.emplace_back(std::move(raw->done), std::move(raw->response));
      _transfers.erase(it);
    }
  }
  // After the bookkeeping, so a handler may send or cancel requests.
  for (auto& [done, response] : finished)
    if (done) done(response);
}

}  // namespace onestroke
