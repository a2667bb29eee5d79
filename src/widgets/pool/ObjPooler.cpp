// Showing and hiding pooled objects, and their identity.
#include "widgets/pool/ObjPooler.h"

#include "platform/core/Entity.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {
namespace {
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

ObjPooler::ObjPooler() : _instanceId(NextInstanceId()) {}

ObjPooler::ObjPooler(const ObjPooler& other) : Component(other), IObjPooler(other), _instanceId(NextInstanceId()) {}

ObjPooler::~ObjPooler() {
  if (_store) _store->Forget(this);
}

void ObjPooler::Active() {
  entity().SetActive(true);
  _poolerStatus = ObjPoolerStatus::Active;
}

void ObjPooler::Inactive() {
  entity().SetActive(false);
  _poolerStatus = ObjPoolerStatus::Inactive;
}

}  // namespace onestroke
