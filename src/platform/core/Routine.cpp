// Routine scheduling: waits, resumption phases and safe stopping.
#include "platform/core/Routine.h"

#include <algorithm>
#include <cassert>

namespace onestroke {
namespace routine_detail {

void SuspendOn(Context* context, WaitKind kind, double seconds, std::function<bool()> until) {
  assert(context && "routine waited without being started by a component");
  if (!context) return;
  context->wait = kind;
  context->until = std::move(until);
  context->suspendedFrame = context->scheduler->CurrentFrame();
  context->resumeAtTime = context->scheduler->CurrentTime() + seconds;
}

}  // namespace routine_detail

using routine_detail::Context;
using routine_detail::WaitKind;

RoutineScheduler::~RoutineScheduler() { _entries.clear(); }

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto context = std::make_unique<Context>();
  context->scheduler = this;
  context->owner = owner;
  context->id = _nextId++;
  context->current = routine.handle();
  routine.handle().promise().context = context.get();
  const RoutineHandle handle{context->id};
  _entries.push_back({std::move(context), std::move(routine)});
  Resume(_entries.back());
  Compact();
  return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Entry& entry) {
  Context& c = *entry.context;
  c.wait = WaitKind::None;
  c.until = nullptr;
  c.running = true;
  ++_resumeDepth;
  // The entry may move while the routine runs (a routine can start others), so keep the context.
  std::coroutine_handle<> h = c.current;
  h.resume();
  --_resumeDepth;
  c.running = false;
  if (c.stopRequested) c.done = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : _entries) {
    if (e.context->id != handle.id || e.context->done) continue;
    if (e.context->running) e.context->stopRequested = true;
    else e.context->done = true;
  }
  Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& e : _entries) {
    if (e.context->owner != owner || e.context->done) continue;
    if (e.context->running) e.context->stopRequested = true;
    else e.context->done = true;
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return e.context->id == handle.id && !e.context->done && !e.context->stopRequested;
  });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
    return !e.context->done && !e.context->stopRequested;
  }));
}

void RoutineScheduler::Compact() {
  // Frames are only destroyed when no routine is running, so none is destroyed while it executes.
  if (_resumeDepth > 0) return;
  std::erase_if(_entries, [](const Entry& e) { return e.context->done; });
}

void RoutineScheduler::ResumeAfterUpdate() {
  const double time = _time;
  const int64_t frame = _frame;
  // Routines started during this phase wait for the next frame's phase.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    Context& c = *_entries[i].context;
    if (c.done || c.stopRequested || c.suspendedFrame >= frame) continue;
    bool ready = false;
    switch (c.wait) {
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Seconds: ready = time + 1e-6 >= c.resumeAtTime; break;
      case WaitKind::Until: ready = !c.until || c.until(); break;
      default: break;
    }
    if (ready && !c.done && !c.stopRequested) Resume(_entries[i]);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t count = _entries.size();
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    Context& c = *_entries[i].context;
    if (c.done || c.stopRequested || c.wait != WaitKind::EndOfFrame) continue;
    Resume(_entries[i]);
  }
  Compact();
}

}  // namespace onestroke
