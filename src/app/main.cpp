// One Stroke: the game's entry point.
#include <cstdio>
#include <filesystem>

#include "app/GameAds.h"
#include "app/GameInfo.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "platform/core/Accessibility.h"
#include "platform/core/Args.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/StartupTimeline.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "widgets/art/ArtCatalog.h"

namespace {
// Runs the game as a desktop program: arguments are read and checked, the data folder is settled
// and locked, device, clock and preferences go to Runtime, and then the engine and the SDL app
// start and run. The order matters: main creates no folder until the arguments are accepted, and
// opens the preferences only after trying the lock. Objects handed on by pointer or reference are
// locals of main, so they last until the run is over. A start-up measurement takes the same path
// but quits at its first counted frame.
constexpr const char* kUsage =
    "usage: onestroke [--data-dir DIR] [--content DIR] [--size WxH] [--headless] [--frames N]\n"
    "                 [--no-ads] [--ads-settings FILE] [--ads-latency SECONDS] [--ads-fill 0..1] [--ads-seed N]\n"
    "                 [--ads-debugger]\n"
    "                 [--config-url URL] [--version-host URL] [--measure-startup] [--version] [--help]\n"
    "  --config-url URL    the remote settings document (instead of the build's address)\n"
    "  --version-host URL  scheme, host and port of the version service (\"/app/config?name=...\" is added)\n"
    "  Both take https addresses, or http://127.0.0.1 / http://localhost for a test server.";

// Once the first frame of the tutorial or the main scene is on screen: the start-up timeline as one
// JSON line, and the game stops.
void PrintStartupOnFirstFrame(onestroke::Engine& engine, onestroke::sdl::SdlApp& app) {
  // Frames that drew nothing, or that still show the start-up scene, are passed over. Both
  // references are to locals of main, which stay alive while the app runs.
  app.SetPresentedHook([&engine, &app](bool drawn) {
    const onestroke::Scene* scene = engine.CurrentScene();
    if (!drawn || !scene || scene->buildIndex() == onestroke::kStartupSceneIndex) return;
    onestroke::StartupTimeline::Mark("firstRender");
    std::printf("%s\n", onestroke::StartupTimeline::Json(onestroke::ResidentMemoryMB()).c_str());
    // Output to a pipe is buffered, so the line is pushed out before the shutdown begins.
    std::fflush(stdout);
    app.Quit();
  });
}
}  // namespace

// Exit codes: 2 for bad arguments, 1 when the data folder is in use or the app cannot start, 0
// after version or help, otherwise what Run returns.
int main(int argc, char** argv) {
  using namespace onestroke;
  StartupTimeline::Mark("libraries");
  Args args(argc, argv);
  if (args.Flag("version")) {
    std::printf("%s\n", GameVersionLine().c_str());
    return 0;
  }
  if (args.HelpAsked()) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  AppPaths::ApplyCommandLine(args);
  const bool measureStartup = args.Flag("measure-startup");
  AdsOptions adsOptions;
  // From here the first problem wins: each later check runs only while `error` is empty. A stray
  // word such as "foo" is caught last and reported as "unknown option foo".
  std::string error = AdsOptions::FromCommandLine(args, adsOptions);
  ServiceAddresses addresses = ServiceAddresses::FromBuild();
  if (error.empty()) error = ServiceAddresses::FromCommandLine(args, addresses);
  sdl::AppOptions options;
  if (error.empty()) error = sdl::AppOptions::FromCommandLine(args, options);
  if (error.empty()) error = args.OptionProblem().value_or("");
  if (error.empty() && !args.Positional().empty()) error = "unknown option " + args.Positional().front();
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), kUsage);
    return 2;
  }
  // The device's own facts, clock and preference file; sound and vibration through SDL, silent
  // and still when the machine has neither.
  if (const Picture icon = ShippedArt().Get(art_names::kAppIcon); !icon.Empty())
    options.icon = AppPaths::ContentDir() / icon.file;
  // Has to come before the folder is read below, since the lock, the clean-up and the preferences
  // use that one copy of the path.
  sdl::InstallPlatformDataDir();
  const std::filesystem::path dataDir = AppPaths::DataDir();
  Log::Info("The player's data lives in " + dataDir.string());
  Log::Info("The shipped content is read from " + AppPaths::ContentDir().string());
  // One game per data folder, or the two would save over each other's progress.
  std::error_code ec;
  // The error_code form doesn't throw, so a folder that cannot be created doesn't end the program
  // here.
  std::filesystem::create_directories(dataDir, ec);
  // Declared before the preferences, engine and app, so it is destroyed after them and covers
  // whatever they write while closing.
  const FolderLock dataLock(dataDir);
  if (dataLock.state() == FolderLock::State::Busy) {
    std::fprintf(stderr, "One Stroke is already running with the data folder %s\n", dataDir.c_str());
    return 1;
  }
  // Temporary files are removed only under a held lock: without it, one could belong to a save
  // another running game is still writing.
  if (dataLock.state() == FolderLock::State::Held) {
    if (const int stale = RemoveStaleTempFiles(dataDir))
      Log::Info("Removed " + std::to_string(stale) + " temporary files an interrupted save left behind");
  } else {
    Log::Warning("The data folder cannot be locked (" + dataLock.problem() + "); playing on");
  }
  const auto device = sdl::CreateDevice();
  const SystemClock clock;
  Preferences prefs(dataDir / "prefs.json");
  // Runtime gets plain pointers, so these three are declared before the engine and the app and
  // outlive both.
  Runtime::Install(&prefs, &clock, device.get());
  Engine engine;
  engine.Shared<AdsOptions>() = adsOptions;
  engine.Shared<ServiceAddresses>() = addresses;
  engine.Shared<DeviceMotionPreference>().prefersReducedMotion = DesktopPrefersReducedMotion;  // read at a first start
  sdl::SdlApp app(engine, options);
  if (!app.Start()) return 1;
  StartupTimeline::Mark("video");
  sdl::InstallAudioAndHaptics(engine);
  StartupTimeline::Mark("audio");
  StartGame(engine);  // the start-up scene saves on every pause and pauses when focus is lost
  // Set before Run starts the frame loop, so the first counted frame isn't missed.
  if (measureStartup) PrintStartupOnFirstFrame(engine, app);
  return app.Run();
}
