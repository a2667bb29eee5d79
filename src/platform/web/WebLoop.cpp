// The frame loop on requestAnimationFrame; a rest pauses it and a timer or an input resumes it.
#include "platform/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace onestroke::web {
namespace {

constexpr double kLongestAnimationFrameSeconds = 1.0 / 50;

struct Loop {
  std::function<double()> frame;
  bool sleeping = false;
  long timer = 0;
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

// Each frame's length in milliseconds goes to window.onestroke.frames (the last 600), for benchmarks.
EM_JS(void, NoteFrame, (double ms), {
  const page = window.onestroke || (window.onestroke = {});
  const frames = page.frames || (page.frames = []);
  frames.push(ms);
  if (frames.length > 600) frames.shift();
});

void OneFrame() {
  Loop& loop = TheLoop();
  const double start = emscripten_get_now();
  const double wait = loop.frame();
  NoteFrame(emscripten_get_now() - start);
  if (wait < 0) {
    emscripten_cancel_main_loop();
    return;
  }
  if (wait <= kLongestAnimationFrameSeconds) return;
  loop.sleeping = true;
  emscripten_pause_main_loop();
  loop.timer = emscripten_set_timeout([](void*) {
    TheLoop().timer = 0;
    WakeFrames();
  }, wait * 1000, nullptr);
}

// Any input or change of the page ends a rest (SDL queues the event itself).
EM_JS(void, WatchInputs, (), {
  const wake = function() { Module._onestroke_web_wake(); };
  const options = {capture: true, passive: true};
  ["pointerdown", "pointermove", "pointerup", "touchstart", "touchmove", "touchend", "touchcancel", "mousedown",
   "mousemove", "mouseup", "wheel", "keydown", "keyup", "resize", "focus", "blur", "orientationchange"]
      .forEach(function(name) { window.addEventListener(name, wake, options); });
  document.addEventListener("visibilitychange", wake, options);
});

}  // namespace

void RunFrames(std::function<double()> frame) {
  TheLoop().frame = std::move(frame);
  WatchInputs();
  emscripten_set_main_loop(OneFrame, 0, 0);
}

void WakeFrames() {
  Loop& loop = TheLoop();
  if (!loop.sleeping) return;
  loop.sleeping = false;
  if (loop.timer) emscripten_clear_timeout(loop.timer);
  loop.timer = 0;
  emscripten_resume_main_loop();
}

}  // namespace onestroke::web

extern "C" EMSCRIPTEN_KEEPALIVE void onestroke_web_wake() { onestroke::web::WakeFrames(); }
