// The capture tools: file names and folders, backgrounds, the reduced board's placement, bad input, and
// the file browser opened with an argument vector.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "devtools/capture/OpenInFileBrowser.h"
#include "devtools/capture/WinEffectFrames.h"
#include "platform/sdl/SdlPng.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

using Command = OpenInFileBrowser::Command;

TEST(OpenInFileBrowserTest, EachSystemGetsItsOpenerWithThePathAsOneArgument) {
  // The spaces, quotes and semicolon would split or end a shell command. They must come out
  // unescaped inside one argument, since no shell will read them.
  const std::string awkward = "/tmp/my pics/\"level\"; rm -rf ~";
  // Windows gets backslashes and the path joined to its option: /root, for a folder and /select,
  // for a file. On Linux a file opens its parent folder, as the expected command has no option to
  // select it. A system that matches none of the names gets the Windows and the Mac command, in
  // that order.
  struct Case {
    const char* system;
    bool isFolder;
    std::vector<Command> expected;
  } cases[] = {
      {"Windows 11", true, {{"explorer.exe", "/root,\\tmp\\my pics\\\"level\"; rm -rf ~"}}},
      {"Windows 11", false, {{"explorer.exe", "/select,\\tmp\\my pics\\\"level\"; rm -rf ~"}}},
      {"Mac OS X 14.2", true, {{"open", awkward}}},
      {"Mac OS X 14.2", false, {{"open", "-R", awkward}}},
      {"Linux 6.1", true, {{"xdg-open", awkward}}},
      {"Linux 6.1", false, {{"xdg-open", "/tmp/my pics"}}},
      {"Haiku", true,
       {{"explorer.exe", "/root,\\tmp\\my pics\\\"level\"; rm -rf ~"}, {"open", awkward}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenInFileBrowser::Commands(awkward, c.isFolder, c.system), c.expected) << c.system << " " << c.isFolder;
  }
}

TEST(OpenInFileBrowserTest, OpenStartsTheOpenerWithoutAShell) {
  test::TempDir dir;
  // A stand-in xdg-open that records how many arguments it got and what they were.
  const auto bin = dir / "bin";
  std::filesystem::create_directories(bin);
  const auto record = dir / "record.txt";
  {
    // The inner block closes the script before it is run. An open or unflushed file could not be
    // executed as written.
    std::ofstream script(bin / "xdg-open");
    // Writes the argument count first and then each argument on its own line, so a path split in
    // two would show as a count above 1.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << "'\n";
  }
  chmod((bin / "xdg-open").c_str(), 0755);
  const auto target = dir / "a b \"c\"; touch pwned";
  std::filesystem::create_directories(target);

  // Copied into a string, because setenv may invalidate the pointer that getenv returned. An unset
  // PATH is kept as empty.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  OpenInFileBrowser::Open(target);
  setenv("PATH", oldPath.c_str(), 1);

  // Read straight after Open returns, so Open has to wait for the opener to finish. The target is
  // a folder and is therefore passed itself, not its parent.
  EXPECT_EQ(test::ReadText(record), "1\n" + target.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  // A program that cannot be found must be reported as false.
  EXPECT_FALSE(OpenInFileBrowser::Start({"onestroke-no-such-opener", "x"}));
}

TEST(WinEffectFramesTest, TwoFramesShareANameUnlessEveryFrameIsKept) {
  SnapSortCameraWinEffectArea capture;
  // The defaults give 50 frames, and by halving the index they share 25 names: frames 0 and 1 are
  // img_0, frame 49 is img_24. The later frame of a pair takes the place of the earlier one.
  EXPECT_EQ(capture.FrameCount(), 50);
  EXPECT_EQ(capture.FrameFileName(0), "img_0.png");
  EXPECT_EQ(capture.FrameFileName(1), "img_0.png");
  EXPECT_EQ(capture.FrameFileName(49), "img_24.png");
  capture.allFrames = true;
  EXPECT_EQ(capture.FrameFileName(49), "img_49.png");
  capture.frameRate = 30;
  capture.captureSeconds = 0.5f;
  // 30 frames a second for 0.5 s make 15.
  EXPECT_EQ(capture.FrameCount(), 15);
}

// The files a folder holds, by name.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // With an error code the iterator does not throw on a missing folder, so the result is then an
  // empty set.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
  return names;
}

// The rows and columns that hold anything not fully transparent.
struct Extent {
  // Starts inside out, with the low edges above any pixel index and the high edges below 0. The
  // first pixel found sets all four, and right stays at -1 if there is none.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// Counts only pixels more than half opaque, so the faint rim of a smoothed edge does not widen the
// figure.
Extent FigureExtent(const Image& image) {
  Extent e;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y).a > 0.5f) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      }
  return e;
}

TEST(CaptureToolTest, ThumbnailsAreOneFilePerLevelInAFolderPerPack) {
  test::TempDir dir;
  const auto out = dir / "shots";
  const test::ToolRun run = test::RunTool("capture thumbnails --pack pack_1 --size 64 --sheet --jobs 3 --out " + test::Quoted(out));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("Start: pack_1\nDone pack_1: "), std::string::npos);
  const std::set<std::string> files = FilesIn(out / "pack_1");
  ASSERT_GT(files.size(), 10u);
  // There are as many names to find as there are files, so each file must be one of img_vc0,
  // img_vc1 and so on, with no gap and no extra file.
  for (size_t k = 0; k < files.size(); ++k) EXPECT_TRUE(files.count("img_vc" + std::to_string(k) + ".png")) << k;
  EXPECT_NE(run.out.find("Done pack_1: " + std::to_string(files.size())), std::string::npos);
  // The sheet lies beside the pack's folder and not in it, so it does not count among the levels
  // above.
  EXPECT_TRUE(std::filesystem::exists(out / "pack_1.png"));

  // The first level (a triangle as wide as tall) is centred and fills the figure's box, on transparent.
  const auto first = sdl::LoadPng(out / "pack_1" / "img_vc0.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 64);
  EXPECT_EQ(first->At(0, 0).a, 0.f);
  const Extent e = FigureExtent(*first);
  // The pixels run from 0 to 63, so their middle is 31.5.
  EXPECT_NEAR((e.left + e.right) / 2.0, 31.5, 1.5);
  EXPECT_NEAR((e.top + e.bottom) / 2.0, 31.5, 1.5);
  // The box alone is 8 / 10.3 * 64, about 49.7 pixels wide, which is why 48 is the limit.
  EXPECT_GT(e.right - e.left, 48);  // the 8-unit box and a dot, out of 10.3 units across
}

TEST(CaptureToolTest, BackgroundsAndBadInput) {
  test::TempDir dir;
  const auto out = dir / "shots";
  // The quotes around the colour keep the shell from reading # as the start of a comment.
  ASSERT_EQ(test::RunTool("capture thumbnails --pack pack_2 --size 32 --background '#FF0000' --out " + test::Quoted(out)).exitCode, 0);
  const auto red = sdl::LoadPng(out / "pack_2" / "img_vc0.png");
  ASSERT_TRUE(red);
  int redPixels = 0;
  for (int y = 0; y < red->height; ++y)
    for (int x = 0; x < red->width; ++x) redPixels += red->At(x, y) == Color(1, 0, 0, 1);
  // Only exact matches count, so the drawing and its blended edges are left out. A third of the
  // picture is enough to show that the background was filled.
  EXPECT_GT(redPixels, red->width * red->height / 3);

  const auto file = dir / "plain-file";
  std::ofstream(file) << "x";
  // Each of these must be refused with exit code 2, the code for bad arguments. Work that starts
  // and then fails gives 1, as in the tests below. A duration of 1e-300 s is positive but too
  // short for a frame, and a path below a plain file can never become a folder.
  const std::string bad[] = {
      "capture thumbnails --size 15 --out " + test::Quoted(dir / "a"),
      "capture thumbnails --size 4097 --out " + test::Quoted(dir / "a"),
      "capture thumbnails --pack no_such_pack --out " + test::Quoted(dir / "a"),
      "capture thumbnails --background pink --out " + test::Quoted(dir / "a"),
      "capture thumbnails --out " + test::Quoted(file / "under"),
      "capture thumbnails",
      "capture icons --colors " + test::Quoted(file) + " --out " + test::Quoted(dir / "a"),
      "capture wineffect --fps 0 --out " + test::Quoted(dir / "a"),
      "capture screen --size 10x10 --out " + test::Quoted(dir / "a.png"),
      "capture screen --size +16x+16 --out " + test::Quoted(dir / "a.png"),
      "capture screen --size ' 16x16' --out " + test::Quoted(dir / "a.png"),
      "capture screen --out " + test::Quoted(dir.path()),         // an existing folder
      "capture screen --out " + test::Quoted(dir / "a") + "/",    // a folder to be
      "capture screen --out " + test::Quoted(file),               // not a PNG: not replaced
      "capture wineffect --seconds 1e-300 --out " + test::Quoted(dir / "a"),
      "capture wineffect --size +64x64 --out " + test::Quoted(dir / "a"),
  };
  for (const std::string& arguments : bad) EXPECT_EQ(test::RunTool(arguments).exitCode, 2) << arguments;
  EXPECT_FALSE(std::filesystem::exists(dir / "a"));  // refused before any work
  EXPECT_EQ(test::ReadText(file), "x");
  // --help where a value would be is the help, never a folder of that name.
  EXPECT_EQ(test::RunTool("capture thumbnails --out --help").exitCode, 0);
  // A relative path, so this looks in the folder the test runs in.
  EXPECT_FALSE(std::filesystem::exists("--help"));
}

TEST(CaptureToolTest, ALevelThatDoesNotLoadIsNamedAndSkipped) {
  test::TempDir dir;
  const auto content = dir / "content";
  std::filesystem::create_directories(content);
  // The real palettes are copied and the packs are made up, so the one broken level is all that
  // can go wrong.
  std::filesystem::copy(test::ContentDir() / "palettes", content / "palettes", std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(content / "packs" / "p");
  std::ofstream(content / "packs" / "groups.json") << R"({"normal": ["p"], "daily": [], "tutorial": "p"})";
  std::ofstream(content / "packs" / "p" / "pack.json")
      << R"({"originalId": "p", "name": {"English": "P"}, "levelFiles": ["1.json", "2.json", "3.json"]})";
  std::ofstream(content / "packs" / "p" / "levels.txt") << "p_1,p_2,p_3";
  // Three points joined in a closed ring on a 520 by 520 board, used for the two levels that must
  // load.
  const char* triangle = R"({"hinh":{"height":520,"width":520},"canh":[{"id":1,"from":"a","to":"b"},
    {"id":2,"from":"b","to":"c"},{"id":3,"from":"c","to":"a"}],
    "dinh":[{"id":"a","x":0,"y":520},{"id":"b","x":520,"y":520},{"id":"c","x":260,"y":0}]})";
  std::ofstream(content / "packs" / "p" / "1.json") << triangle;
  std::ofstream(content / "packs" / "p" / "2.json") << "{ not a level";
  std::ofstream(content / "packs" / "p" / "3.json") << triangle;

  const auto out = dir / "shots";
  // The second argument is the file that takes the error output, which is read at the end.
  const test::ToolRun run = test::RunTool("capture thumbnails --size 32 --content " + test::Quoted(content) +
                                              " --out " + test::Quoted(out),
                                          dir / "err.txt");
  // One failed level makes the whole run report failure, even though the other two pictures are
  // written.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("Done p: 2"), std::string::npos);
  // The numbers are positions in the pack. The third level stays img_vc2, so a skipped level
  // leaves a gap and does not shift the ones after it.
  EXPECT_EQ(FilesIn(out / "p"), (std::set<std::string>{"img_vc0.png", "img_vc2.png"}));
  // The message counts from 0, so the second level is level 1. The name in brackets comes from
  // levels.txt.
  EXPECT_NE(test::ReadText(dir / "err.txt").find("pack p, level 1 (p_2)"), std::string::npos);
}

TEST(CaptureToolTest, IconsAndWinEffectFrames) {
  test::TempDir dir;
  const auto colors = dir / "colors.json";
  std::ofstream(colors) << R"(["#4D7CFE", "#F0546A"])";
  ASSERT_EQ(test::RunTool("capture icons --colors " + test::Quoted(colors) + " --hicolor app.x --out " +
                          test::Quoted(dir / "icons")).exitCode, 0);
  for (const int size : {16, 512}) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const auto icon = sdl::LoadPng(dir / "icons" / "hicolor" / sizeName / "apps" / "app.x.png");
    ASSERT_TRUE(icon) << sizeName;
    EXPECT_EQ(icon->width, size);
    EXPECT_EQ(icon->height, size);
    EXPECT_LT(icon->At(0, 0).a, 0.05f) << sizeName;  // the rounded tile's corner
    // A point low on the middle line, inside the tile. The multiplication comes first because 9 /
    // 10 is 0 in whole numbers; for size 16 this gives row 14.
    EXPECT_GT(icon->At(size / 2, size * 9 / 10).a, 0.95f) << sizeName;
  }
  for (const char* ground : {"white", "black"}) {
    EXPECT_EQ(FilesIn(dir / "icons" / "LevelPack0" / ground).count("img_vc1.png"), 1u) << ground;
    const auto mdpi = sdl::LoadPng(dir / "icons" / "LevelPack0" / ground / "mipmap-mdpi" / "img_vc0.png");
    ASSERT_TRUE(mdpi) << ground;
    // 48 pixels is Android's launcher icon size at mdpi.
    EXPECT_EQ(mdpi->width, 48);
    // These icons stand on a solid ground, so the corner has its colour, unlike the transparent
    // corner of the hicolor ones.
    EXPECT_EQ(mdpi->At(0, 0), std::string(ground) == "white" ? Color::White() : Color::Black());
  }
  const auto store = sdl::LoadPng(dir / "icons" / "LevelPack0" / "img_vc1.png");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->width, 512);

  ASSERT_EQ(test::RunTool("capture wineffect --fps 10 --seconds 1 --size 64x64 --out " + test::Quoted(dir / "win")).exitCode, 0);
  std::set<std::string> shared;
  // 10 frames a second for 1 s are 10 frames, and with two to a name the files are img_0 to img_4.
  for (int i = 0; i < 5; ++i) shared.insert("img_" + std::to_string(i) + ".png");
  EXPECT_EQ(FilesIn(dir / "win"), shared);
  ASSERT_EQ(test::RunTool("capture wineffect --fps 10 --seconds 1 --size 64x64 --all-frames --out " + test::Quoted(dir / "all")).exitCode, 0);
  EXPECT_EQ(FilesIn(dir / "all").size(), 10u);
  // Frame 5 of 10 lies half a second into the effect, when there should be something to see.
  const auto frame = sdl::LoadPng(dir / "all" / "img_5.png");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->At(0, 0).a, 0.f);      // transparent around the effect
  EXPECT_GE(FigureExtent(*frame).right, 0);  // and the effect is in the picture
}

TEST(CaptureToolTest, PicturesAreWrittenWholeOrNotAtAll) {
  test::TempDir dir;
  // A device at the output (here a full disk) is not a PNG: refused before any work.
  EXPECT_EQ(test::RunTool("capture screen --size 64x64 --out /dev/full").exitCode, 2);
  // No room for the picture (files may not grow past 1 KB): exit 1, and neither it nor a half of it left.
  const std::string command = "trap '' XFSZ; ulimit -f 1; exec " + test::Quoted(std::getenv("ONESTROKE_TOOL")) +
                              " capture screen --size 256x256 --out " + test::Quoted(dir / "big.png") + " 2>/dev/null";
  const int status = std::system(("sh -c " + test::Quoted(command)).c_str());
  // Checks first that the process ended by itself, since the exit code means nothing after a
  // signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  // Counts each entry in the folder, so a temporary file left behind would fail this too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
  Image image(2, 2);
  std::ofstream(dir / "file") << "x";
  // SavePng returns an error text, and an empty one means success. Here "file" is a plain file and
  // cannot hold another.
  EXPECT_NE(sdl::SavePng(image, dir / "file" / "under.png"), "");  // its folder cannot be made: an error
  ASSERT_EQ(sdl::SavePng(image, dir / "ok.png"), "");
  EXPECT_TRUE(sdl::IsPngFile(dir / "ok.png"));

  // A link at the output is refused, and what it points to is left alone.
  std::ofstream(dir / "target.png") << "precious";
  // The link's own name ends in .png, so the name alone would not get it refused.
  std::filesystem::create_symlink(dir / "target.png", dir / "link.png");
  EXPECT_EQ(test::RunTool("capture screen --size 64x64 --out " + test::Quoted(dir / "link.png")).exitCode, 2);
  EXPECT_EQ(test::ReadText(dir / "target.png"), "precious");
  // An existing PNG is replaced.
  ASSERT_EQ(test::RunTool("capture screen --size 64x64 --out " + test::Quoted(dir / "ok.png")).exitCode, 0);
  // The picture saved before was 2 pixels wide, so 64 shows that it was replaced.
  EXPECT_EQ(sdl::LoadPng(dir / "ok.png")->width, 64);
}

TEST(CaptureToolTest, ScreenAfterAScript) {
  test::TempDir dir;
  const auto script = dir / "dark.sim";
  // Opens a pack and then presses D, which turns on dark mode. The picture is taken after the last
  // step.
  std::ofstream(script) << "open-pack 0 0\nkey D\n";
  const auto out = dir / "screen.png";
  ASSERT_EQ(test::RunTool("capture screen --size 320x180 --out " + test::Quoted(out) + " " + test::Quoted(script)).exitCode, 0);
  const auto image = sdl::LoadPng(out);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 320);
  EXPECT_EQ(image->height, 180);
  // Red runs from 0 to 1, so two light pixels would add up to nearly 2. One point is the centre
  // and the other is near a corner, so both have to be dark.
  EXPECT_LT(image->At(160, 90).r + image->At(2, 2).r, 0.8f);  // dark mode
}

}  // namespace
}  // namespace onestroke
