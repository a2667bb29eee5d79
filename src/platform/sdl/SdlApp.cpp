// The application shell: window or headless target, frame loop, lifecycle, redraw only on change.
//
// Design: every frame the scene is drawn into a recorded draw list (cheap: no pixels are touched).
// When the recording equals the one on screen and no texture changed, nothing is drawn or
// presented, so a still screen costs one engine frame and one comparison every 1/60 s; the rest of
// the frame is slept off. Once the picture has stayed the same for a while the loop rests: it sleeps
// until an event, the next routine's time or a wait that grows to a second, so a screen left alone
// runs about one frame a second after the first two seconds.
#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "BuildSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlScreen.h"

namespace onestroke::sdl {
namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long h = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
  if (file.empty()) return;
  std::optional<Image> icon = LoadPng(file);
  if (!icon) {
    Log::Warning("The window icon cannot be read: " + file.string());
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning(std::string("The window icon cannot be made: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

}  // namespace

std::string AppOptions::FromCommandLine(Args& args, AppOptions& options) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "dummy") == 0) options.headless = true;
  if (args.Flag("headless")) options.headless = true;
  if (std::optional<std::string> text = args.Option("frames")) {
    char* end = nullptr;
    const long long n = std::strtoll(text->c_str(), &end, 10);
    if (*end != '\0' || n <= 0) return "--frames needs a positive number";
    options.frames = n;
  }
  if (std::optional<std::string> text = args.Option("size"))
    if (!ParseSize(*text, options.width, options.height)) return "--size needs WIDTHxHEIGHT, e.g. 540x960";
  return {};
}

double RealFrameStepper::NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double HostedFrameStepper::NowSeconds() { return RealFrameStepper().NowSeconds(); }

void RealFrameStepper::WaitUntil(double seconds) {
  const double left = seconds - NowSeconds();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void FrameStepper::WaitForEventUntil(double seconds) {
  SDL_PumpEvents();
  if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) WaitUntil(seconds);
}

void RealFrameStepper::WaitForEventUntil(double seconds) {
  // Whole milliseconds, rounded up: waking a little early would only cost another wait.
  const double left = std::ceil((seconds - NowSeconds()) * 1000);
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left, 60'000.0)));
}

SdlApp::SdlApp(Engine& engine, AppOptions options, std::unique_ptr<FrameStepper> stepper)
    : _engine(engine),
      _options(options),
      _stepper(std::move(stepper)),
      _input(engine.Touches(), engine.Shared<Keyboard>(), &engine.Shared<MouseWheel>()) {
  if (!_stepper) {
    if (_options.headless)
      _stepper = std::make_unique<FixedFrameStepper>();
    else
      _stepper = std::make_unique<RealFrameStepper>();
  }
}

SdlApp::~SdlApp() {
  _engine.SetRenderHook(nullptr);
  _frame.reset();
  _shown.reset();
  _backend.reset();
  if (_window) SDL_DestroyWindow(_window);
  if (_sdlStarted) {
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool SdlApp::Start() {
  if (_options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ConfigureInputHints();
  if (InitVideoWithoutInputMethod() != 0) {
    Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
    return false;
  }
  _sdlStarted = true;
  if (_options.headless) {
    _backend = SdlRenderBackend::Offscreen(_options.width, _options.height);
  } else {
    int width = _options.width, height = _options.height;
    // Keep the portrait window inside the desktop.
    SDL_Rect usable;
    if (_options.fitToDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && height > usable.h * 9 / 10) {
      width = width * (usable.h * 9 / 10) / height;
      height = usable.h * 9 / 10;
    }
    _window = SDL_CreateWindow(build::kAppName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
      Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
      return false;
    }
    SetWindowIcon(_window, _options.icon);
    _backend = SdlRenderBackend::ForWindow(_window);
  }
  if (!_backend) return false;
  _frame = std::make_unique<DrawList>(*_backend);
  _shown = std::make_unique<DrawList>(*_backend);
  _underlay = std::make_unique<UnderlayCache>(*_backend);
  SDL_SetEventFilter(&SdlApp::EventFilter, this);
  _engine.SetRenderHook([this](Scene& scene) { RecordFrame(&scene); });
  UpdateSizes();
  ApplyScreenSettings();
  _lastFrame = _stepper->NowSeconds();
  return true;
}

int SdlApp::Run() {
  while (Step()) {
  }
  // The window goes at once; the pause notification then saves the player's progress before the
  // process ends.
  if (_window) {
    SDL_HideWindow(_window);
    SDL_PumpEvents();
  }
  if (!isPaused()) _engine.Pause(true);
  return 0;
}

bool SdlApp::Step() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (_quit) return false;
  if (isPaused()) {
    _engine.Shared<Audio>().backend().Rest();
    // Nothing runs in the background: wait for the event that brings the game back.
    _stepper->WaitForEventUntil(_stepper->NowSeconds() + 0.25);
    return !_quit;
  }
  ApplyScreenSettings();
  const double now = _stepper->NowSeconds();
  _input.Tick(SDL_GetTicks() / 1000.0);
  if (_input.HoldingDirection()) _stillFrames = 0;  // a held controller direction repeats without events
  _recorded = false;
  _engine.Frame(FrameDelta(now));
  if (!_recorded) RecordFrame(nullptr);
  const int64_t drawnBefore = _stats.drawn;
  Present();
  if (_presentedHook) _presentedHook(_stats.drawn != drawnBefore);
  ++_stats.frames;
  // Controllers start once the first frame is out: looking for them costs the start nothing.
  if (_stats.frames == 1 && !_options.headless) _input.StartControllers();
  if (_quit || (_options.frames && _stats.frames >= *_options.frames)) return false;
  const int rate = _engine.settings().targetFrameRate;
  if (isResting() && rate > 0) {
    Rest(now);
  } else {
    _restSeconds = 0;
    _rests = 0;
    if (rate > 0) _stepper->WaitUntil(now + 1.0 / rate);
  }
  return true;
}

float SdlApp::FrameDelta(double now) {
  const double elapsed = std::max(0.0, now - _lastFrame);
  _lastFrame = now;
  if (_restSeconds == 0) return static_cast<float>(std::min<double>(elapsed, Time::maximumDeltaTime));
  // A frame after a rest is an ordinary one; what the rest took beyond it goes by as game time, so
  // routines and fixed steps keep pace with the clock. When an event ended the rest, the frame that
  // answers it is as short as any (what the event starts does not jump ahead by the rest). A rest
  // that overran (the machine slept) counts no more than a late frame beyond its planned length.
  const double rested = std::min(elapsed, _restSeconds + Time::maximumDeltaTime);
  double frame = std::min<double>(rested, Time::maximumDeltaTime);
  if (_stillFrames == 0) frame = std::min(frame, 1.0 / std::max(1, _engine.settings().targetFrameRate));
  _engine.PassTime(rested - frame);
  return static_cast<float>(frame);
}

void SdlApp::Rest(double frameStart) {
  _restSeconds = ++_rests <= kShortRests ? kFirstRestSeconds : std::min(2 * _restSeconds, kLongestRestSeconds);
  double until = frameStart + _restSeconds;
  // Game time runs with the clock while resting: a routine due at game time T is due T - now from here.
  if (const std::optional<double> due = _engine.Routines().NextTimedResume())
    until = std::min(until, frameStart + (*due - _engine.time().time));
  _engine.Shared<Audio>().backend().Rest();
  _stepper->WaitForEventUntil(until);
}

void SdlApp::RecordFrame(Scene* scene) {
  _recorded = true;
  if (scene) {
    _sceneRenderer.RenderFrame(*scene, *_frame);
  } else {
    _frame->BeginFrame(Color::Black());
    _frame->EndFrame();
  }
}

void SdlApp::Present() {
  if (_forceRedraw || !_frame->SameAs(*_shown)) {
    // Only the changed part when the picture on screen is whole and up to date.
    _underlay->Replay(*_frame, *_backend, _forceRedraw ? std::nullopt : _frame->ChangedArea(*_shown));
    ++_stats.drawn;
    _forceRedraw = false;
    _stillFrames = 0;
  } else {
    ++_stillFrames;
  }
  _frame->Swap(*_shown);
}

void SdlApp::ApplyScreenSettings() {
  const bool keepAwake = _engine.settings().screenNeverSleeps;
  if (keepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    if (keepAwake)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

void SdlApp::UpdateSizes() {
  ScreenFacts facts;
  if (_window) {
    facts = ReadScreenFacts(_window);
  } else {
    facts.width = _backend->Width();
    facts.height = _backend->Height();
    facts.safeArea = {0, 0, static_cast<float>(facts.width), static_cast<float>(facts.height)};
  }
  _pixelsPerPoint = facts.pixelsPerPoint;
  Screen::Set(facts);
  // Fine enough that a swipe never jumps over a dot, whatever the board's scale.
  _engine.Touches().SetMaxStepPixels(std::max(2.f, static_cast<float>(std::min(facts.width, facts.height)) / 64.f));
}

void SdlApp::SetPauseReason(PauseReason reason, bool on) {
  const bool wasPaused = isPaused();
  _pauseReasons = on ? (_pauseReasons | reason) : (_pauseReasons & ~static_cast<unsigned>(reason));
  if (wasPaused == isPaused()) return;
  _engine.Pause(isPaused());
  if (!isPaused()) {
    _lastFrame = _stepper->NowSeconds();  // the time away is not a frame
    _restSeconds = 0;
    _rests = 0;
    _forceRedraw = true;
  }
}

void SdlApp::SetInBackground(bool background) {
  if (background) _input.ReleaseAll();
  SetPauseReason(kBackground, background);
}

// Android announces the trip to the background through the filter, the last moment with CPU time.
int SdlApp::EventFilter(void* self, SDL_Event* event) {
  auto* app = static_cast<SdlApp*>(self);
  switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
      app->SetInBackground(true);
      return 0;
    case SDL_APP_DIDENTERFOREGROUND:
      app->SetInBackground(false);
      return 0;
    default:
      return 1;
  }
}

void SdlApp::HandleEvent(const SDL_Event& event) {
  _stillFrames = 0;
  if (_input.Handle(event)) return;  // touch, mouse and keys
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      _quit = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      _backend->RebuildTextures();
      _forceRedraw = true;
      break;
    default:
      break;
  }
}

void SdlApp::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      _input.ReleaseAll();
      SetPauseReason(kMinimised, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetPauseReason(kMinimised, false);
      _forceRedraw = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!_engine.settings().runInBackground) SetPauseReason(kFocusLost, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPauseReason(kFocusLost, false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      _backend->WindowResized();
      UpdateSizes();
      _forceRedraw = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      _forceRedraw = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      _quit = true;
      break;
    default:
      break;
  }
}

}  // namespace onestroke::sdl
