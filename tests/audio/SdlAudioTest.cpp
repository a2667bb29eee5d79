// The SDL2_mixer output on SDL's dummy audio driver: voices start, stop and pause; channels grow up to a limit.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/core/Files.h"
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
    ASSERT_NE(music, nullptr);
  }
  std::unique_ptr<IAudioBackend> audio;
  std::unique_ptr<AudioClip> music;
};

TEST_F(SdlAudioTest, AVoicePlaysPausedAndStopsWithoutTouchingOthers) {
  const VoiceId a = audio->Start(*music, 0.5f, true);
  const VoiceId b = audio->Start(*music, 1.0f, false);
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
  for (int i = 0; i < 80; ++i) voices.insert(audio->Start(*music, 0.1f, true));
  EXPECT_EQ(voices.count(kNoVoice), 1u);  // past the limit a sound is skipped...
  EXPECT_EQ(voices.size(), 65u);          // ...after 64 voices played together
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "every mixer channel is busy"));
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

}  // namespace
}  // namespace onestroke::sdl
