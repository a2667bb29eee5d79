// WAV encoding, Ogg Vorbis headers, the synthesiser's envelopes, and the game's sounds as shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "support/TestSupport.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbis.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"
#include "platform/core/Files.h"
#include "widgets/sound/SoundRecipes.h"

namespace onestroke {
namespace {

// Gives 0 for an empty list. The sign is dropped, so {0.25, -0.5} gives 0.5.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  return peak;
}

TEST(WavTest, SamplesSurviveARoundTripToOneStepOfSixteenBits) {
  // The last sample lies outside -1..1 on purpose. The loop below stops one short of it, because
  // it comes back as 1.0 and not as 2.0.
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.123f, 2.0f};
  const std::string bytes = EncodeWav(samples, 22050);
  const auto format = ReadWavFormat(bytes);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->sampleRate, 22050);
  EXPECT_EQ(format->channels, 1);
  EXPECT_EQ(format->frames, samples.size());
  const auto decoded = DecodeWavMono(bytes);
  ASSERT_TRUE(decoded);
  // One step of a signed 16-bit sample is 1 / 32767, about 0.00003, which is the most that
  // rounding on encode may cost.
  for (size_t i = 0; i + 1 < samples.size(); ++i) EXPECT_NEAR((*decoded)[i], samples[i], 1.0 / 32767) << i;
  EXPECT_FLOAT_EQ(decoded->back(), 1.0f);  // clipped
}

TEST(WavTest, ExtraChunksAreSkippedAndBrokenFilesAreNamed) {
  std::string good = EncodeWav({0.25f, -0.25f}, 32000);
  // Offset 12 is just past "RIFF", the size and "WAVE", where the first chunk begins. The added
  // chunk declares 3 bytes of data and carries a fourth, because RIFF pads odd chunks to an even
  // length. A reader that skips only 3 bytes would look for the next chunk one byte too early. The
  // explicit length 12 is needed because the literal holds zero bytes.
  std::string withList = good.substr(0, 12) + std::string("LIST\x03\0\0\0abc\0", 12) + good.substr(12);
  const auto decoded = DecodeWavMono(withList);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), 2u);

  struct Case {
    std::string bytes;
    std::string error;
  };
  std::string eightBit = good;
  // Byte 34 is the low byte of the bits-per-sample field in a plain 44-byte WAV header, so 16
  // becomes 8 and the rest stays valid.
  eightBit[34] = 8;
  // Cutting 2 bytes removes one sample while the data chunk still declares two. Cutting at 36
  // keeps the RIFF header (12 bytes) and the whole format chunk (8 + 16) and ends right before the
  // data chunk.
  const Case cases[] = {
      {"", "not a RIFF/WAVE file"},
      {"RIFF\0\0\0\0AVIX", "not a RIFF/WAVE file"},
      {good.substr(0, good.size() - 2), "truncated data"},
      {eightBit, "not 16-bit samples"},
      {good.substr(0, 36), "no data chunk"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadWavFormat(c.bytes, &error));
    EXPECT_EQ(error, c.error);
  }
}

// Half a second of a tone at 32 kHz, mono, from oggenc.
std::string ToneOgg() { return test::ReadText(test::FixturesDir() / "audio" / "tone-half-second.ogg"); }

TEST(OggVorbisTest, TheFormatAndLengthComeFromTheHeadersAndBrokenFilesAreNamed) {
  const std::string good = ToneOgg();
  const auto format = ReadOggVorbisFormat(good);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->sampleRate, 32000);
  EXPECT_EQ(format->channels, 1);
  EXPECT_NEAR(format->seconds, 0.5, 1e-3);

  std::string otherCodec = good;
  // Changes one letter of the codec name in the first packet. The page marker stays, so the file
  // still passes as Ogg and has to fail on the codec.
  otherCodec[good.find("vorbis") + 1] = 'X';
  struct Case {
    std::string bytes;
    std::string error;
  };
  // The 40-byte cut ends inside the first Vorbis header. The search for "OggS" starts at 4 to pass
  // the marker at offset 0 and find the second page. What is left has sound headers but no last
  // page to take the length from.
  const Case cases[] = {
      {"", "not an Ogg file"},
      {EncodeWav({0.f}, 32000), "not an Ogg file"},
      {good.substr(0, 40), "not a Vorbis stream"},
      {otherCodec, "not a Vorbis stream"},
      {good.substr(0, good.find("OggS", 4)), "no end page"},  // the first page alone
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadOggVorbisFormat(c.bytes, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(OggVorbisTest, AClipIsAnOggFileWhereNoWavIsThereAndALoadedOneKnowsItsLength) {
  test::TempDir dir;
  WriteFileAtomic(dir / "music.ogg", ToneOgg());
  // With only the Ogg in the folder the lookup falls through to it. The same call gives the WAV
  // further down, once both files exist.
  EXPECT_EQ(AudioClip::FileIn(dir.path(), "music"), dir / "music.ogg");
  const auto clip = AudioClip::Load(AudioClip::FileIn(dir.path(), "music"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "music");
  EXPECT_NEAR(clip->lengthSeconds(), 0.5, 1e-3);
  WriteFileAtomic(dir / "music.wav", EncodeWav({0.f}, 32000));
  EXPECT_EQ(AudioClip::FileIn(dir.path(), "music"), dir / "music.wav");  // the desktop's WAV comes first
  EXPECT_EQ(AudioClip::FileIn(dir.path(), "none"), dir / "none.wav");   // missing: named as a WAV
}

TEST(SynthTest, EnvelopesRiseSmoothlyAndReleaseToExactlyZero) {
  // With a hold of 1 s the level reaches 1 at 0.01 s, has settled at 0.5 well before 0.9 s, starts
  // to fall at 1.0 s and is silent at 1.2 s. The second argument of At is the hold, and the
  // release counts from there.
  const synth::Envelope env{.attackSeconds = 0.01f, .decaySeconds = 0.1f, .sustainLevel = 0.5f, .releaseSeconds = 0.2f};
  EXPECT_FLOAT_EQ(env.At(0.0f, 1.0f), 0.0f);
  EXPECT_NEAR(env.At(0.01f, 1.0f), 1.0f, 1e-3);
  EXPECT_NEAR(env.At(0.9f, 1.0f), 0.5f, 1e-3);
  EXPECT_NEAR(env.At(1.0f, 1.0f), 0.5f, 1e-3);  // the release starts where the hold ended
  EXPECT_FLOAT_EQ(env.At(1.2f, 1.0f), 0.0f);
  // A note released during its attack falls from where it was, never jumps.
  EXPECT_LT(env.At(0.005f, 0.005f), 0.6f);
}

TEST(SynthTest, AWrappedNoteContinuesAtTheStartOfTheBuffer) {
  synth::Buffer buffer = synth::Buffer::OfSeconds(8000, 1.0);
  synth::Patch patch;
  patch.layers = {{.wave = synth::Wave::Sine}};
  patch.amp = {.attackSeconds = 0.01f, .decaySeconds = 1.0f, .sustainLevel = 1.0f, .releaseSeconds = 0.1f};
  // The note starts at sample 6400 of 8000, is held for 0.4 s and released over 0.1 s, so it ends
  // by 1.3 s. Wrapped, the tail fills the buffer's start up to sample 2400 at most.
  synth::AddNote(buffer, 0.8, 440.0f, 0.4f, 1.0f, patch, true);
  EXPECT_GT(Peak({buffer.samples.begin(), buffer.samples.begin() + 2000}), 0.5f);  // 0.2..0.25 s of the note
  // Between the end of the wrapped tail and the start of the note nothing may sound, so the peak
  // is compared with exactly 0.
  EXPECT_EQ(Peak({buffer.samples.begin() + 2800, buffer.samples.begin() + 6000}), 0.0f);
}

// The shipped sounds: gentle levels, no clicks at the edges, the music loops without a seam.
class GameSoundsTest : public ::testing::TestWithParam<sounds::SoundRecipe> {};

TEST_P(GameSoundsTest, SoundsAtGentleLevelsAndCleanEdges) {
  const auto& recipe = GetParam();
  const synth::Buffer sound = recipe.render();
  // An assertion, because front() and back() below are undefined on an empty vector.
  ASSERT_FALSE(sound.samples.empty());
  const float peak = Peak(sound.samples);
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 0.6f);
  if (recipe.looped) {
    // The jump from the last sample to the first is no bigger than the music's ordinary steps.
    float largestStep = 0.0f;
    for (size_t i = 1; i < sound.samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(sound.samples[i] - sound.samples[i - 1]));
    // A loop may start and end at any level, as long as the two levels nearly meet. One-shot
    // sounds have no such partner and must begin and end close to silence instead.
    EXPECT_LT(std::abs(sound.samples.front() - sound.samples.back()), 0.1f * largestStep);
    EXPECT_GE(sound.Seconds(), 30.0);
    EXPECT_LE(sound.Seconds(), 60.0);
  } else {
    EXPECT_LT(std::abs(sound.samples.front()), 1e-3f);
    EXPECT_LT(std::abs(sound.samples.back()), 1e-3f);
    EXPECT_LE(sound.Seconds(), 3.0);
  }
}

TEST_P(GameSoundsTest, TheShippedFileIsTheRecipesOutput) {
  // Fails when a recipe changed without `onestroke-tool audio generate` being run again.
  const auto& recipe = GetParam();
  const auto bytes = ReadFile(test::ContentDir() / "audio" / (recipe.name + ".wav"), kMaxMediaFileBytes);
  ASSERT_TRUE(bytes) << recipe.name;
  const auto shipped = DecodeWavMono(*bytes);
  ASSERT_TRUE(shipped);
  const synth::Buffer fresh = recipe.render();
  EXPECT_EQ(ReadWavFormat(*bytes)->sampleRate, fresh.sampleRate);
  // Stops here on a length mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(shipped->size(), fresh.samples.size());
  float worst = 0.0f;
  for (size_t i = 0; i < fresh.samples.size(); ++i) worst = std::max(worst, std::abs((*shipped)[i] - fresh.samples[i]));
  // The file holds 16-bit samples and the fresh render holds floats, so they differ by rounding
  // even when nothing changed. Three steps, about 0.00009, are allowed.
  EXPECT_LT(worst, 3.0f / 32767);
}

// The mixer runs at this rate and channel count: a file in another format would be resampled on every
// buffer while it plays (the music for as long as the game runs).
TEST_P(GameSoundsTest, TheShippedFileNeedsNoConversionToPlay) {
  const auto bytes = ReadFile(test::ContentDir() / "audio" / (GetParam().name + ".wav"), kMaxMediaFileBytes);
  ASSERT_TRUE(bytes);
  const auto format = ReadWavFormat(*bytes);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->sampleRate, kMixRateHz);
  EXPECT_EQ(format->channels, kMixChannels);
}

// The recipe's name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Shipped, GameSoundsTest, ::testing::ValuesIn(sounds::GameSoundRecipes()),
                         [](const auto& info) { return info.param.name; });

// The index counts from 0 and the names from 1. Indices outside 0..7 are held at the nearest end,
// so 20 gives the same note as 7.
TEST(GameSoundsTest, ConnectNotesClimbAndStayOnTheTopOne) {
  EXPECT_EQ(sounds::ConnectNoteName(0), "connect_1");
  EXPECT_EQ(sounds::ConnectNoteName(7), "connect_8");
  EXPECT_EQ(sounds::ConnectNoteName(20), "connect_8");
  EXPECT_EQ(sounds::ConnectNoteName(-1), "connect_1");
}

// Renders a sound on first use and keeps it for later calls. A map keeps its elements in place
// when others are added, so a reference from one call stays valid through the next. The name must
// be one from GameSoundRecipes().
const synth::Buffer& Rendered(const std::string& name) {
  static std::map<std::string, synth::Buffer> cache;
  auto it = cache.find(name);
  if (it == cache.end())
    for (const auto& recipe : sounds::GameSoundRecipes())
      if (recipe.name == name) it = cache.emplace(name, recipe.render()).first;
  return it->second;
}

TEST(GameSoundsTest, AFastStrokeOverTheMusicDoesNotClipTheMixer) {
  // The pop of the first dot, then a climbing note every 80 ms, on top of the music's loudest moment.
  const synth::Buffer& music = Rendered(sounds::kMusicLoop);
  std::vector<float> mix(Rendered(sounds::kTouchPop).samples);
  mix.resize(32000 * 2, 0.0f);
  for (int step = 0; step < sounds::kConnectNoteCount; ++step) {
    const auto& note = Rendered(sounds::ConnectNoteName(step)).samples;
    // 2560 samples are 80 ms at 32 kHz. Step 0 starts at 2560, after the pop, and step 7 at 20480,
    // or 0.64 s.
    const size_t start = static_cast<size_t>(step + 1) * 2560;
    for (size_t i = 0; i < note.size() && start + i < mix.size(); ++i) mix[start + i] += note[i];
  }
  // The sum of the two peaks is the worst case for any alignment, so the stroke need not be tried
  // at each moment of the music.
  EXPECT_LT(Peak(mix) + Peak(music.samples), 1.0f);
}

TEST(GameSoundsTest, TheShippedSoundsStaySmall) {
  uintmax_t total = 0;
  for (const auto& recipe : sounds::GameSoundRecipes())
    total += std::filesystem::file_size(test::ContentDir() / "audio" / (recipe.name + ".wav"));
  EXPECT_LT(total, 4u * 1024 * 1024);
}

TEST(AudioToolTest, GenerateWritesEverySoundWhereAsked) {
  const char* tool = std::getenv("ONESTROKE_TOOL");
  ASSERT_NE(tool, nullptr) << "run through ctest";
  test::TempDir dir;
  const std::string command = std::string(tool) + " audio generate --out " + dir.path().string() + " > /dev/null";
  // The tool's exit code comes back through the shell, and 0 means success. The stray argument at
  // the end must give something else.
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& recipe : sounds::GameSoundRecipes()) {
    const auto bytes = ReadFile(dir / (recipe.name + ".wav"), kMaxMediaFileBytes);
    ASSERT_TRUE(bytes) << recipe.name;
    EXPECT_TRUE(ReadWavFormat(*bytes)) << recipe.name;
  }
  EXPECT_NE(std::system((std::string(tool) + " audio generate stray 2> /dev/null").c_str()), 0);
}

}  // namespace
}  // namespace onestroke
