// A scenario screenshot of a size shows what the game's window of that size shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/GameAds.h"
#include "app/GameScenes.h"
#include "app/PersistedValues.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlPng.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// The pixels that are neither the board's background nor a bar's: dots, lines, buttons, texts. The level's
// colours are drawn at random per opening, so the two pictures are compared by where things are.
std::vector<bool> Drawn(const Image& picture) {
  const Color board = picture.At(picture.width / 2, 2);
  std::vector<bool> drawn(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Color c = picture.At(x, y);
      drawn[static_cast<size_t>(y) * picture.width + x] =
          std::abs(c.r - board.r) + std::abs(c.g - board.g) + std::abs(c.b - board.b) > 0.16f;
    }
  return drawn;
}

// Shared over union of the two pictures' drawn pixels.
float Overlap(const Image& a, const Image& b) {
  const std::vector<bool> da = Drawn(a), db = Drawn(b);
  size_t both = 0, either = 0;
  for (size_t i = 0; i < da.size(); ++i) {
    both += da[i] && db[i];
    either += da[i] || db[i];
  }
  return either ? static_cast<float>(both) / static_cast<float>(either) : 1.f;
}

TEST(SimScreenshot, MatchesTheGameWindowOfItsSize) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1000, 420}, Size{540, 960}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    test::TestRuntime runtime;
    AppPaths::SetDataDir(runtime.dataDir());
    {  // a player past the tutorial, with hints enough to be offered no gift: the game opens on the board
      HeadlessRunner runner;
      StartGame(runner.engine());
      runner.Step();
      runner.engine().Shared<PersistedValues>().passedTutorial.SetValue(true);
      runner.engine().Shared<PersistedValues>().hintCount.SetValue(9);
      runner.Pause();
    }
    Image window;
    {
      Engine engine;
      engine.Shared<AdsOptions>().enableAds = false;
      sdl::AppOptions options;
      options.headless = true;
      options.width = size.width;
      options.height = size.height;
      options.frames = 180;
      sdl::SdlApp app(engine, options);
      ASSERT_TRUE(app.Start());
      StartGame(engine);
      app.Run();
      window = app.backend().ReadPixels();
    }
    AppPaths::SetDataDir({});

    const auto shot = runtime.dataDir() / "sim.png";
    const auto script = runtime.dataDir() / "shot.sim";
    std::ofstream(script) << "open-last\nwait 3\nscreenshot " << shot.string() << " " << size.width << "x"
                          << size.height << "\n";
    const test::ToolRun run = test::RunTool("sim " + test::Quoted(script) + " --today 2026-12-23 --data-dir " +
                                            test::Quoted(runtime.dataDir()));
    ASSERT_EQ(run.exitCode, 0);
    const auto picture = sdl::LoadPng(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, window.width);
    ASSERT_EQ(picture->height, window.height);
    EXPECT_GT(Overlap(window, *picture), 0.85f);
  }
}

}  // namespace
}  // namespace onestroke
