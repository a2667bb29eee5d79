// The headless application shell: frame loop, redraw only on change, lifecycle pauses.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/scene/LineRenderer.h"
#include "platform/sdl/SdlApp.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Records the pause notifications it receives.
class PauseProbe : public ComponentOf<PauseProbe> {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool pauseStatus) override { pauses.push_back(pauseStatus); }
};

// Moves its line a little every frame: the picture never repeats.
class Wiggle : public ComponentOf<Wiggle> {
 public:
  void Update(float dt) override {
    auto* line = entity().GetComponent<LineRenderer>();
    line->SetPosition(1, line->GetPosition(1) + Vec3(dt, 0, 0));
  }
};

// What each frame saw: its deltaTime, the game time and whether a finger landed.
class FrameLog : public ComponentOf<FrameLog> {
 public:
  struct Seen {
    float dt;
    double time;
    bool landed;
  };
  std::vector<Seen> frames;
  int fixedSteps = 0;
  std::optional<double> wokenAt;  // the game time the routine below resumed at

  void FixedUpdate(float) override { ++fixedSteps; }
  void Update(float dt) override {
    const auto& touches = engine()->Touches().Touches();
    const bool landed = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Down; });
    frames.push_back({dt, engine()->time().time, landed});
  }
  void WakeAfter(double seconds) { StartRoutine(IeWake(seconds)); }

 private:
  Routine IeWake(double seconds) {
    co_await WaitSeconds(seconds);
    wokenAt = engine()->time().time;
  }
};

struct ShellFixture : ::testing::Test {
  test::TestRuntime runtime;
  Engine engine{std::make_unique<ManualRealtimeClock>()};
  PauseProbe* probe = nullptr;
  FrameLog* log = nullptr;
  bool wiggle = false;

  std::unique_ptr<sdl::SdlApp> StartApp(int64_t frames, std::unique_ptr<sdl::FrameStepper> stepper = nullptr) {
    engine.RegisterScene(0, [this](Scene& scene) {
      scene.Root().CreateChild("camera")->AddComponent<Camera>();
      Entity* line = scene.Root().CreateChild("line");
      auto* renderer = line->AddComponent<LineRenderer>();
      renderer->SetPositionCount(2);
      renderer->SetPosition(1, {1, 1, 0});
      if (wiggle) line->AddComponent<Wiggle>();
      probe = line->AddComponent<PauseProbe>();
      log = line->AddComponent<FrameLog>();
    });
    engine.LoadScene(0);
    sdl::AppOptions options;
    options.headless = true;
    options.width = 90;
    options.height = 160;
    options.frames = frames;
    auto app = std::make_unique<sdl::SdlApp>(engine, options, std::move(stepper));
    EXPECT_TRUE(app->Start());
    return app;
  }
};

TEST_F(ShellFixture, AStillSceneIsDrawnOnceAndAMovingOneEveryFrame) {
  auto app = StartApp(30);
  EXPECT_EQ(app->Run(), 0);
  EXPECT_EQ(app->stats().frames, 30);
  EXPECT_EQ(app->stats().drawn, 1);
  EXPECT_NEAR(engine.time().time, 29 / 60.0, 1e-6);  // fixed steps; the first frame has no elapsed time
  EXPECT_EQ(app->backend().Width(), 90);
  EXPECT_EQ(probe->pauses, std::vector<bool>{true});  // the pause before quitting saves progress
}

TEST_F(ShellFixture, ChangingPicturesAreDrawnEveryFrame) {
  wiggle = true;
  auto app = StartApp(10);
  app->Run();
  EXPECT_EQ(app->stats().drawn, 10);
}

// Fixed steps on a clock that, like the real one, lets a still screen rest. A tap can be set to come
// some time into a rest.
class RestingStepper final : public sdl::FrameStepper {
 public:
  double NowSeconds() override { return now; }
  void WaitUntil(double seconds) override { now = std::max(now + 1.0 / 60, seconds); }
  void WaitForEventUntil(double seconds) override {
    rests.push_back(seconds - now);
    if (tapAfter && now + *tapAfter < seconds) {
      now += *std::exchange(tapAfter, std::nullopt);
      SDL_Event tap{};
      tap.type = SDL_MOUSEBUTTONDOWN;
      tap.button.button = SDL_BUTTON_LEFT;
      tap.button.x = tap.button.y = 10;
      SDL_PushEvent(&tap);
      return;
    }
    FrameStepper::WaitForEventUntil(seconds);
  }
  bool MayRest() const override { return true; }

  double now = 0;
  std::vector<double> rests;        // how long each rest was to last at most
  std::optional<double> tapAfter;   // into the next rest long enough
};

// Counts the sound output's rests.
class RestCountingAudio final : public SilentAudio {
 public:
  explicit RestCountingAudio(int& rests) : SilentAudio([] { return 0.0; }), _rests(rests) {}
  void Rest() override { ++_rests; }

 private:
  int& _rests;
};

struct RestFixture : ShellFixture {
  RestingStepper* clock = nullptr;
  std::unique_ptr<sdl::SdlApp> app;
  int audioRests = 0;

  void SetUp() override {
    engine.Shared<Audio>().UseBackend(std::make_unique<RestCountingAudio>(audioRests));
    auto stepper = std::make_unique<RestingStepper>();
    clock = stepper.get();
    app = StartApp(1000, std::move(stepper));
  }
  // The first frame is drawn; the frames after it draw nothing new until the loop rests.
  void StepUntilResting() {
    for (int i = 0; i <= sdl::SdlApp::kStillFramesBeforeRest; ++i) {
      EXPECT_FALSE(app->isResting()) << i;
      app->Step();
    }
    ASSERT_TRUE(app->isResting());
  }
};

TEST_F(RestFixture, RestsGrowToASecondAndGameTimeKeepsPaceWithTheClock) {
  StepUntilResting();  // its last frame begins the first rest
  EXPECT_EQ(audioRests, 1);  // the sound output rests with the screen, not every frame
  const int shortRests = sdl::SdlApp::kShortRests;
  for (int i = 0; i < shortRests + 4; ++i) app->Step();
  std::vector<double> expected(shortRests, 0.1);
  expected.insert(expected.end(), {0.2, 0.4, 0.8, 1.0, 1.0});
  ASSERT_EQ(clock->rests.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(clock->rests[i], expected[i], 1e-9) << i;
  EXPECT_FLOAT_EQ(log->frames.back().dt, Time::maximumDeltaTime);  // no frame is longer than a late one
  // Game time and fixed steps kept pace with the clock, which has gone on into the next rest.
  EXPECT_NEAR(engine.time().time, clock->now - 1.0, 1e-5);
  EXPECT_NEAR(log->fixedSteps, engine.time().time / Time::fixedDeltaTime, 1.0);
}

TEST_F(RestFixture, ARoutineDueInAFewSecondsEndsTheRestOnTime) {
  StepUntilResting();
  const double start = engine.time().time;
  log->WakeAfter(4.0);
  for (int i = 0; i < 40 && !log->wokenAt; ++i) app->Step();
  ASSERT_TRUE(log->wokenAt);
  EXPECT_NEAR(*log->wokenAt - start, 4.0, 1e-5);  // not at the end of the rest it fell in (4.9)
  EXPECT_TRUE(app->isResting());                 // the routine changed nothing on screen
}

TEST_F(RestFixture, ATapDuringARestIsAnsweredInTheNextFrameAsAnOrdinaryOne) {
  StepUntilResting();
  clock->tapAfter = 0.3;  // into the first rest that lasts longer (0.4 s)
  for (int i = 0; i < 40 && clock->tapAfter; ++i) app->Step();
  ASSERT_FALSE(clock->tapAfter);
  const size_t before = log->frames.size();
  const double tappedAt = clock->now;
  app->Step();
  ASSERT_EQ(log->frames.size(), before + 1);
  const FrameLog::Seen& answer = log->frames.back();
  EXPECT_TRUE(answer.landed);
  EXPECT_FLOAT_EQ(answer.dt, 1.f / 60);  // what the tap starts does not jump ahead by the rest
  EXPECT_NEAR(answer.time, tappedAt, 1e-5);  // the rest still went by as game time
  EXPECT_FALSE(app->isResting());
}

TEST_F(ShellFixture, AStillScreenRestsUntilAnEventAndAMovingOneNever) {
  auto app = StartApp(1000, std::make_unique<RestingStepper>());
  for (int i = 0; i <= sdl::SdlApp::kStillFramesBeforeRest; ++i) {  // the first frame is drawn
    EXPECT_FALSE(app->isResting()) << i;
    app->Step();
  }
  EXPECT_TRUE(app->isResting());
  app->Step();  // waits for an event that does not come
  EXPECT_TRUE(app->isResting());
  SDL_Event nudge{};
  nudge.type = SDL_USEREVENT;
  SDL_PushEvent(&nudge);
  app->Step();
  EXPECT_FALSE(app->isResting());

  wiggle = true;
  engine.LoadScene(0);
  for (int i = 0; i < 2 * sdl::SdlApp::kStillFramesBeforeRest; ++i) app->Step();
  EXPECT_FALSE(app->isResting());
}

TEST_F(ShellFixture, MinimisingPausesAndRestoringResumes) {
  auto app = StartApp(100);
  ASSERT_TRUE(app->Step());
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&event);
  ASSERT_TRUE(app->Step());
  EXPECT_TRUE(app->isPaused());
  EXPECT_TRUE(engine.isPaused());
  const int64_t framesWhilePaused = app->stats().frames;
  ASSERT_TRUE(app->Step());
  EXPECT_EQ(app->stats().frames, framesWhilePaused);  // nothing runs while minimised

  event.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
  ASSERT_TRUE(app->Step());
  EXPECT_FALSE(app->isPaused());
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

  event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  app->Run();
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true}));
}

TEST_F(ShellFixture, FocusLossPausesOnlyWhenTheGameMustNotRunInTheBackground) {
  auto app = StartApp(100);
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  app->Step();
  EXPECT_FALSE(app->isPaused());
  engine.settings().runInBackground = false;
  SDL_PushEvent(&event);
  app->Step();
  EXPECT_TRUE(app->isPaused());
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&event);
  app->Step();
  EXPECT_FALSE(app->isPaused());
}

TEST(WindowSurface, TheRasteriserDrawsIntoTheWindowAndFollowsItsSize) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("surface", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr);
  {
    auto backend = sdl::SdlRenderBackend::ForWindowSurface(window);
    ASSERT_TRUE(backend);
    EXPECT_TRUE(backend->DrawsOnTheCpu());
    EXPECT_FALSE(backend->IsOffscreen());
    backend->BeginFrame(Color(1, 0, 0, 1));
    backend->EndFrame();
    EXPECT_EQ(backend->ReadPixels().At(10, 10), Color(1, 0, 0, 1));
    SDL_SetWindowSize(window, 40, 20);
    backend->WindowResized();
    EXPECT_EQ(backend->Width(), 40);
    backend->BeginFrame(Color(0, 1, 0, 1));
    backend->EndFrame();
    EXPECT_EQ(backend->ReadPixels().At(39, 19), Color(0, 1, 0, 1));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(AppOptions, CommandLine) {
  struct Case {
    std::vector<std::string> words;
    std::string error;
    bool headless;
    int width;
    std::optional<int64_t> frames;
    size_t left;  // words kept for others
  };
  const Case cases[] = {
      {{}, "", false, 540, std::nullopt, 0},
      {{"--headless", "--frames", "3", "--size", "1080x1920", "--data-dir", "x"}, "", true, 1080, 3, 2},
      {{"--frames", "0"}, "--frames needs a positive number", false, 540, std::nullopt, 0},
      {{"--frames", "-3"}, "--frames needs a positive number", false, 540, std::nullopt, 0},
      {{"--size", "big"}, "--size needs WIDTHxHEIGHT, e.g. 540x960", false, 540, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    Args args(c.words);
    sdl::AppOptions options;
    options.headless = false;
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(sdl::AppOptions::FromCommandLine(args, options), c.error);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.width, c.width);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(args.Positional().size(), c.left);
  }
}

}  // namespace
}  // namespace onestroke
