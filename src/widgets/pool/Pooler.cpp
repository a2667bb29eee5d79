// Handing out, making and hiding pooled clones.
#include "widgets/pool/Pooler.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace onestroke {

namespace {
// Keeps one list of clones per template and reuses idle ones before cloning again. A request finds
// its pool by template id, takes the first Inactive clone or makes one, then puts it under the
// caller's parent. The list does not own the clones: each points back to its pool and keeps its
// own place, so freeing or destroying one updates the pool directly. Release marks and shrinks
// first; hiding is a separate later pass.
void StopRoutinesOf(Entity& entity) {
  for (const auto& component : entity.Components()) component->StopAllRoutines();
  for (const auto& child : entity.Children()) StopRoutinesOf(*child);
}
}  // namespace

PoolerStore::~PoolerStore() {
  // Clones can outlive their pool; with the link cleared, their destructors do not call Forget on
  // a destroyed pool.
  for (ObjPooler* obj : _listObj) obj->_store = nullptr;
}

ObjPooler* PoolerStore::GetAny(const ObjPooler* templ, Entity* parent) {
  if (!templ) return nullptr;
  // With statuses Active, Active, Inactive the search stops at place 2. That clone is returned
  // still Inactive, so a second request before Active() gets the same one.
  while (_firstMaybeIdle < _listObj.size() && _listObj[_firstMaybeIdle]->PoolerStatus() != ObjPoolerStatus::Inactive)
    ++_firstMaybeIdle;
  ObjPooler* obj = _firstMaybeIdle < _listObj.size() ? _listObj[_firstMaybeIdle] : MakeClone(*templ, parent);
  if (obj && obj->PoolerStatus() == ObjPoolerStatus::Inactive && obj->PoolEntity().activeSelf())
    StopRoutinesOf(obj->PoolEntity());  // released, still shown: what hiding would have stopped
  if (obj && parent) obj->PoolEntity().SetParent(parent, true);
  return obj;
}

ObjPooler* PoolerStore::MakeClone(const ObjPooler& templ, Entity* parent) {
  const Entity& source = templ.PoolEntity();
  // A template made in code may be a root: its clone goes straight under the caller's parent.
  Entity* home = source.Parent() ? source.Parent() : parent;
  if (!home) {
    Log::Error("Pooler: a template without a parent needs a parent for its clones", &templ);
    return nullptr;
  }
  const auto& components = source.Components();
  // The template's position among its entity's components finds the matching component on the
  // copy, which relies on cloning keeping their order.
  const auto index = std::find_if(components.begin(), components.end(),
                                  [&](const auto& c) { return c.get() == &templ; }) - components.begin();
  Entity* copy = source.Clone(home);
  if (!source.Parent()) copy->transform.SetWorldPosition(source.transform.WorldPosition());
  auto* obj = static_cast<ObjPooler*>(copy->Components()[static_cast<size_t>(index)].get());
  obj->_store = this;
  obj->_poolIndex = _listObj.size();
  _listObj.push_back(obj);
  return obj;
}

void PoolerStore::Forget(ObjPooler* obj) {
  const size_t index = obj->_poolIndex;
  if (index >= _listObj.size() || _listObj[index] != obj) return;
  _listObj.erase(_listObj.begin() + static_cast<std::ptrdiff_t>(index));
  for (size_t i = index; i < _listObj.size(); ++i) _listObj[i]->_poolIndex = i;
  _firstMaybeIdle = std::min(_firstMaybeIdle, index);
}

// Taking the minimum keeps an earlier idle place: from 5, freeing clone 2 gives 2, and freeing
// clone 7 then leaves it at 2.
void PoolerStore::Freed(const ObjPooler& obj) { _firstMaybeIdle = std::min(_firstMaybeIdle, obj._poolIndex); }

void PoolerStore::InactiveAll() {
  ReleaseAll();
  HideReleased();
}

void PoolerStore::ReleaseAll() {
  size_t inUse = 0;
  for (ObjPooler* obj : _listObj)
    if (obj->PoolerStatus() != ObjPoolerStatus::Inactive) {
      ++inUse;
      obj->SetPoolerStatus(ObjPoolerStatus::Inactive);
    }
  // With 10 of 40 clones in use the limit is 2 * 10 + 16 = 36, so 4 are destroyed. Clones already
  // Inactive are not counted, so a second release in a row lowers the limit to 16.
  ShrinkTo(2 * inUse + kSpareClones);
}

void PoolerStore::HideReleased() {
  // Hiding runs OnDisable hooks, which may take clones from this pool: walk by index.
  for (size_t i = 0; i < _listObj.size(); ++i)
    if (_listObj[i]->PoolerStatus() == ObjPoolerStatus::Inactive && _listObj[i]->PoolEntity().activeSelf())
      _listObj[i]->Inactive();
}

void PoolerStore::ShrinkTo(size_t keep) {
  // Cutting only from the end leaves the places of the remaining clones valid; a clone in use at
  // the end stops the cut.
  while (_listObj.size() > keep && _listObj.back()->PoolerStatus() == ObjPoolerStatus::Inactive) {
    ObjPooler* obj = _listObj.back();
    _listObj.pop_back();
    obj->_store = nullptr;  // out of the pool now: never handed out while it waits to be destroyed
    obj->PoolEntity().SetActive(false);  // a released clone is still shown until it is destroyed
    obj->PoolEntity().Destroy();
  }
  _firstMaybeIdle = std::min(_firstMaybeIdle, _listObj.size());
}

PoolerStore& Pooler::GetPooler(std::uint64_t templateId) {
  // A new id first gets a null entry, filled on the next line. The pool lives on the heap, so this
  // pointer stays valid when _stores grows.
  auto& store = _dict[templateId];
  if (!store) store = _stores.emplace_back(std::make_unique<PoolerStore>()).get();
  return *store;
}

void Pooler::InActiveAll() {
  for (const auto& store : _stores) store->InactiveAll();
}

void Pooler::ReleaseAll() {
  for (const auto& store : _stores) store->ReleaseAll();
}

void Pooler::HideReleased() {
  for (const auto& store : _stores) store->HideReleased();
}

std::vector<PoolerStore*> Pooler::GetListPoolerStore() const {
  std::vector<PoolerStore*> stores;
  for (const auto& store : _stores) stores.push_back(store.get());
  return stores;
}

}  // namespace onestroke
