// Desktop share: clipboard text through SDL, the picture as a PNG named by the time.
#include "platform/sdl/SdlShareSheet.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/sdl/SdlPng.h"

namespace onestroke::sdl {

namespace {

// Sharing runs in two independent steps: the text goes to the clipboard, then the picture, if
// there is one, is saved to disk. Each success adds to `target`, and an empty `target` at the end
// means nothing was shared. Failures are logged and never stop the other step.
std::filesystem::path DefaultPicturesFolder() {
  // A variable that is set but empty counts as unset, so the next choice is tried.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures";
  return std::filesystem::temp_directory_path();
}

}  // namespace

SdlShareSheet::SdlShareSheet(std::filesystem::path picturesFolder)
    : _picturesFolder(picturesFolder.empty() ? DefaultPicturesFolder() : std::move(picturesFolder)) {}

void SdlShareSheet::Share(const ShareRequest& request, std::function<void(ShareResultKind, const std::string&)> done) {
  const bool copied = SDL_SetClipboardText(request.text.c_str()) == 0;
  if (!copied) Log::Warning(std::string("Share: the clipboard took nothing: ") + SDL_GetError());
  std::string target = copied ? "clipboard" : "";
  if (request.image) {
    std::error_code ec;
    // The error_code form reports failure without throwing, so the callback below is still
    // reached.
    std::filesystem::create_directories(_picturesFolder, ec);
    // Dots separate the time's parts because some file systems refuse colons in names.
    const auto file = _picturesFolder / ("One Stroke " + Runtime::Now().Format("yyyy-MM-dd HH.mm.ss") + ".png");
    const std::string error = SavePng(*request.image, file);
    if (error.empty()) target += (target.empty() ? "" : ", ") + file.string();
    else Log::Warning("Share: the picture could not be saved: " + error);
  }
  if (done) done(target.empty() ? ShareResultKind::NotShared : ShareResultKind::Shared, target);
}

}  // namespace onestroke::sdl
