// The application shell: the window (or a headless offscreen target), the frame loop, lifecycle
// events turned into the engine's pause notification, and drawing only when the picture changed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Args.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/UnderlayCache.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"

struct SDL_Window;
union SDL_Event;

namespace onestroke::sdl {

struct AppOptions {
  bool headless = false;         // no window: an offscreen target of the same size
  int width = 540;               // logical window size (pixels when headless)
  int height = 960;
  std::optional<int64_t> frames; // stop after this many frames (headless runs)
  std::filesystem::path icon;    // the window's icon (a PNG); none when empty or unreadable
  bool fitToDesktop = true;      // a window taller than the desktop is made smaller (not in a page)
  // Takes "--headless", "--frames N", "--size WxH" from args; SDL_VIDEODRIVER=dummy also means
  // headless. An error text for a malformed value.
  static std::string FromCommandLine(Args& args, AppOptions& options);
};

// Time and pacing of the frame loop: real time with sleeps in the game, fixed steps headless.
class FrameStepper {
 public:
  virtual ~FrameStepper() = default;
  virtual double NowSeconds() = 0;
  // Lets the spare time of the frame go by (sleeps; never spins).
  virtual void WaitUntil(double seconds) = 0;
  // A resting screen's wait: until `seconds` or the first event, which stays queued for the next
  // frame. By default no wait at all while an event is queued, else WaitUntil.
  virtual void WaitForEventUntil(double seconds);
  // Whether a still screen may let frames go by while no input comes (real time only).
  virtual bool MayRest() const { return false; }
};

class RealFrameStepper final : public FrameStepper {
 public:
  double NowSeconds() override;
  void WaitUntil(double seconds) override;
  void WaitForEventUntil(double seconds) override;  // asleep until the event comes
  bool MayRest() const override { return true; }
};

// Real time for a loop that the host drives (the browser's animation frames): nothing waits here, the
// time the frame may wait until is noted for the host instead.
class HostedFrameStepper final : public FrameStepper {
 public:
  double NowSeconds() override;
  void WaitUntil(double seconds) override { _wakeAt = seconds; }
  void WaitForEventUntil(double seconds) override { _wakeAt = seconds; }
  bool MayRest() const override { return true; }
  // When the next pass of the loop is due (the host runs it sooner on an input).
  double wakeAt() const { return _wakeAt; }

 private:
  double _wakeAt = 0;
};

// Every frame lasts exactly `dtSeconds`, without waiting.
class FixedFrameStepper final : public FrameStepper {
 public:
  explicit FixedFrameStepper(double dtSeconds = 1.0 / 60) : _dt(dtSeconds) {}
  double NowSeconds() override { return _now; }
  void WaitUntil(double seconds) override { _now = std::max(_now + _dt, seconds); }

 private:
  double _dt;
  double _now = 0;
};

// How the frames of a run went.
struct FrameStats {
  int64_t frames = 0;  // engine frames run
  int64_t drawn = 0;   // frames actually drawn (the others repeated the previous picture)
};

class SdlApp {
 public:
  SdlApp(Engine& engine, AppOptions options, std::unique_ptr<FrameStepper> stepper = nullptr);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Opens the window (or the offscreen target) and the renderer; false when that fails.
  bool Start();
  // The frame loop, until the window closes, Quit is called or the frame budget is spent.
  int Run();
  void Quit() { _quit = true; }
  // Called after every frame's turn to present, with whether a new picture went to the screen.
  void SetPresentedHook(std::function<void(bool drawn)> hook) { _presentedHook = std::move(hook); }

  IRenderBackend& backend() { return *_backend; }
  SDL_Window* window() const { return _window; }
  // Drawable pixels per logical window unit (2 on a double-density display, 1 headless).
  float pixelsPerPoint() const { return _pixelsPerPoint; }
  const FrameStats& stats() const { return _stats; }
  bool isPaused() const { return _pauseReasons != 0; }
  // The picture has not changed for a while and no input came: the loop rests. The first
  // kShortRests rests wait kFirstRestSeconds each (a label that changes every second shows it within
  // a tenth of a second), then each waits twice as long as the one before, up to
  // kLongestRestSeconds. No rest lasts past the time a routine waits for, and the first event ends it
  // at once and brings the full rate back.
  static constexpr int kStillFramesBeforeRest = 30;
  static constexpr int kShortRests = 15;
  static constexpr double kFirstRestSeconds = 0.1;
  static constexpr double kLongestRestSeconds = 1.0;
  bool isResting() const { return _stepper->MayRest() && _stillFrames >= kStillFramesBeforeRest; }

  // One pass of the loop: events, one engine frame, drawing if the picture changed. False once the
  // app should stop.
  bool Step();
  // The application goes to the background (true; the engine pauses and saves) or comes back.
  void SetInBackground(bool background);

 private:
  enum PauseReason : unsigned { kMinimised = 1, kFocusLost = 2, kBackground = 4 };
  // The deltaTime of the frame that starts at `now`; after a rest, what the rest took beyond it goes
  // to the engine as passed time.
  float FrameDelta(double now);
  // Waits for the next event, a routine's time or the end of this rest, whichever comes first.
  void Rest(double frameStart);
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void SetPauseReason(PauseReason reason, bool on);
  void RecordFrame(Scene* scene);
  void Present();
  void ApplyScreenSettings();
  void UpdateSizes();  // pixel density and the screen facts
  static int EventFilter(void* self, SDL_Event* event);

  Engine& _engine;
  AppOptions _options;
  std::unique_ptr<FrameStepper> _stepper;
  SDL_Window* _window = nullptr;
  std::unique_ptr<SdlRenderBackend> _backend;
  SdlInput _input;
  std::unique_ptr<DrawList> _frame, _shown;  // this frame's drawing and the one on screen
  std::unique_ptr<UnderlayCache> _underlay;  // what lies under a popup's backdrop, drawn once
  SceneRenderer _sceneRenderer;
  bool _recorded = false;       // the engine drew this frame
  bool _forceRedraw = true;     // the window needs a full picture (exposed, resized, reset)
  unsigned _pauseReasons = 0;
  bool _quit = false;
  bool _sdlStarted = false;
  float _pixelsPerPoint = 1;
  double _lastFrame = 0;
  FrameStats _stats;
  int _stillFrames = 0;  // frames in a row that drew nothing new and saw no event
  double _restSeconds = 0;  // how long the last pass of the loop rested at most; 0 when it did not
  int _rests = 0;           // rests in a row
  std::function<void(bool)> _presentedHook;
};

}  // namespace onestroke::sdl
