// Pools of clones, one per template: idle clones are handed out again instead of making new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "widgets/pool/ObjPooler.h"

namespace onestroke {

// The pool of one template: every clone made from it, in creation order.
//
// GetObj hands out the first Inactive clone, or a new DontKnow clone when none is idle; it does not
// change the status, so the caller shows the clone (Active()) once set up, before it asks again.
// Hiding every clone (InactiveAll) also lets the pool shrink: idle clones beyond twice the number that
// were in use, plus a few, are destroyed, so a pool grown for one large level (or list) does not stay
// that large. One destroyed with its scene or parent leaves the list.
//
// A screen that refills the pool at once can release instead: ReleaseAll marks every clone Inactive
// (and shrinks) but leaves them shown; a released clone handed out again keeps its entity active, only
// its routines are stopped, so it skips being deactivated and reactivated. HideReleased then hides the
// released clones that were not handed out again.
class PoolerStore {
 public:
  PoolerStore() = default;
  PoolerStore(const PoolerStore&) = delete;
  PoolerStore& operator=(const PoolerStore&) = delete;
  ~PoolerStore();

  // A clone of `templ` (none without a template); a new clone is made beside the template. When a
  // parent is given the clone becomes its last child, keeping its world position.
  template <class T>
  T* GetObj(const T* templ, Entity* parent = nullptr) {
    static_assert(std::is_base_of_v<ObjPooler, T>, "pooled types derive from ObjPooler");
    return static_cast<T*>(GetAny(templ, parent));
  }

  // The clones whose status is Active, in creation order.
  template <class T = ObjPooler>
  std::vector<T*> ListActive() const {
    std::vector<T*> active;
    for (ObjPooler* obj : _listObj)
      if (obj->PoolerStatus() == ObjPoolerStatus::Active) active.push_back(static_cast<T*>(obj));
    return active;
  }

  // Hides every clone not already Inactive (DontKnow clones too), then shrinks the pool.
  void InactiveAll();
  // Marks every clone Inactive without hiding it, then shrinks the pool (clones destroyed are hidden).
  void ReleaseAll();
  // Hides the Inactive clones still shown: those released and not handed out again.
  void HideReleased();
  // Idle clones kept beyond twice the last use.
  static constexpr size_t kSpareClones = 16;
  const std::vector<ObjPooler*>& Objects() const { return _listObj; }

 private:
  friend class ObjPooler;
  ObjPooler* GetAny(const ObjPooler* templ, Entity* parent);
  ObjPooler* MakeClone(const ObjPooler& templ, Entity* parent);
  void Forget(ObjPooler* obj);
  // Destroys idle clones at the end of the list until at most `keep` are left.
  void ShrinkTo(size_t keep);
  void Freed(const ObjPooler& obj);

  std::vector<ObjPooler*> _listObj;
  // No clone before this place is Inactive, so the search for the first idle one starts here: handing
  // out every clone of a pool after InactiveAll costs the same per clone at any size.
  size_t _firstMaybeIdle = 0;
};

// One owner's pools, keyed by the template's identity. A copy of an owner starts with no pools.
class Pooler {
 public:
  Pooler() = default;
  Pooler(const Pooler&) : Pooler() {}
  Pooler& operator=(const Pooler&) = delete;

  template <class T>
  T* GetObj(const T* templ, Entity* parent = nullptr) {
    return templ ? GetPooler(*templ).GetObj(templ, parent) : nullptr;
  }
  // In every pool, hides each clone whose status is not Inactive.
  void InActiveAll();
  // In every pool, ReleaseAll; then HideReleased once the pools are refilled.
  void ReleaseAll();
  void HideReleased();
  // The template's pool, created empty on first use.
  PoolerStore& GetPooler(const ObjPooler& templ) { return GetPooler(templ.InstanceId()); }
  PoolerStore& GetPooler(std::uint64_t templateId);
  // Every pool, in the order they were first used.
  std::vector<PoolerStore*> GetListPoolerStore() const;

 private:
  std::vector<std::unique_ptr<PoolerStore>> _stores;
  std::unordered_map<std::uint64_t, PoolerStore*> _dict;
};

}  // namespace onestroke
