// The SDL2_mixer output on SDL's dummy audio driver: voices start, stop and pause; channels grow up to a
// limit; music streams; the device rests while nothing can be heard.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/DeferredAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "support/TestSupport.h"

namespace onestroke::sdl {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card
    audio = CreateAudio();
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr) << "the dummy driver should open";
    music = AudioClip::Load(test::ContentDir() / "audio" / "music_calm.wav");
    pop = AudioClip::Load(test::ContentDir() / "audio" / "touch_pop.wav");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(pop, nullptr);
    ASSERT_GE(music->lengthSeconds(), SdlAudio::kStreamedSeconds);
    ASSERT_LT(pop->lengthSeconds(), SdlAudio::kStreamedSeconds);
  }
  // The mixer's device as SDL reports it.
  static SDL_AudioStatus DeviceStatus() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
      if (const SDL_AudioStatus status = SDL_GetAudioDeviceStatus(id); status != SDL_AUDIO_STOPPED) return status;
    return SDL_AUDIO_STOPPED;
  }
  std::unique_ptr<IAudioBackend> audio;
  std::unique_ptr<AudioClip> music, pop;
};

TEST_F(SdlAudioTest, TheMixerRunsAtTheRateAndChannelsTheSoundsAreMadeIn) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  EXPECT_EQ(rate, kMixRateHz);
  EXPECT_EQ(channels, kMixChannels);
}

TEST_F(SdlAudioTest, AVoicePlaysPausedAndStopsWithoutTouchingOthers) {
  const VoiceId a = audio->Start(*pop, 0.5f, true);
  const VoiceId b = audio->Start(*pop, 1.0f, true);
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, kNoVoice);
  EXPECT_NE(a, b);
  audio->SetPaused(a, true);
  EXPECT_TRUE(audio->IsPlaying(a));
  audio->SetPaused(a, false);
  audio->Stop(a);
  EXPECT_FALSE(audio->IsPlaying(a));
  EXPECT_TRUE(audio->IsPlaying(b));
  audio->Stop(a);  // stopping twice, or a voice that is gone, does nothing
  audio->SetVolume(a, 1.0f);
  EXPECT_TRUE(audio->IsPlaying(b));
}

TEST_F(SdlAudioTest, MoreVoicesThanChannelsGetNewChannelsUpToALimit) {
  std::set<VoiceId> voices;
  LogCapture log;
  for (int i = 0; i < 80; ++i) voices.insert(audio->Start(*pop, 0.1f, true));
  EXPECT_EQ(voices.count(kNoVoice), 1u);  // past the limit a sound is skipped...
  EXPECT_EQ(voices.size(), 65u);          // ...after 64 voices played together
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "every mixer channel is busy"));
}

TEST_F(SdlAudioTest, MusicStreamsBesideSoundsAndANewPieceReplacesTheLast) {
  const VoiceId sound = audio->Start(*pop, 1.0f, true);
  const VoiceId first = audio->Start(*music, 1.0f, true);
  ASSERT_NE(first, kNoVoice);
  audio->SetPaused(first, true);
  EXPECT_TRUE(audio->IsPlaying(first));
  audio->SetPaused(first, false);
  const VoiceId second = audio->Start(*music, 0.5f, true);
  EXPECT_NE(second, first);
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(second));
  audio->Stop(first);  // a replaced piece is gone: stopping it leaves the new one
  EXPECT_TRUE(audio->IsPlaying(second));
  audio->Stop(second);
  EXPECT_FALSE(audio->IsPlaying(second));
  EXPECT_TRUE(audio->IsPlaying(sound));
}

TEST_F(SdlAudioTest, AnOggVorbisClipPlays) {
  const auto tone = AudioClip::Load(test::FixturesDir() / "audio" / "tone-half-second.ogg");
  ASSERT_NE(tone, nullptr);
  LogCapture log;
  const VoiceId voice = audio->Start(*tone, 1.0f, true);
  EXPECT_NE(voice, kNoVoice);
  EXPECT_TRUE(audio->IsPlaying(voice));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "cannot decode"));
}

TEST_F(SdlAudioTest, TheDeviceRestsWhileOnlySilentLoopsPlay) {
  const VoiceId song = audio->Start(*music, 0.0f, true);  // music switched off
  const VoiceId hum = audio->Start(*pop, 0.0f, true);
  const VoiceId tap = audio->Start(*pop, 0.0f, false);    // a one-shot must still play to its end
  audio->Rest();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  audio->Stop(tap);
  audio->Rest();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  EXPECT_TRUE(audio->IsPlaying(song));
  audio->SetVolume(song, 1.0f);  // switched on again
  audio->Rest();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  audio->SetPaused(song, true);
  audio->Rest();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  audio->Start(*pop, 1.0f, false);  // a new sound is heard at once, not a frame later
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  audio->Stop(hum);
}

TEST_F(SdlAudioTest, AnUndecodableClipIsLoggedOnceAndNeverPlays) {
  test::TempDir dir;
  WriteFileAtomic(dir / "broken.wav", "RIFF....WAVEjunk");
  AudioClip broken("broken", dir / "broken.wav", 1.0);
  LogCapture log;
  EXPECT_EQ(audio->Start(broken, 1.0f, false), kNoVoice);
  EXPECT_EQ(audio->Start(broken, 1.0f, false), kNoVoice);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A device that cannot open (the disk driver writing where no file can be made) leaves the game
// silent, and the audio subsystem, with whatever threads its driver keeps, goes at the first rest.
TEST(UnopenedAudio, TheGameRunsSilentAndLetsGoOfTheAudioSubsystemWhenItRests) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string before = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/out.raw", 1);
  std::unique_ptr<IAudioBackend> audio = CreateAudio();
  if (driver) setenv("SDL_AUDIODRIVER", before.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // not on the way to the first frame
  audio->Rest();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  audio->Rest();  // once is enough
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Without the mixer library the game runs silent: one log line, however often the output is asked for.
TEST(MissingMixer, TheGameRunsSilentWithOneLogLine) {
  LogCapture log;
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<IAudioBackend> audio = CreateAudio("libonestroke-no-such-mixer.so.0");
    ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Info), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SDL_mixer could not be loaded, the game runs silent"));
}

// The engine's output is opened at the first sound, then plays through the mixer like one made at start.
TEST(DeferredMixer, TheFirstSoundOpensTheMixerAndPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  HeadlessRunner runner;
  InstallAudioAndHaptics(runner.engine());
  auto* deferred = dynamic_cast<DeferredAudio*>(&runner.engine().Shared<Audio>().backend());
  ASSERT_NE(deferred, nullptr);
  EXPECT_FALSE(deferred->Opened());
  const auto pop = AudioClip::Load(test::ContentDir() / "audio" / "touch_pop.wav");
  ASSERT_NE(pop, nullptr);
  const VoiceId voice = deferred->Start(*pop, 1.0f, true);
  EXPECT_TRUE(deferred->Opened());
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(deferred->IsPlaying(voice));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  EXPECT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);  // the mixer is open
  deferred->Stop(voice);
  EXPECT_FALSE(deferred->IsPlaying(voice));
}

}  // namespace
}  // namespace onestroke::sdl
