// libcurl multi backend: one easy handle per request, moved on by curl_multi_perform once a frame
// (never curl_multi_wait, which would block the frame). Redirects are followed to https only.
// libcurl is opened at the first request, not linked: its TLS, Kerberos, LDAP and SSH libraries would
// otherwise all load before the first frame, which needs none of them.
#include "platform/curl/CurlWebRequests.h"

#include <curl/curl.h>

#include <cctype>
#include <ctime>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace onestroke {

// Runs web requests over one libcurl multi handle without blocking. Send either queues an
// immediate answer or builds an easy handle and adds it to the multi handle; Update then moves the
// transfers on, collects their answers and calls the handlers. The backend's map owns each
// Transfer while libcurl holds a raw pointer to it, so an easy handle has to leave the multi
// handle before its Transfer is destroyed. The opened library and its function table are shared by
// the whole process.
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

// The few libcurl calls the backend makes, from the library opened on first use.
struct CurlApi {
  // decltype only names the function's type, so the table takes its signatures from the curl
  // header without creating a link-time reference to the library.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_header) easy_header = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_getdate) getdate = nullptr;
};

// libcurl, opened and initialised once; null (logged) when it cannot be.
const CurlApi* Curl() {
  // The static initialiser runs once and its result is kept, failure included: after a failed
  // load, later calls return null without trying again.
  static const CurlApi* const api = []() -> const CurlApi* {
    static SharedLibrary library("libcurl.so.4");
    static CurlApi loaded;
    // The chain stops at the first name that cannot be bound, so the library's error text names
    // that one.
    const bool bound = library.Loaded() &&
                       library.Bind(loaded.global_init, "curl_global_init") &&
                       library.Bind(loaded.multi_init, "curl_multi_init") &&
                       library.Bind(loaded.multi_cleanup, "curl_multi_cleanup") &&
                       library.Bind(loaded.multi_add_handle, "curl_multi_add_handle") &&
                       library.Bind(loaded.multi_remove_handle, "curl_multi_remove_handle") &&
                       library.Bind(loaded.multi_perform, "curl_multi_perform") &&
                       library.Bind(loaded.multi_info_read, "curl_multi_info_read") &&
                       library.Bind(loaded.easy_init, "curl_easy_init") &&
                       library.Bind(loaded.easy_cleanup, "curl_easy_cleanup") &&
                       library.Bind(loaded.easy_setopt, "curl_easy_setopt") &&
                       library.Bind(loaded.easy_getinfo, "curl_easy_getinfo") &&
                       library.Bind(loaded.easy_strerror, "curl_easy_strerror") &&
                       library.Bind(loaded.easy_header, "curl_easy_header") &&
                       library.Bind(loaded.slist_append, "curl_slist_append") &&
                       library.Bind(loaded.slist_free_all, "curl_slist_free_all") &&
                       library.Bind(loaded.getdate, "curl_getdate");
    if (!bound || loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      Log::Warning("Web requests: libcurl could not be loaded: " + library.Error());
      return nullptr;
    }
    return &loaded;
  }();
  return api;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlWebRequests::Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never grows past the limit: with a limit of 1000 and 900
  // bytes held, a chunk of 200 is refused whole, while one of 100 still fits. This also covers
  // answers that declare no length up front.
  if (transfer->response.body.size() + bytes > transfer->maxBodyBytes) {
    // Returning 0 reaches Finish as an ordinary write error; the flag is what lets it report an
    // oversized body instead.
    transfer->tooLarge = true;
    return 0;  // stops the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

// "Retry-After: 120" or an HTTP date, as seconds from now.
std::optional<double> RetryAfter(const CurlApi& curl, CURL* easy) {
  curl_header* header = nullptr;
  // Request -1 reads the header from the last response, so after a redirect the final answer's
  // value is the one used.
  if (curl.easy_header(easy, "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK || !header) return std::nullopt;
  const std::string value = header->value;
  // Only a plain number of up to nine digits is taken as seconds, so "120" gives 120.0; other text
  // is tried as a date.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos && value.size() < 10)
    return std::stod(value);
  const time_t when = curl.getdate(value.c_str(), nullptr);
  if (when < 0) return std::nullopt;
  // A date already past gives 0 rather than a negative wait.
  return std::max(0.0, std::difftime(when, std::time(nullptr)));
}

}  // namespace

CurlWebRequests::CurlWebRequests() = default;

CurlWebRequests::~CurlWebRequests() {
  // A multi handle exists only if libcurl loaded, so past this check Curl() cannot be null.
  // Requests still pending are dropped without calling their handlers.
  if (!_multi) return;
  const CurlApi& curl = *Curl();
  for (auto& [id, transfer] : _transfers) {
    curl.multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
    curl.easy_cleanup(transfer->easy);
    curl.slist_free_all(transfer->headers);
  }
  curl.multi_cleanup(static_cast<CURLM*>(_multi));
}

IWebRequests::Id CurlWebRequests::Send(WebRequest request, Done done) {
  const Id id = _nextId++;
  if (!IsAllowedWebUrl(request.url)) {
    // The refusal waits for the next Update, so the handler never runs inside Send and the caller
    // has the id first.
    _refused.push_back({id, std::move(done), RefusedResponse(request.url)});
    return id;
  }
  const CurlApi* api = Curl();
  // One multi handle serves all requests of this object; if creating it fails, the next Send tries
  // again.
  if (api && !_multi) _multi = api->multi_init();
  if (!_multi) {
    WebResponse response;
    response.result = WebResponse::Result::ConnectionError;
    response.error = "libcurl is not available";
    _refused.push_back({id, std::move(done), std::move(response)});
    return id;
  }
  const CurlApi& curl = *api;
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->maxBodyBytes = request.maxBodyBytes;
  transfer->done = std::move(done);
  CURL* easy = curl.easy_init();
  transfer->easy = easy;
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  // Seconds become whole milliseconds, so 5 gives 5000. To libcurl a zero here means its default
  // connect timeout, and a zero total timeout below means no limit.
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutSeconds * 1000));
  // Lets libcurl give up early when the server declares a larger size; WriteBody enforces the same
  // limit on the bytes that actually arrive.
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Update gets from a finished easy handle back to its Transfer through this pointer. It stays
  // valid when the unique_ptr moves into the map, since the Transfer itself does not move.
  curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl.easy_setopt(easy, CURLOPT_USERAGENT, "OneStroke");
  if (request.method == WebRequest::Method::Post) {
    // libcurl does not copy the header list, so the Transfer keeps it until the easy handle is
    // cleaned up.
    transfer->headers = curl.slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // The size has to be set before the body: COPYPOSTFIELDS uses it to decide how much to copy,
    // and without it would stop at the first zero byte.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // The copying option is needed because the request, and its body with it, is gone once Send
    // returns.
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  // Adding the handle moves no data yet; the transfer starts with the multi_perform of the next
  // Update.
  curl.multi_add_handle(static_cast<CURLM*>(_multi), easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlWebRequests::Cancel(Id id) {
  // An id is in at most one of the two containers. The handler is discarded uncalled in either
  // case, and an unknown id does nothing.
  std::erase_if(_refused, [id](const Refused& r) { return r.id == id; });
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  const CurlApi& curl = *Curl();
  curl.multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  curl.easy_cleanup(it->second->easy);
  curl.slist_free_all(it->second->headers);
  _transfers.erase(it);
}

void CurlWebRequests::Finish(Transfer& transfer, int curlCode) {
  const CurlApi& curl = *Curl();
  WebResponse& response = transfer.response;
  // Tested before the general error branch, because a transfer stopped by WriteBody also carries a
  // failing curl code and would otherwise be reported as a connection error.
  if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    response.result = WebResponse::Result::BodyTooLarge;
    response.error = "answer longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    response.body.clear();
  } else if (curlCode != CURLE_OK) {
    response.result = WebResponse::Result::ConnectionError;
    response.error = curl.easy_strerror(static_cast<CURLcode>(curlCode));
    response.body.clear();
  } else {
    // Success means an answer arrived in full, whatever its HTTP status: a 404 lands here too,
    // with its body kept, and callers tell by the status.
    response.result = WebResponse::Result::Success;
    curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.retryAfterSeconds = RetryAfter(curl, transfer.easy);
  }
}

void CurlWebRequests::Update() {
  std::vector<std::pair<Done, WebResponse>> finished;
  // Handlers are gathered in a local list first, so none runs while the members are being walked.
  for (auto& refused : _refused) finished.emplace_back(std::move(refused.done), std::move(refused.response));
  _refused.clear();

  if (!_transfers.empty()) {
    const CurlApi& curl = *Curl();
    int running = 0;
    curl.multi_perform(static_cast<CURLM*>(_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(static_cast<CURLM*>(_multi), &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
      auto it = _transfers.find(raw->id);
      // The result is read before the handle is removed, since libcurl's message is no longer
      // valid after that.
      Finish(*raw, message->data.result);
      curl.multi_remove_handle(static_cast<CURLM*>(_multi), raw->easy);
      curl.easy_cleanup(raw->easy);
      curl.slist_free_all(raw->headers);
      finished.emplace_back(std::move(raw->done), std::move(raw->response));
      // Erasing destroys the Transfer behind raw, so it comes last, once the handler and response
      // have been moved out.
      _transfers.erase(it);
    }
  }
  // After the bookkeeping, so a handler may send or cancel requests.
  for (auto& [done, response] : finished)
    if (done) done(response);
}

}  // namespace onestroke
