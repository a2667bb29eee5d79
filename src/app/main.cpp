// One Stroke: the game's entry point.
#include <cstdio>
#include <cstring>

#include "app/GameAds.h"
#include "app/GameInfo.h"
#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"

namespace {
constexpr const char* kUsage =
    "usage: onestroke [--data-dir DIR] [--content DIR] [--size WxH] [--headless] [--frames N]\n"
    "                 [--no-ads] [--ads-settings FILE] [--ads-latency SECONDS] [--ads-fill 0..1] [--ads-seed N]\n"
    "                 [--version] [--help]";
}  // namespace

int main(int argc, char** argv) {
  using namespace onestroke;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", GameVersionLine().c_str());
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("%s\n", kUsage);
      return 0;
    }
  }
  AppPaths::ApplyCommandLine(argc, argv);
  sdl::AppOptions options;
  AdsOptions adsOptions;
  std::string error = AdsOptions::FromCommandLine(argc, argv, adsOptions);
  if (error.empty()) error = sdl::AppOptions::FromCommandLine(argc, argv, options);
  if (error.empty() && argc > 1) error = std::string("unknown option ") + argv[1];
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), kUsage);
    return 2;
  }
  // The device's own facts, clock and preference file; sound and vibration through SDL, silent
  // and still when the machine has neither.
  const auto device = sdl::CreateDevice();
  const SystemClock clock;
  Preferences prefs(AppPaths::DataDir() / "prefs.json");
  Runtime::Install(&prefs, &clock, device.get());
  Engine engine;
  engine.Shared<AdsOptions>() = adsOptions;
  sdl::InstallAudioAndHaptics(engine);
  StartGame(engine);  // the start-up scene saves on every pause and pauses when focus is lost
  sdl::SdlApp app(engine, options);
  if (!app.Start()) return 1;
  return app.Run();
}
