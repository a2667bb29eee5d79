// Web requests through libcurl's multi interface, advanced without blocking from the frame loop.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/net/WebRequests.h"

namespace onestroke {

class CurlWebRequests final : public IWebRequests {
 public:
  CurlWebRequests();
  ~CurlWebRequests() override;
  CurlWebRequests(const CurlWebRequests&) = delete;
  CurlWebRequests& operator=(const CurlWebRequests&) = delete;

  Id Send(WebRequest request, Done done) override;
  void Cancel(Id id) override;
  void Update() override;
  size_t PendingCount() const override { return _transfers.size() + _refused.size(); }

  struct Transfer;  // one request in flight (defined in the source file)

 private:
  void Finish(Transfer& transfer, int curlCode);

  void* _multi = nullptr;  // CURLM*, made at the first request
  Id _nextId = 1;
  std::map<Id, std::unique_ptr<Transfer>> _transfers;
  struct Refused {
    Id id;
    Done done;
    WebResponse response;
  };
  std::vector<Refused> _refused;  // answered at the next Update
};

}  // namespace onestroke
