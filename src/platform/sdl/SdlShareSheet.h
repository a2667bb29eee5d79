// The desktop's share sheet: the text goes to the clipboard and a picture into the pictures folder.
#pragma once

#include <filesystem>

#include "platform/sharing/SharingPlatform.h"

namespace onestroke::sdl {

class SdlShareSheet final : public IShareSheet {
 public:
  // `picturesFolder`: where pictures go ($XDG_PICTURES_DIR, else ~/Pictures, when left empty).
  explicit SdlShareSheet(std::filesystem::path picturesFolder = {});
  // The target reported is "clipboard" or "clipboard, PATH" when a picture was saved.
  void Share(const ShareRequest& request, std::function<void(ShareResultKind, const std::string&)> done) override;

 private:
  std::filesystem::path _picturesFolder;
};

}  // namespace onestroke::sdl
