// Showing and hiding pooled objects, and their identity.
#include "widgets/pool/ObjPooler.h"

#include "platform/core/Entity.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {
namespace {
// Gives every pooled object, copies included, a fresh id, and tells the pool that made it when it
// becomes free or is destroyed.
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

ObjPooler::ObjPooler() : _instanceId(NextInstanceId()) {}

ObjPooler::ObjPooler(const ObjPooler& other) : Component(other), _instanceId(NextInstanceId()) {}

ObjPooler::~ObjPooler() {
  if (_store) _store->Forget(this);
}

void ObjPooler::Active() {
  entity().SetActive(true);
  SetPoolerStatus(ObjPoolerStatus::Active);
}

void ObjPooler::Inactive() {
  entity().SetActive(false);
  SetPoolerStatus(ObjPoolerStatus::Inactive);
}

void ObjPooler::SetPoolerStatus(ObjPoolerStatus status) {
  _poolerStatus = status;
  // Other statuses need no report: the pool's search steps over a clone that is no longer idle.
  if (_store && status == ObjPoolerStatus::Inactive) _store->Freed(*this);
}

}  // namespace onestroke
