// Routine scheduling: waits, resumption phases and safe stopping.
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Check.h"

namespace onestroke {
namespace routine_detail {

// Keeps started coroutines in start order and resumes those whose wait is over, in two phases per
// frame, after SetNow has set the time and frame number. Awaiting a wait ends in SuspendOn, which
// records it in the Context shared by a routine and those nested in it; a later phase reads it
// there and resumes the innermost handle. Stopping a suspended routine frees its frames at once,
// while a running one is only flagged until it suspends. Compact then drops the ended entries.
void SuspendOn(Context* context, WaitKind kind, double seconds, std::function<bool()> until) {
  ONESTROKE_ASSERT(context && "routine waited without being started by a component");
  context->wait = kind;
  context->until = std::move(until);
  context->suspendedFrame = context->scheduler->CurrentFrame();
  context->resumeAtTime = context->scheduler->CurrentTime() + seconds;
}

}  // namespace routine_detail

using routine_detail::Context;
using routine_detail::WaitKind;

// Members are destroyed in reverse order, so without this the lookup maps would go before the
// frames, whose locals may still call in.
RoutineScheduler::~RoutineScheduler() { _entries.clear(); }

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->context = std::make_unique<Context>();
  Context& context = *entry->context;
  context.scheduler = this;
  context.owner = owner;
  context.id = _nextId++;
  context.current = routine.handle();
  routine.handle().promise().context = &context;
  entry->root = std::move(routine);
  // The entry lives on the heap, so this pointer holds even when the routine starts others and the
  // vector grows.
  Entry* raw = entry.get();
  _entries.push_back(std::move(entry));
  _byId.emplace(context.id, raw);
  _byOwner[owner].push_back(raw);
  const RoutineHandle handle{context.id};
  Resume(*raw);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Entry& entry) {
  Context& c = *entry.context;
  c.wait = WaitKind::None;
  c.until = nullptr;
  c.running = true;
  // A depth and not a flag, because a running routine can start another, which resumes inside this
  // call.
  ++_resumeDepth;
  std::coroutine_handle<> h = c.current;
  h.resume();
  --_resumeDepth;
  c.running = false;
  // The routine has suspended by now, so a stop asked for while it ran can take effect.
  if (c.stopRequested) c.done = true;
  if (c.done) entry.root = Routine{};  // finished or stopped: its frames go now
}

void RoutineScheduler::End(Entry& entry) {
  Context& c = *entry.context;
  if (c.done) return;
  if (c.running) {
    // A running coroutine's frame must not be destroyed; Resume finishes the job.
    c.stopRequested = true;
    return;
  }
  c.done = true;
  entry.root = Routine{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (auto it = _byId.find(handle.id); it != _byId.end()) End(*it->second);
}

void RoutineScheduler::StopAll(const void* owner) {
  auto it = _byOwner.find(owner);
  if (it == _byOwner.end()) return;
  // Ending a routine frees its frame, whose locals may start or stop routines: walk the list taken out.
  // What ended leaves the owner's list at once, so an owner stopped again and again before the next
  // frame's compaction walks only what it started since.
  std::vector<Entry*> owned = std::move(it->second);
  _byOwner.erase(it);
  for (Entry* entry : owned) End(*entry);
  // Only routines that were running are left; they stay listed until they suspend.
  std::erase_if(owned, [](const Entry* e) { return e->context->done; });
  if (owned.empty()) return;
  std::vector<Entry*>& now = _byOwner[owner];  // routines its stopping started come after
  // Put in front, so the list keeps start order.
  now.insert(now.begin(), owned.begin(), owned.end());
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = _byId.find(handle.id);
  return it != _byId.end() && !it->second->context->done && !it->second->context->stopRequested;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
    return !e->context->done && !e->context->stopRequested;
  }));
}

std::optional<double> RoutineScheduler::NextTimedResume() const {
  std::optional<double> next;
  for (const auto& e : _entries) {
    const Context& c = *e->context;
    if (c.done || c.stopRequested || c.wait != WaitKind::Seconds) continue;
    if (!next || c.resumeAtTime < *next) next = c.resumeAtTime;
  }
  return next;
}

void RoutineScheduler::Compact() {
  // A Resume further up the stack still uses its entry.
  if (_resumeDepth > 0) return;
  std::erase_if(_entries, [this](const std::unique_ptr<Entry>& e) {
    const Context& c = *e->context;
    if (!c.done) return false;
    _byId.erase(c.id);
    if (auto owned = _byOwner.find(c.owner); owned != _byOwner.end()) {  // StopAll drops what it ended
      std::erase(owned->second, e.get());
      if (owned->second.empty()) _byOwner.erase(owned);
    }
    return true;
  });
}

void RoutineScheduler::ResumeAfterUpdate() {
  const double time = _time;
  const int64_t frame = _frame;
  // Routines started during this phase wait for the next frame's phase.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    Context& c = *_entries[i]->context;
    // A routine that suspended in frame 10 is looked at from frame 11 on, so even WaitSeconds(0)
    // lasts until the next frame.
    if (c.done || c.stopRequested || c.suspendedFrame >= frame) continue;
    bool ready = false;
    switch (c.wait) {
      case WaitKind::NextFrame: ready = true; break;
      // The tolerance absorbs rounding in summed frame times: a wait until 2.0 is over at
      // 1.9999995.
      case WaitKind::Seconds: ready = time + 1e-6 >= c.resumeAtTime; break;
      case WaitKind::Until: ready = !c.until || c.until(); break;
      default: break;
    }
    // Checked again because the condition just called may have stopped this very routine.
    if (ready && !c.done && !c.stopRequested) Resume(*_entries[i]);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t count = _entries.size();
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    Context& c = *_entries[i]->context;
    // With no frame test, a wait begun in this frame's updates ends in the same frame. Each entry
    // is visited once, so a routine that waits for EndOfFrame again goes on in the next frame.
    if (c.done || c.stopRequested || c.wait != WaitKind::EndOfFrame) continue;
    Resume(*_entries[i]);
  }
  Compact();
}

}  // namespace onestroke
