// Page events into the game; the page's own script (web/shell.js) draws the loading screen.
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace onestroke::web {
namespace {

// Connects page events to the game's handlers and gives the page a view of the game's state. Each
// setter stores its function in this one shared object and then installs the script listeners,
// which come back through the exported functions at the end. Set each handler once: another call
// replaces the function but adds its listeners again, so one event would run it twice.
struct Page {
  std::function<void(bool)> hidden;
  std::function<void()> back;
  std::function<std::string()> state;
  std::string lastState;
};

Page& ThePage() {
  static Page page;
  return page;
}

EM_JS(void, WatchVisibility, (), {
  document.addEventListener("visibilitychange", function() {
    // Leaving the page can raise both this event and pagehide, so the handler may hear true twice
    // in a row.
    Module._onestroke_web_page_hidden(document.visibilityState === "hidden" ? 1 : 0);
  });
  window.addEventListener("pagehide", function() { Module._onestroke_web_page_hidden(1); });
  window.addEventListener("pageshow", function(e) { if (e.persisted) Module._onestroke_web_page_hidden(0); });
});

// Back would leave the page, so an extra history entry is put on top for it to use up. After a
// reload the entry may still be there, and no second one is pushed.
EM_JS(void, WatchBack, (), {
  if (!history.state || !history.state.onestroke) history.pushState({onestroke: 1}, "");
  window.addEventListener("popstate", function() {
    // The press used up the entry; a new one catches the next press.
    history.pushState({onestroke: 1}, "");
    Module._onestroke_web_back();
    Module._onestroke_web_wake();
  });
});

EM_JS(void, ExposeState, (), {
  window.onestroke = window.onestroke || {};
  // The game gives window pixels; the canvas sits inside the safe area, so page pixels add its corner.
  window.onestroke.state = function() {
    const state = JSON.parse(UTF8ToString(Module._onestroke_web_state()));
    const corner = document.getElementById("canvas").getBoundingClientRect();
    // With the canvas corner at left 5 and top 40, the point [10, 20] becomes [15, 60].
    const shift = function(p) { return [p[0] + corner.left, p[1] + corner.top]; };
    (state.dots || []).forEach(function(dot) { dot.px = shift(dot.px); });
    const points = state.buttonPoints || {};
    Object.keys(points).forEach(function(name) { points[name] = shift(points[name]); });
    return JSON.stringify(state);
  };
});

EM_JS(void, PageReady, (), {
  if (Module.onGameShown) Module.onGameShown();
});

// The size as laid out on the page, in CSS pixels, not that of the canvas's drawing buffer.
EM_JS(int, CanvasWidth, (), { return Math.round(document.getElementById("canvas").getBoundingClientRect().width); });
EM_JS(int, CanvasHeight, (), { return Math.round(document.getElementById("canvas").getBoundingClientRect().height); });

EM_JS(void, PageMessage, (const char* text), {
  if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});

}  // namespace

void OnPageHidden(std::function<void(bool)> hidden) {
  ThePage().hidden = std::move(hidden);
  WatchVisibility();
}

void OnBackButton(std::function<void()> back) {
  ThePage().back = std::move(back);
  WatchBack();
}

void SetStateSource(std::function<std::string()> state) {
  ThePage().state = std::move(state);
  ExposeState();
}

void ShowGame() { PageReady(); }

int PageWidth() { return CanvasWidth(); }

int PageHeight() { return CanvasHeight(); }

void ShowPageMessage(const std::string& text) { PageMessage(text.c_str()); }

}  // namespace onestroke::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void onestroke_web_page_hidden(int hidden) {
  if (auto& handler = onestroke::web::ThePage().hidden) handler(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void onestroke_web_back() {
  if (auto& handler = onestroke::web::ThePage().back) handler();
}

// The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* onestroke_web_state() {
  auto& page = onestroke::web::ThePage();
  // Kept in the page object because the script reads the characters after this function has
  // returned.
  page.lastState = page.state ? page.state() : std::string("null");
  return page.lastState.c_str();
}
}
