// One Stroke in the browser: the data folder read from the browser's storage first, then the same game
// as on the desktop, one frame each time the browser asks for one.
#include <algorithm>
#include <memory>

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "app/GameState.h"
#include "platform/core/Engine.h"
#include "platform/core/Accessibility.h"
#include "platform/core/Files.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/StartupTimeline.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/web/BrowserMotion.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/LastingFolder.h"
#include "platform/web/WebLoop.h"
#include "platform/web/WebPage.h"
#include "progress/storage/DataManager.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

constexpr const char* kDataDir = "/data";     // kept in IndexedDB
constexpr const char* kContentDir = "/content";  // packed with the page

// The fonts packed with the page (web/CMakeLists.txt): DejaVu Sans, then the characters of the
// shipped Japanese, Korean and Chinese texts from Noto Sans CJK.
sdl::FontChainFiles PackedFonts() {
  return {{{"/fonts/DejaVuSans.ttf"}, {"/fonts/NotoSansCJK-Regular-subset.otf"}},
          {{"/fonts/DejaVuSans-Bold.ttf"}, {"/fonts/NotoSansCJK-Bold-subset.otf"}}};
}

// Everything a run holds; it lives as long as the page.
struct WebRun {
  SystemClock clock;
  std::unique_ptr<IDevice> device;
  std::unique_ptr<Preferences> prefs;
  Engine engine;
  sdl::HostedFrameStepper* stepper = nullptr;
  std::unique_ptr<sdl::SdlApp> app;
  bool shown = false;
  bool checkpoint = false;  // progress was made this frame: save it at the frame's end
};

// A page may be closed without a word (a phone drops a tab in the background), so a win, the end of
// the tutorial and the opening of a level are saved and copied at once, not only when the page hides.
void SaveCheckpoint(WebRun& run) {
  run.checkpoint = false;
  if (auto* manager = run.engine.PersistentRoot().GetComponentInChildren<DataManager>(true)) manager->SaveAll();
  run.prefs->Save();
  web::LastingFolder::Flush();
}

void SayProgressIsNotSaved(Engine& engine, const std::string& why) {
  Log::Warning("The browser keeps no progress: " + why);
  if (GameRun* run = engine.FindShared<GameRun>())
    run->toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText("popups.progressNotSaved"));
}

void Start(const std::string& storageError) {
  WebRun& run = *new WebRun;  // as long as the page
  Engine& engine = run.engine;
  SetFolderChangedHook([](const std::filesystem::path& folder) {
    if (folder.string().rfind(kDataDir, 0) == 0) web::LastingFolder::MarkChanged();
  });
  web::LastingFolder::OnFlushFailed([&engine](const std::string& why) { SayProgressIsNotSaved(engine, why); });
  Log::Info("The player's data lives in the browser's storage (" + AppPaths::DataDir().string() + ")");
  run.device = std::make_unique<sdl::SdlDevice>(web::IsOnline, web::OpenInNewTab, [&run] {
    return run.stepper ? run.stepper->NowSeconds() : 0.0;
  });
  run.prefs = std::make_unique<Preferences>(AppPaths::DataDir() / "prefs.json");
  Runtime::Install(run.prefs.get(), &run.clock, run.device.get());
  AdsOptions ads;
  ads.enableAds = false;  // no ad network serves the browser
  engine.Shared<AdsOptions>() = ads;
  engine.Shared<ServiceAddresses>() = ServiceAddresses::FromBuild();
  engine.Shared<DeviceMotionPreference>().prefersReducedMotion = web::BrowserPrefersReducedMotion;  // read at a first start

  sdl::AppOptions options;
  options.width = web::PageWidth();
  options.height = web::PageHeight();
  options.fitToDesktop = false;
  auto stepper = std::make_unique<sdl::HostedFrameStepper>();
  run.stepper = stepper.get();
  run.app = std::make_unique<sdl::SdlApp>(engine, options, std::move(stepper));
  if (!run.app->Start()) {
    web::ShowPageMessage("The game cannot draw in this browser.");
    return;
  }
  StartupTimeline::Mark("video");
  sdl::InstallAudioAndHaptics(engine);
  engine.Shared<Haptics>().UseDevice(std::make_unique<web::VibrationHaptics>());
  StartupTimeline::Mark("audio");
  StartGame(engine);

  PersistedValues& values = engine.Shared<PersistedValues>();
  values.winCount.Object()->OnDataChanged.Subscribe([&run](int) { run.checkpoint = true; });
  values.passedTutorial.Object()->OnDataChanged.Subscribe([&run](bool) { run.checkpoint = true; });
  values.currentLevelPlaying.Object()->OnDataChanged.Subscribe([&run](const std::string&) { run.checkpoint = true; });
  values.enableNotification.Object()->OnDataChanged.Subscribe([](bool on) {
    if (on) web::WebNotificationPresenter::AskPermission();
  });
  if (!storageError.empty()) SayProgressIsNotSaved(engine, storageError);
  web::OnPageHidden([&run](bool hidden) {
    run.app->SetInBackground(hidden);
    web::LastingFolder::Flush();
  });
  web::OnBackButton([&engine] { engine.Shared<Keyboard>().Press({KeyCode::Back}); });
  web::SetStateSource([&engine] { return GameStateJson(engine); });
  run.app->SetPresentedHook([&run](bool drawn) {
    const Scene* scene = run.engine.CurrentScene();
    if (run.shown || !drawn || !scene || scene->buildIndex() == kStartupSceneIndex) return;
    run.shown = true;
    StartupTimeline::Mark("firstRender");
    web::ShowGame();
  });
  web::RunFrames([&run] {
    const bool goesOn = run.app->Step();
    if (run.checkpoint) SaveCheckpoint(run);
    web::LastingFolder::Flush();
    return goesOn ? std::max(0.0, run.stepper->wakeAt() - run.stepper->NowSeconds()) : -1.0;
  });
}

}  // namespace
}  // namespace onestroke

int main() {
  using namespace onestroke;
  StartupTimeline::Mark("libraries");
  AppPaths::SetDataDir(kDataDir);
  AppPaths::SetContentDir(kContentDir);
  sdl::FontChainFiles::Choose(PackedFonts());
  web::LastingFolder::Mount(kDataDir, [](const std::string& error) { Start(error); });
  return 0;
}
