// Web requests through the browser's fetch: the same rules as the desktop's (https only, plain http
// to the loopback host alone, timeouts, a body cap); answers are handed out by Update on the main thread.
#pragma once

#include <map>
#include <vector>

#include "platform/net/WebRequests.h"

namespace onestroke::web {

class FetchWebRequests final : public IWebRequests {
 public:
  FetchWebRequests();
  ~FetchWebRequests() override;
  FetchWebRequests(const FetchWebRequests&) = delete;
  FetchWebRequests& operator=(const FetchWebRequests&) = delete;

  Id Send(WebRequest request, Done done) override;
  void Cancel(Id id) override;
  void Update() override;
  size_t PendingCount() const override { return _pending.size(); }

  // From the page: a fetch ended (the answer waits for the next Update).
  void Finished(Id id, WebResponse response);

 private:
  Id _nextId = 1;
  std::map<Id, Done> _pending;
  std::vector<std::pair<Id, WebResponse>> _finished;
};

}  // namespace onestroke::web
