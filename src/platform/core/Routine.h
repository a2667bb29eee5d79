// Frame-based routines as C++20 coroutines.
//
// A routine is started by a component and resumed by the engine between frames. It suspends on
// WaitSeconds (game time), NextFrame, EndOfFrame, WaitUntil or a nested routine (co_await child()),
// which runs inline until it waits itself. All routines of a component stop when it is deactivated
// or destroyed; a routine stopped while it runs ends at its next wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace onestroke {

class RoutineScheduler;

namespace routine_detail {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

// State shared by a top-level routine and every routine nested in it.
struct Context {
  RoutineScheduler* scheduler = nullptr;
  const void* owner = nullptr;         // the component that started it
  uint64_t id = 0;
  std::coroutine_handle<> current;     // innermost routine: the one to resume
  WaitKind wait = WaitKind::None;
  double resumeAtTime = 0;             // WaitSeconds: game time to resume at
  int64_t suspendedFrame = 0;          // frame in which it last suspended
  std::function<bool()> until;         // WaitUntil
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

}  // namespace routine_detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    routine_detail::Context* context = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.parent) {
          if (p.context) p.context->current = p.parent;
          return p.parent;
        }
        if (p.context) p.context->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  Handle handle() const { return _handle; }

  // Awaiting a routine from another routine runs it as a nested step.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    auto& parentPromise = awaiting.promise();
    _handle.promise().parent = awaiting;
    _handle.promise().context = parentPromise.context;
    if (parentPromise.context) parentPromise.context->current = _handle;
    return _handle;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

// Identifies a started routine for StopRoutine; 0 is none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace routine_detail {
// Base of the waits: records the wait in the running routine's context.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  static Context* ContextOf(std::coroutine_handle<Routine::promise_type> h) { return h.promise().context; }
};
void SuspendOn(Context* context, WaitKind kind, double seconds, std::function<bool()> until);
}  // namespace routine_detail

struct WaitSeconds : routine_detail::WaitBase {
  explicit WaitSeconds(double seconds_) : seconds(seconds_) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    routine_detail::SuspendOn(ContextOf(h), routine_detail::WaitKind::Seconds, seconds, {});
  }
  double seconds;
};

struct NextFrame : routine_detail::WaitBase {
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    routine_detail::SuspendOn(ContextOf(h), routine_detail::WaitKind::NextFrame, 0, {});
  }
};

struct EndOfFrame : routine_detail::WaitBase {
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    routine_detail::SuspendOn(ContextOf(h), routine_detail::WaitKind::EndOfFrame, 0, {});
  }
};

struct WaitUntil : routine_detail::WaitBase {
  explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    routine_detail::SuspendOn(ContextOf(h), routine_detail::WaitKind::Until, 0, condition);
  }
  std::function<bool()> condition;
};

// Runs the engine's routines. One per engine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `routine` at once up to its first wait; the handle is empty when it finished right away.
  RoutineHandle Start(const void* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;
  // The earliest game time a routine waiting on WaitSeconds resumes at; none when no routine waits
  // for a time (routines waiting a frame or a condition go on at whatever pace frames come).
  std::optional<double> NextTimedResume() const;

  // The engine sets the frame's game time at its start, then runs the two phases: after the
  // updates, and at the end of the frame.
  void SetNow(double time, int64_t frame) {
    _time = time;
    _frame = frame;
  }
  void ResumeAfterUpdate();
  void ResumeEndOfFrame();

  double CurrentTime() const { return _time; }
  int64_t CurrentFrame() const { return _frame; }

 private:
  struct Entry {
    std::unique_ptr<routine_detail::Context> context;
    Routine root;
  };
  void Resume(Entry& entry);
  // Marks the routine done; its frames go at once unless it is running (then at its next wait).
  void End(Entry& entry);
  // Drops the ended entries; only between resumptions, so no running frame goes.
  void Compact();

  std::vector<std::unique_ptr<Entry>> _entries;                    // in start order
  std::unordered_map<uint64_t, Entry*> _byId;                      // every entry not yet compacted
  std::unordered_map<const void*, std::vector<Entry*>> _byOwner;  // per owner, less what StopAll ended
  uint64_t _nextId = 1;
  double _time = 0;
  int64_t _frame = 0;
  int _resumeDepth = 0;
};

}  // namespace onestroke
