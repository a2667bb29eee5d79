// onestroke-tool capture thumbnails | icons | wineffect | screen.
#include "capture/CaptureTool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tool.h"
#include "app/GameRun.h"
#include "devtools/art/IconArt.h"
#include "devtools/capture/LevelSnapshots.h"
#include "devtools/capture/OpenInFileBrowser.h"
#include "devtools/capture/WinEffectFrames.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlSnapshotCamera.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/effects/ParticleArea.h"
#include "puzzle/level/ContentPacks.h"
#include "sim/Scenario.h"
#include "sim/SimGroup.h"

namespace onestroke::tool {

namespace {

// Draws levels, launcher icons, win-effect frames and the game's screen into PNG files. Each
// command takes its options, refuses bad ones, checks that the output folder can be written and
// only then draws. Thumbnails shares each pack among forked workers that report through a pipe,
// icons are drawn in this process, and the other two commands run inside a scenario. A picture
// that fails is reported on stderr and turns the exit code into kFinding.
constexpr int kMinSize = 16;
constexpr int kMaxSize = 4096;
// Scenario events are not printed: the capture commands print their own progress.
constexpr bool kQuiet = false;

// The limits and defaults are typed into this text by hand, so a change to kMinSize, kMaxSize or a
// default in Thumbnails needs a change here too.
constexpr const char* kThumbnailsUsage =
    "onestroke-tool capture thumbnails --out DIR [--pack ID]... [--size N] [--background COLOR|transparent]\n"
    "                                  [--sheet] [--jobs N] [--reveal]\n"
    "A picture of every level of every shipped pack (normal and daily), or of the packs named by --pack:\n"
    "DIR/<pack>/img_vc<index>.png, the level's figure in its colours, N x N pixels (16 to 4096, default 512)\n"
    "on a transparent background (or #RRGGBB, white, black). Prints 'Start: <pack>' and 'Done <pack>: <count>'\n"
    "(levels done so far) per pack, with a progress bar on a terminal. --sheet also writes DIR/<pack>.png, all\n"
    "of a pack's pictures in one grid in level order. Levels are drawn by --jobs processes (default: one a\n"
    "core). A level that cannot be read or drawn is named on stderr and skipped; the run then exits 1.\n"
    "--reveal shows DIR in the file browser at the end.";
// Icons takes its sizes from kIconDensities and kHicolorIconSizes, so the lists in this text have
// to follow those tables.
constexpr const char* kIconsUsage =
    "onestroke-tool capture icons --out DIR [--colors FILE] [--hicolor NAME] [--reveal]\n"
    "The launcher-icon pictures from the first level of the first pack: for each colour of the list (FILE: a\n"
    "JSON list of \"#RRGGBB\"; default the light level palette), DIR/LevelPack0/white/img_vc<position>.png on\n"
    "white and DIR/LevelPack0/black/img_vc<position>.png on black, and DIR/LevelPack0/img_vc1.png in the\n"
    "level's own colours on white; each at 512 px, and again in DIR/.../<density>/ for the launcher\n"
    "densities (mipmap-mdpi 48, mipmap-hdpi 72, mipmap-xhdpi 96, mipmap-xxhdpi 144, mipmap-xxxhdpi 192,\n"
    "store 512). --hicolor NAME also writes the game's own icon (the window's, app_icon) as the desktop's\n"
    "icon set, DIR/hicolor/<N>x<N>/apps/NAME.png for N = 16, 24, 32, 48, 64, 128, 256 and 512.";
constexpr const char* kWinEffectUsage =
    "onestroke-tool capture wineffect --out DIR [--fps 25] [--seconds 2] [--size WxH] [--all-frames] [--reveal]\n"
    "The win effect on a transparent background, one picture per capture frame: the game clock advances\n"
    "1/FPS s per picture however long drawing takes. Pictures are named img_<frame div 2>.png, two frames\n"
    "sharing a name and the later one kept, so 2 s at 25 fps (50 frames) leave img_0 .. img_24;\n"
    "--all-frames names each frame img_<frame>.png instead (img_0 .. img_49). Size 512x512 by default.";
constexpr const char* kScreenUsage =
    "onestroke-tool capture screen --out FILE [--size WxH] [--reveal] [SCRIPT]\n"
    "The game's screen as a PNG, 1920 x 1080 unless --size says otherwise, after the scenario script SCRIPT\n"
    "(see onestroke-tool sim --help) when one is given.";

// --out DIR made and writable, or the problem.
std::optional<std::string> WritableFolder(const std::filesystem::path& folder) {
  // The error code is not looked at: what counts is whether a folder is there afterwards, which
  // the next check answers.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder)) return "cannot make the folder " + folder.string();
  // The process id in the name keeps two runs that test the same folder at once from removing each
  // other's probe.
  const std::filesystem::path probe = folder / (".onestroke-write-check-" + std::to_string(getpid()));
  { std::ofstream(probe) << ""; }
  // A stream that cannot open its file says nothing by itself, so the file's existence is the
  // proof that writing works.
  if (!std::filesystem::exists(probe)) return "cannot write into " + folder.string();
  std::filesystem::remove(probe, ec);
  return std::nullopt;
}

std::optional<Color> ParseBackground(const std::string& text) {
  if (text == "transparent") return Color::Clear();
  if (text == "white") return Color::White();
  if (text == "black") return Color::Black();
  // The length test comes first and keeps begin() + 1 from stepping past the end of an empty text.
  // Only # with six or eight hex digits gets through, so "#FFF" and "red" give nullopt.
  const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                   std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!hex) return std::nullopt;
  return Color::FromHex(text.c_str());
}

std::optional<int> ParseSide(const std::string& text) {
  const std::optional<uint64_t> n = ParseWholeNumber(text);
  // The range is tested on the 64-bit value, before the cast: 4294967312 would otherwise wrap
  // round to 16 and pass.
  if (!n || *n < kMinSize || *n > kMaxSize) return std::nullopt;
  return static_cast<int>(*n);
}

Palettes ShippedPalettes() {
  // Palettes that cannot be loaded are replaced by a default-built Palettes, so callers get no
  // error from here.
  return LoadPalettes(AppPaths::ContentDir() / "palettes/palettes.json").value_or(Palettes{});
}

void ShowProgress(const std::string& pack, int done, int total) {
  // The terminal test keeps control characters out of redirected output, and the total test
  // prevents a division by zero below.
  if (!isatty(STDERR_FILENO) || total <= 0) return;
  constexpr int kWidth = 30;
  // Whole-number share of the bar: 7 of 20 levels give 7 * 30 / 20 = 10 marks and 20 dots.
  const int filled = done * kWidth / total;
  std::fprintf(stderr, "\r%-10s [%s%s] %d/%d", pack.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), done, total);
  // When the pack is complete the bar is overwritten with 60 spaces and the cursor returns to the
  // start, so the next line printed does not land on its remains.
  if (done == total) std::fprintf(stderr, "\r%*s\r", kWidth + 30, "");
  std::fflush(stderr);
}

// Draws levels first, first + step, ... of `pack` into DIR/<pack>/, writing one byte per level to `progress`
// ('.' drawn, 'x' not). Runs in a worker process of its own.
int DrawPackSlice(const LevelDataObject& pack, int first, int step, int size, Color background,
                  const std::filesystem::path& out, int progress) {
  // Built after the fork, so each worker has an engine and a camera of its own and shares neither
  // with the parent or the other workers.
  HeadlessRunner runner;
  sdl::SdlSnapshotCamera camera;
  SnapSortCameraAllLevels snapshots(runner.engine(), camera, ShippedPalettes());
  snapshots.sizeSnapshotImage = size;
  snapshots.outputFolder = out;
  int failures = 0;
  // Slices interleave without overlapping: with 3 workers, the one with first = 1 draws levels 1,
  // 4, 7 and so on.
  for (int k = first; k < pack.CountLevels(); k += step) {
    std::string error;
    if (auto level = pack.GetLevelData(k)) {
      snapshots.OpenLevel(k, level);
      error = snapshots.TakeObjectLevelSnapSot(pack.originalId, k, background);
    } else {
      // An unreadable level is treated like a failed drawing: it is named, counted and marked, and
      // the slice goes on.
      error = "the level cannot be read";
    }
    if (!error.empty()) {
      std::fprintf(stderr, "pack %s, level %d (%s): %s\n", pack.originalId.c_str(), k,
                   k < pack.CountLevels() ? pack.AllLevelsInfo()[k].id.c_str() : "?", error.c_str());
      ++failures;
    }
    const char mark = error.empty() ? '.' : 'x';
    // A failed level sends a byte too, because DrawPack counts bytes to know how many levels were
    // dealt with. Single-byte writes to a pipe do not mix, so the workers need no lock. If a write
    // fails the slice stops, and DrawPack notices the missing marks.
    if (write(progress, &mark, 1) != 1) break;
  }
  return failures == 0 ? kOk : kFinding;
}

// Every level of `pack` drawn by `jobs` worker processes; the number drawn.
int DrawPack(const LevelDataObject& pack, int jobs, int size, Color background, const std::filesystem::path& out,
             bool& failed) {
  const int total = pack.CountLevels();
  // No more workers than levels, but at least one: an empty pack gets a single worker that finds
  // nothing to draw and exits with kOk.
  const int workers = std::max(1, std::min(jobs, total));
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    failed = true;
    return 0;
  }
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    // Text still waiting in the stdio buffers would be copied into the child and could then come
    // out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      // The child must end here: returning would carry it on through this loop and fork again.
      // _exit also skips the exit handlers and static destructors that belong to the parent.
      _exit(DrawPackSlice(pack, w, workers, size, background, out, pipeEnds[1]));
    }
    // A failed fork returns -1 and is not recorded; the comparison with `workers` at the end turns
    // it into a failure.
    if (child > 0) children.push_back(child);
  }
  // The parent has to give up its own write end before reading, or the read loop would never see
  // the end of the pipe and would wait forever.
  close(pipeEnds[1]);
  int done = 0, drawn = 0;
  char mark = 0;
  // Ends once every worker has closed its end, whether by finishing or by crashing, so a dead
  // worker cannot hang the run.
  while (read(pipeEnds[0], &mark, 1) == 1) {
    ++done;
    if (mark == '.') ++drawn;
    ShowProgress(pack.originalId, done, total);
  }
  close(pipeEnds[0]);
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    // A worker killed by a signal has no exit code, so WIFEXITED is asked first. waitpid also
    // clears the finished child from the process table.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kOk) failed = true;
  }
  // Catches levels nobody reported on, such as the share of a worker that never started: with one
  // of 4 missing, about a quarter of the marks do not arrive.
  if (children.size() < static_cast<size_t>(workers) || done < total) failed = true;
  return drawn;
}

// DIR/<pack>.png: the pack's pictures in one grid, in level order.
std::optional<std::string> WriteSheet(const LevelDataObject& pack, const std::filesystem::path& out) {
  constexpr int kCell = 128, kGap = 8, kColumns = 10;
  const int count = pack.CountLevels();
  // Rounded up, so that 25 pictures take (25 + 9) / 10 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  // Each cell takes 128 + 8 pixels after a first gap of 8: the width is 8 + 10 * 136 = 1368, and 3
  // rows are 416 high. An empty pack still gets one blank row, so the image has a real height.
  Image sheet(kGap + kColumns * (kCell + kGap), kGap + std::max(rows, 1) * (kCell + kGap), Color::FromHex("#F4F5F9"));
  for (int k = 0; k < count; ++k) {
    const std::optional<Image> picture = sdl::LoadPng(out / pack.originalId / fmt::format("img_vc{}.png", k));
    // A picture that is not there leaves its cell blank, and the later levels keep their places.
    if (!picture || picture->Empty()) continue;
    // Picture 12 lies in column 2 of row 1: left = 8 + 2 * 136 = 280, top = 8 + 136 = 144.
    const int left = kGap + (k % kColumns) * (kCell + kGap), top = kGap + (k / kColumns) * (kCell + kGap);
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // Takes the nearest source pixel without smoothing: from a 512-pixel picture every fourth
        // one, while a 16-pixel picture repeats each of its pixels 8 times.
        const Color c = picture->At(x * picture->width / kCell, y * picture->height / kCell);
        const Color under = sheet.At(left + x, top + y);
        // The picture's alpha serves as the blend weight and its colour is made opaque first, so
        // transparent parts show the sheet's ground and the sheet itself stays opaque.
        sheet.Set(left + x, top + y, Color::Lerp(under, c.WithAlpha(1), c.a));
      }
    }
  }
  const std::string error = sdl::SavePng(sheet, out / (pack.originalId + ".png"));
  if (!error.empty()) return error;
  return std::nullopt;
}

// Declared ahead because each Command below points to its function, while the function names its
// Command when it reports a usage error.
int Thumbnails(Args& args);
int Icons(Args& args);
int WinEffect(Args& args);
int Screen(Args& args);

const Command kThumbnails{"thumbnails", "a picture of every level, a folder per pack", kThumbnailsUsage, Thumbnails};
const Command kIcons{"icons", "the launcher-icon pictures", kIconsUsage, Icons};
const Command kWinEffect{"wineffect", "the win effect as numbered frames", kWinEffectUsage, WinEffect};
const Command kScreen{"screen", "the game's screen after a scenario script", kScreenUsage, Screen};

// The options every capture command shares: --out and --reveal.
struct Output {
  std::filesystem::path path;
  bool reveal = false;
};
std::optional<Output> TakeOutput(Args& args) {
  Output output;
  output.reveal = args.Flag("reveal");
  auto out = args.Option("out");
  // A missing --out and an empty one are treated alike. The caller reports it, since only the
  // caller knows its Command.
  if (!out || out->empty()) return std::nullopt;
  output.path = *out;
  return output;
}

int Finish(const Output& output, int exitCode) {
  // The folder is shown even when exitCode reports failures, as the pictures that did work are
  // still in it.
  if (output.reveal) OpenInFileBrowser::Open(output.path);
  return exitCode;
}

int Thumbnails(Args& args) {
  const std::vector<std::string> packIds = args.Values("pack");
  const auto sizeText = args.Option("size");
  const auto backgroundText = args.Option("background");
  const auto jobsText = args.Option("jobs");
  const bool sheet = args.Flag("sheet");
  const std::optional<Output> output = TakeOutput(args);
  // All options are taken before this point, and a new one belongs above it as well. Option
  // problems are reported ahead of a missing --out.
  if (auto problem = args.OptionProblem()) return UsageError(kThumbnails, *problem);
  if (!args.Positional().empty()) return UsageError(kThumbnails, "unexpected word " + args.Positional()[0]);
  if (!output) return UsageError(kThumbnails, "give the output folder with --out DIR");
  int size = 512;
  if (sizeText) {
    auto side = ParseSide(*sizeText);
    if (!side) return UsageError(kThumbnails, fmt::format("--size must be a number from {} to {}", kMinSize, kMaxSize));
    size = *side;
  }
  Color background = Color::Clear();
  if (backgroundText) {
    auto parsed = ParseBackground(*backgroundText);
    if (!parsed) return UsageError(kThumbnails, "--background must be transparent, white, black or #RRGGBB");
    background = *parsed;
  }
  // hardware_concurrency may return 0 when the number of cores is unknown, hence the lower limit
  // of 1.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (jobsText) {
    auto n = ParseWholeNumber(*jobsText);
    if (!n || *n < 1 || *n > 256) return UsageError(kThumbnails, "--jobs must be a number from 1 to 256");
    jobs = static_cast<int>(*n);
  }

  const ContentPacks content = LoadContentPacks(AppPaths::ContentDir());
  std::vector<std::shared_ptr<LevelDataObject>> packs;
  for (const PackGroupStore* group : {&content.normal, &content.daily}) {
    for (const auto& pack : group->Packs()) {
      // An empty list selects every pack. Packs are drawn in the order of the stores, normal
      // before daily, whatever the order of the --pack options.
      if (packIds.empty() || std::find(packIds.begin(), packIds.end(), pack->originalId) != packIds.end())
        packs.push_back(pack);
    }
  }
  for (const std::string& id : packIds) {
    // One unknown name stops the whole command before the output folder is created, even if the
    // other names exist.
    if (std::none_of(packs.begin(), packs.end(), [&](const auto& p) { return p->originalId == id; }))
      return UsageError(kThumbnails, "no pack named " + id);
  }
  if (auto problem = WritableFolder(output->path)) return UsageError(kThumbnails, *problem);

  bool failed = false;
  int levelDoneCount = 0;
  for (const auto& pack : packs) {
    std::printf("Start: %s\n", pack->originalId.c_str());
    std::fflush(stdout);
    // The count runs on across packs: after two packs of 100 drawn levels the lines say 100 and
    // then 200. `failed` is only ever set to true, so one bad pack decides the exit code without
    // stopping the rest.
    levelDoneCount += DrawPack(*pack, jobs, size, background, output->path, failed);
    std::printf("Done %s: %d\n", pack->originalId.c_str(), levelDoneCount);
    // The sheet is put together from the PNG files on disk, so it can only be written after
    // DrawPack has returned.
    if (sheet) {
      if (auto error = WriteSheet(*pack, output->path)) {
        std::fprintf(stderr, "pack %s: cannot write its sheet: %s\n", pack->originalId.c_str(), error->c_str());
        failed = true;
      }
    }
    std::fflush(stdout);
  }
  return Finish(*output, failed ? kFinding : kOk);
}

// The colours of a --colors file: a JSON list of "#RRGGBB" texts, or the problem.
std::variant<std::vector<Color>, std::string> ReadColors(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file, kMaxScriptFileBytes);
  if (!text) return "cannot read " + file.string();
  nlohmann::json json;
  try {
    // The parser throws on malformed text; the exception becomes a message here, so the caller has
    // a single way of learning about problems.
    json = ParseJsonInput(*text, kMaxScriptFileBytes);
  } catch (const std::exception& e) {
    return file.string() + " is not JSON: " + e.what();
  }
  if (!json.is_array() || json.empty()) return file.string() + " must hold a list of colours such as [\"#4D7CFE\"]";
  std::vector<Color> colors;
  for (const auto& entry : json) {
    std::optional<Color> color = entry.is_string() ? ParseBackground(entry.get<std::string>()) : std::nullopt;
    // ParseBackground also takes names such as "white", so the # is checked separately. Entries
    // that are not texts have no colour, and the short circuit keeps the first get from being
    // reached for them.
    if (!color || entry.get<std::string>()[0] != '#') return file.string() + ": " + JsonForLog(entry) + " is not a colour #RRGGBB";
    colors.push_back(*color);
  }
  return colors;
}

int Icons(Args& args) {
  const auto colorsFile = args.Option("colors");
  const auto hicolorName = args.Option("hicolor");
  const std::optional<Output> output = TakeOutput(args);
  if (auto problem = args.OptionProblem()) return UsageError(kIcons, *problem);
  if (!args.Positional().empty()) return UsageError(kIcons, "unexpected word " + args.Positional()[0]);
  if (!output) return UsageError(kIcons, "give the output folder with --out DIR");
  // The name becomes the last part of a path, and a slash in it would move the file into another
  // folder.
  if (hicolorName && (hicolorName->empty() || hicolorName->find('/') != std::string::npos))
    return UsageError(kIcons, "--hicolor takes a file name without a folder");
  const Palettes palettes = ShippedPalettes();
  std::vector<Color> colors = palettes.light.dots;
  if (colorsFile) {
    auto read = ReadColors(*colorsFile);
    if (auto* problem = std::get_if<std::string>(&read)) return UsageError(kIcons, *problem);
    colors = std::get<std::vector<Color>>(read);
  }
  if (auto problem = WritableFolder(output->path)) return UsageError(kIcons, *problem);
  const ContentPacks content = LoadContentPacks(AppPaths::ContentDir());
  // front() must not be called on an empty list, so having no packs is turned into the same null
  // as an unreadable level.
  const std::shared_ptr<LevelData> level =
      content.normal.Packs().empty() ? nullptr : content.normal.Packs().front()->GetLevelData(0);
  if (!level) {
    std::fprintf(stderr, "the first level of the first pack cannot be read\n");
    return Finish(*output, kFinding);
  }

  HeadlessRunner runner;
  sdl::SdlSnapshotCamera camera;
  SnapSortCameraAllLevels snapshots(runner.engine(), camera, palettes);
  bool failed = false;
  snapshots.outputFolder = output->path;
  auto write = [&](const std::string& folder, int index, Color background, int sizePixels) {
    // Set anew for each picture, because all of them share one `snapshots` object and it keeps the
    // size used last.
    snapshots.sizeSnapshotImage = sizePixels;
    const std::string error = snapshots.TakeObjectLevelSnapSot(folder, index, background);
    // An empty text means success. A failure is printed and remembered, and the remaining pictures
    // are still attempted.
    if (error.empty()) return;
    std::fprintf(stderr, "%s: %s\n", snapshots.SnapshotFile(folder, index).c_str(), error.c_str());
    failed = true;
  };
  // The picture at 512 px in the folder itself, and once at each launcher density in its own folder.
  auto snap = [&](const std::string& folder, int index, Color background) {
    write(folder, index, background, 512);
    for (const IconDensity& density : kIconDensities) write(folder + "/" + density.folder, index, background, density.sizePixels);
  };
  snapshots.OpenLevel(1, level);
  // Taken before any PaintFigure call, while the figure still has the level's own colours.
  snap("LevelPack0", 1, Color::White());
  if (hicolorName) {
    for (const int size : kHicolorIconSizes) {
      const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path file = output->path / "hicolor" / sizeName / "apps" / (*hicolorName + ".png");
      if (const std::string error = sdl::SavePng(art::AppIconImage(size), file); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        failed = true;
      }
    }
  }
  for (size_t i = 0; i < colors.size(); ++i) {
    // Opened again for each colour, so that painting starts from the level's own figure and not
    // from the one painted before. One painting then serves both the white and the black ground.
    snapshots.OpenLevel(1, level);
    snapshots.PaintFigure(colors[i]);
    snap("LevelPack0/white", static_cast<int>(i), Color::White());
    snap("LevelPack0/black", static_cast<int>(i), Color::Black());
  }
  std::printf("DoneICON LAUNCHER\n");
  return Finish(*output, failed ? kFinding : kOk);
}

int WinEffect(Args& args) {
  const auto fpsText = args.Option("fps");
  const auto secondsText = args.Option("seconds");
  const auto sizeText = args.Option("size");
  const bool allFrames = args.Flag("all-frames");
  const std::optional<Output> output = TakeOutput(args);
  if (auto problem = args.OptionProblem()) return UsageError(kWinEffect, *problem);
  if (!args.Positional().empty()) return UsageError(kWinEffect, "unexpected word " + args.Positional()[0]);
  if (!output) return UsageError(kWinEffect, "give the output folder with --out DIR");
  SnapSortCameraWinEffectArea capture;
  capture.allFrames = allFrames;
  capture.outputFolder = output->path;
  // Options that are not given leave the capture object's own defaults in place. The frame rate
  // has to be settled before --seconds is checked, because tooShort multiplies by it.
  if (fpsText) {
    auto fps = ParseWholeNumber(*fpsText);
    if (!fps || *fps < 1 || *fps > 240) return UsageError(kWinEffect, "--fps must be a number from 1 to 240");
    capture.frameRate = static_cast<int>(*fps);
  }
  // At least one frame: a time shorter than a frame would capture nothing.
  const auto tooShort = [&](double seconds) { return seconds * capture.frameRate < 1; };
  if (secondsText) {
    char* end = nullptr;
    const double seconds = std::strtod(secondsText->c_str(), &end);
    // Refuses text without a number, text with something after the number, and values out of
    // range. Written as !(seconds > 0) the test also catches NaN, which strtod accepts and which
    // would pass seconds <= 0.
    if (end == secondsText->c_str() || *end != '\0' || !(seconds > 0) || seconds > 60)
      return UsageError(kWinEffect, "--seconds must be a number above 0 and at most 60");
    // At 25 frames a second, 0.03 s is 0.75 of a frame and is refused, while 0.05 s is 1.25 frames
    // and passes.
    if (tooShort(seconds)) return UsageError(kWinEffect, "--seconds must last at least one frame (1/FPS)");
    capture.captureSeconds = static_cast<float>(seconds);
  }
  if (sizeText) {
    auto size = ParsePictureSize(*sizeText);
    // ParsePictureSize allows sides up to 8192, so the lower limit of the capture commands is
    // applied here: 5000x512 parses but is refused.
    if (!size || size->width > kMaxSize || size->height > kMaxSize)
      return UsageError(kWinEffect, fmt::format("--size must be WIDTHxHEIGHT, each side {} to {}", kMinSize, kMaxSize));
    capture.sizeSnapshotImageW = size->width;
    capture.sizeSnapshotImageH = size->height;
  }
  if (auto problem = WritableFolder(output->path)) return UsageError(kWinEffect, *problem);

  // The scenario starts at a fixed date and time, so the pictures do not depend on the day the
  // command is run.
  return WithScenario(kWinEffect, DateTime::Of(2026, 6, 15, 12, 0, 0), {}, kQuiet, [&](Scenario& scenario) {
    // The effect belongs to the play screen, so a level has to be open before the particle area is
    // looked up.
    if (auto error = scenario.Run("open-pack 0 0")) {
      std::fprintf(stderr, "cannot open a level: %s\n", error->c_str());
      return kFinding;
    }
    ParticleArea* area = scenario.run().particleArea.Instance;
    if (!area || !scenario.mainScene().camera) {
      std::fprintf(stderr, "the play screen has no win effect\n");
      return kFinding;
    }
    sdl::SdlSnapshotCamera camera;
    const BoardCamera& view = scenario.mainScene().camera->targetCamera;
    // Started once, before the capture; from then on the effect moves only when the capture calls
    // the step function below.
    scenario.run().particleArea.PlayEffect();
    // The effect is placed in the board camera's view: photograph that view, with the view's middle in
    // the picture's middle, fitting its height.
    const ObjectPose pose{{-view.position.x, -view.position.y}, 0, {1, 1}};
    const SnapSortCameraWinEffectArea::Result result = capture.CaptureNow(
        [&] {
          return camera.TakeObjectSnapshot(area->entity(), pose, view.orthographicSize, Color::Clear(),
                                           capture.sizeSnapshotImageW, capture.sizeSnapshotImageH);
        },
        [&](float dt) { scenario.runner().Step(1, dt); }, camera);
    std::printf("DONE: %d\n", result.frames / 2);
    if (!result.error.empty()) {
      std::fprintf(stderr, "cannot write a frame: %s\n", result.error.c_str());
      return kFinding;
    }
    return Finish(*output, kOk);
  });
}

int Screen(Args& args) {
  const auto sizeText = args.Option("size");
  const bool reveal = args.Flag("reveal");
  // Read here and not through TakeOutput, since --out names a file for this command and not a
  // folder.
  const auto out = args.Option("out");
  if (auto problem = args.OptionProblem()) return UsageError(kScreen, *problem);
  if (!out || out->empty()) return UsageError(kScreen, "give the picture's file with --out FILE");
  if (args.Positional().size() > 1) return UsageError(kScreen, "give at most one scenario script");
  PictureSize size{1920, 1080};
  if (sizeText) {
    auto parsed = ParsePictureSize(*sizeText);
    if (!parsed || parsed->width > kMaxSize || parsed->height > kMaxSize)
      return UsageError(kScreen, fmt::format("--size must be WIDTHxHEIGHT, each side {} to {}", kMinSize, kMaxSize));
    size = *parsed;
  }
  const std::filesystem::path file = *out;
  std::error_code ec;
  // has_filename is false for a path that ends in a slash, which would otherwise pass when no such
  // folder exists yet.
  if (!file.has_filename() || std::filesystem::is_directory(file, ec))
    return UsageError(kScreen, "--out must name the picture's file, not a folder: " + file.string());
  // symlink_status looks at the link itself and not at its target, so the next line can recognise
  // a link, even one that points nowhere.
  const auto status = std::filesystem::symlink_status(file, ec);
  if (std::filesystem::is_symlink(status)) return UsageError(kScreen, file.string() + " is a link: give the picture's own path");
  // Only an earlier PNG may be replaced, which protects other files from a mistyped --out.
  if (std::filesystem::exists(status) && !sdl::IsPngFile(file))
    return UsageError(kScreen, file.string() + " is there and is not a PNG: it is not replaced");
  // A bare name such as shot.png has no parent path, so the current folder is checked instead.
  if (auto problem = WritableFolder(file.has_parent_path() ? file.parent_path() : ".")) return UsageError(kScreen, *problem);
  std::optional<std::filesystem::path> scriptPath;
  std::istringstream script;
  if (!args.Positional().empty()) {
    scriptPath = args.Positional()[0];
    if (std::filesystem::is_directory(*scriptPath, ec)) return UsageError(kScreen, scriptPath->string() + " is a folder, not a script");
    const FileRead read = ReadFileChecked(*scriptPath, kMaxScriptFileBytes);
    if (read.state != FileRead::State::Read)
      return UsageError(kScreen, "cannot read " + scriptPath->string() + (read.error.empty() ? "" : ": " + read.error));
    // The script is read completely before the scenario starts, so an unreadable one is a usage
    // error and no game is run for it.
    script.str(read.bytes);
  }
  const std::filesystem::path scriptDir = scriptPath ? scriptPath->parent_path() : std::filesystem::path();
  const int exitCode = WithScenario(kScreen, DateTime::Of(2026, 6, 15, 12, 0, 0), scriptDir, kQuiet, [&](Scenario& scenario) {
    if (scriptPath) {
      // A script that fails ends the run with its own exit code, before the screen is saved.
      if (const int ran = RunScriptLines(scenario, script, scriptPath->string()); ran != kOk) return ran;
    }
    if (auto error = scenario.SaveScreen(file, size)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      return kFinding;
    }
    return kOk;
  });
  // Unlike Finish, this opens the browser only after success, because after a failure the file may
  // not be there.
  if (reveal && exitCode == kOk) OpenInFileBrowser::Open(file);
  return exitCode;
}

}  // namespace

int RunCaptureGroup(std::vector<std::string> words) {
  // Set before any command runs, so that messages below a warning stay out of the commands' own
  // output; the forked workers inherit the setting.
  Log::SetMinimumLevel(LogLevel::Warning);
  return Dispatch("capture", {kThumbnails, kIcons, kWinEffect, kScreen}, std::move(words));
}

}  // namespace onestroke::tool
