// Poolable display objects: the status a clone goes through and the base that shows and hides it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace onestroke {

class Entity;
class PoolerStore;

enum class ObjPoolerStatus {
  DontKnow = 0,  // just created, not yet shown or hidden
  Active = 1,    // shown, in use
  Inactive = 2,  // hidden, free for reuse
};

// Base of every pooled component (ways, list items, calendar buttons, toasts, ...): derive with
// ComponentOf<Self, ObjPooler>. A copy (a clone made by a pool) starts as DontKnow, in no pool.
class ObjPooler : public Component {
 public:
  ObjPooler();
  ObjPooler(const ObjPooler& other);
  ~ObjPooler() override;

  // Shows the entity and marks it Active.
  void Active();
  // Hides the entity and marks it Inactive.
  void Inactive();
  // The display object this poolable stands for: what is cloned, re-parented, shown and hidden.
  Entity& PoolEntity() const { return entity(); }
  ObjPoolerStatus PoolerStatus() const { return _poolerStatus; }
  void SetPoolerStatus(ObjPoolerStatus status);

  // Unique for the run, also across copies: the identity by which pools tell templates apart.
  std::uint64_t InstanceId() const { return _instanceId; }

 private:
  friend class PoolerStore;
  ObjPoolerStatus _poolerStatus = ObjPoolerStatus::DontKnow;
  std::uint64_t _instanceId;
  PoolerStore* _store = nullptr;  // the pool that made this clone, told when the clone is freed or destroyed
  size_t _poolIndex = 0;          // its place in the pool's list
};

}  // namespace onestroke
