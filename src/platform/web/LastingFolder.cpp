// IDBFS on the data folder, copied with FS.syncfs.
#include "platform/web/LastingFolder.h"

#include <emscripten.h>

#include <cstdlib>

namespace onestroke::web {
namespace {

// Keeps a folder of the in-memory file system in step with IndexedDB. Mount loads it once; after
// that MarkChanged notes a write and Flush starts a copy, whose end comes back through
// onestroke_web_folder_copied. The two flags here allow one copy at a time and remember writes
// made meanwhile.
struct State {
  std::function<void(const std::string&)> loaded;
  std::function<void(const std::string&)> failed;
  bool changed = false;
  bool copying = false;
};

State& TheState() {
  static State state;
  return state;
}

EM_JS(void, MountAndLoad, (const char* folder), {
  const path = UTF8ToString(folder);
  const report = function(err) {
    const text = err ? String(err.name || err.message || err) : "";
    const bytes = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(bytes);
    stringToUTF8(text, buffer, bytes);
    Module._onestroke_web_folder_loaded(buffer);
  };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    // True reads from IndexedDB into memory; CopyOut passes false for the other direction.
    FS.syncfs(true, report);
  } catch (err) {
    report(err);
  }
});

EM_JS(void, CopyOut, (), {
  FS.syncfs(false, function(err) {
    const text = err ? String(err.name || err.message || err) : "";
    const bytes = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(bytes);
    stringToUTF8(text, buffer, bytes);
    Module._onestroke_web_folder_copied(buffer);
  });
});

}  // namespace

void LastingFolder::Mount(const std::string& folder, std::function<void(const std::string&)> loaded) {
  // Stored before the script runs: when mounting throws, the report comes back inside the
  // MountAndLoad call.
  TheState().loaded = std::move(loaded);
  MountAndLoad(folder.c_str());
}

void LastingFolder::MarkChanged() { TheState().changed = true; }

void LastingFolder::Flush() {
  State& state = TheState();
  if (!state.changed || state.copying) return;
  // Cleared before the copy starts, so a write during it sets the flag again and the Flush at its
  // end starts another copy.
  state.changed = false;
  state.copying = true;
  CopyOut();
}

void LastingFolder::OnFlushFailed(std::function<void(const std::string&)> failed) {
  TheState().failed = std::move(failed);
}

}  // namespace onestroke::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void onestroke_web_folder_loaded(char* error) {
  const std::string text = error;
  std::free(error);
  if (auto loaded = std::move(onestroke::web::TheState().loaded)) loaded(text);
}

EMSCRIPTEN_KEEPALIVE void onestroke_web_folder_copied(char* error) {
  const std::string text = error;
  std::free(error);
  auto& state = onestroke::web::TheState();
  state.copying = false;
  // An empty text means success. The handler is not moved out, so it stays for later failures.
  if (!text.empty() && state.failed) state.failed(text);
  onestroke::web::LastingFolder::Flush();  // what changed while this copy ran
}
}
