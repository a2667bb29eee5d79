// fetch() with an AbortController for the timeouts; the answer comes back through an exported call.
#include "platform/web/FetchWebRequests.h"

#include <emscripten.h>

#include <cstdlib>
#include <set>

namespace onestroke::web {
namespace {

// Runs web requests through the browser's fetch and holds the answers until Update hands them to
// the callers. Send records the callback under a new id and starts the script; when the fetch
// ends, the exported onestroke_web_fetch_done builds the response and gives it to Finished, which
// queues it if the id is still pending. This set lists the living objects, so an answer whose
// owner is no longer in it is dropped without touching that pointer.
std::set<FetchWebRequests*>& Live() {
  static std::set<FetchWebRequests*> live;
  return live;
}

// kind: 0 an answer, 1 no answer, 2 too large. The connect timeout bounds the wait for the headers,
// the total one the whole exchange.
EM_JS(void, StartFetch, (FetchWebRequests* owner, double id, const char* method, const char* url, const char* body,
                         const char* contentType, double connectSeconds, double totalSeconds, double maxBytes), {
  const init = {method: UTF8ToString(method), credentials: "omit", redirect: "follow"};
  if (init.method === "POST") {
    init.body = UTF8ToString(body);
    init.headers = {"Content-Type": UTF8ToString(contentType)};
  }
  const abort = new AbortController();
  init.signal = abort.signal;
  let connectTimer = setTimeout(function() { abort.abort(); }, connectSeconds * 1000);
  const totalTimer = setTimeout(function() { abort.abort(); }, totalSeconds * 1000);
  const finish = function(kind, status, text, error, retryAfter) {
    clearTimeout(connectTimer);
    clearTimeout(totalTimer);
    const put = function(s) {
      const n = lengthBytesUTF8(s) + 1;
      const p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    };
    Module._onestroke_web_fetch_done(owner, id, kind, status, put(text), put(error), retryAfter);
    Module._onestroke_web_wake();
  };
  fetch(UTF8ToString(url), init).then(function(response) {
    // The headers have arrived, so the connect limit no longer counts; the total timer runs on and
    // can still abort the reading of the body.
    clearTimeout(connectTimer);
    // A missing header gives null, and Number(null) is 0, hence the has() test below; a date gives
    // NaN. Both end as -1, while "120" gives 120.
    const retry = Number(response.headers.get("Retry-After"));
    return response.arrayBuffer().then(function(buffer) {
      // An answer of exactly maxBytes still passes.
      if (buffer.byteLength > maxBytes) {
        finish(2, response.status, "", "answer longer than " + maxBytes + " bytes", -1);
        return;
      }
      finish(0, response.status, new TextDecoder().decode(buffer), "",
             Number.isFinite(retry) && retry >= 0 && response.headers.has("Retry-After") ? retry : -1);
    });
  }).catch(function(err) { finish(1, 0, "", String(err && err.message || err), -1); });
});

}  // namespace

FetchWebRequests::FetchWebRequests() { Live().insert(this); }

FetchWebRequests::~FetchWebRequests() { Live().erase(this); }

IWebRequests::Id FetchWebRequests::Send(WebRequest request, Done done) {
  const Id id = _nextId++;
  // Recorded before the address check, so a refused request is pending like the others and its
  // answer comes from Update, not from inside Send.
  _pending[id] = std::move(done);
  if (!IsAllowedWebUrl(request.url)) {
    _finished.emplace_back(id, RefusedResponse(request.url));
    return id;
  }
  StartFetch(this, static_cast<double>(id), request.method == WebRequest::Method::Post ? "POST" : "GET",
             request.url.c_str(), request.body.c_str(), request.contentType.c_str(), request.connectTimeoutSeconds,
             request.totalTimeoutSeconds, static_cast<double>(request.maxBodyBytes));
  return id;
}

void FetchWebRequests::Cancel(Id id) {
  // The fetch itself runs on; Finished drops its answer because the id is no longer pending.
  _pending.erase(id);
  std::erase_if(_finished, [id](const auto& entry) { return entry.first == id; });
}

void FetchWebRequests::Finished(Id id, WebResponse response) {
  if (_pending.count(id)) _finished.emplace_back(id, std::move(response));
}

void FetchWebRequests::Update() {
  std::vector<std::pair<Id, WebResponse>> finished;
  // Swapped out first because a callback may call Send, which can append to _finished while this
  // loop runs. An answer added that way waits for the next Update.
  finished.swap(_finished);
  for (auto& [id, response] : finished) {
    // An earlier callback in this pass may have cancelled this id, and Cancel cannot reach the
    // local list.
    const auto found = _pending.find(id);
    if (found == _pending.end()) continue;
    Done done = std::move(found->second);
    _pending.erase(found);
    if (done) done(response);
  }
}

}  // namespace onestroke::web

extern "C" EMSCRIPTEN_KEEPALIVE void onestroke_web_fetch_done(onestroke::web::FetchWebRequests* owner, double id,
                                                              int kind, int status, char* body, char* error,
                                                              double retryAfter) {
  using onestroke::WebResponse;
  WebResponse response;
  response.result = kind == 0 ? WebResponse::Result::Success
                    : kind == 2 ? WebResponse::Result::BodyTooLarge
                                : WebResponse::Result::ConnectionError;
  response.status = status;
  response.body = body;
  response.error = error;
  if (retryAfter >= 0) response.retryAfterSeconds = retryAfter;
  // The response holds copies by now; the buffers from the script are freed even when the owner is
  // gone.
  std::free(body);
  std::free(error);
  if (onestroke::web::Live().count(owner)) owner->Finished(static_cast<onestroke::IWebRequests::Id>(id), std::move(response));
}
