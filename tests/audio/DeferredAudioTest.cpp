// The sound output opened at the first sound: nothing before it, one opening, every call passed on.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DeferredAudio.h"
#include "platform/audio/SilentAudio.h"

namespace onestroke {
namespace {

TEST(DeferredAudioTest, OpensOnceAtTheFirstSoundAndPassesEveryCallOn) {
  int opened = 0;
  SilentAudio* output = nullptr;
  DeferredAudio audio([&]() -> std::unique_ptr<IAudioBackend> {
    ++opened;
    auto made = std::make_unique<SilentAudio>([] { return 0.0; });
    output = made.get();
    return made;
  });
  // Before any sound: nothing opened, and the calls on voices do nothing.
  audio.Stop(1);
  audio.SetVolume(1, 0.5f);
  audio.SetPaused(1, true);
  audio.Rest();
  EXPECT_FALSE(audio.IsPlaying(1));
  EXPECT_EQ(opened, 0);

  const AudioClip clip("tap", "tap.wav", 0.2);
  const VoiceId first = audio.Start(clip, 0.7f, true);
  const VoiceId second = audio.Start(clip, 1.0f, false);
  EXPECT_EQ(opened, 1);
  ASSERT_NE(first, kNoVoice);
  EXPECT_TRUE(audio.IsPlaying(first));
  audio.SetPaused(first, true);
  audio.Stop(second);
  EXPECT_FALSE(audio.IsPlaying(second));
  ASSERT_EQ(output->Started().size(), 2u);
  EXPECT_EQ(output->Started()[0].clip, "tap");
  EXPECT_FLOAT_EQ(output->Started()[0].volume, 0.7f);
}

TEST(DeferredAudioTest, AnOutputThatCannotBeMadeIsSilence) {
  DeferredAudio audio([] { return std::unique_ptr<IAudioBackend>(); });
  const AudioClip clip("tap", "tap.wav", 0.2);
  EXPECT_NE(audio.Start(clip, 1.0f, false), kNoVoice);  // played on the silent output
  EXPECT_TRUE(audio.Opened());
}

}  // namespace
}  // namespace onestroke
