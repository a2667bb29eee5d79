// Audio players on the silent output: clip state, loops, overlapping one-shots, volume, pause.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/HeadlessRunner.h"

namespace onestroke {
namespace {

// Drives players on a headless engine whose sounds go to a silent output, and checks them through
// that output's voice lists. Started() keeps the history of starts while Playing() holds the
// voices still alive, and playing time moves on with the runner's steps. The two clips differ in
// length, 0.2 s for tap and 1.0 s for music, so a chosen run time can end one and not the other.
class AudioPlayerTest : public ::testing::Test {
 protected:
  // The cast is unchecked, so it holds only while the headless runner's audio backend is a
  // SilentAudio.
  SilentAudio& silent() { return static_cast<SilentAudio&>(runner.engine().Shared<Audio>().backend()); }
  AudioPlayer* NewPlayer() { return runner.engine().PersistentRoot().CreateChild("speaker")->AddComponent<AudioPlayer>(); }
  // Returns Find's pointer and not the address of the loop's element, so the result doesn't hang
  // on the life of the list Playing() gives. It is the first match, or null when the clip isn't
  // playing.
  const SilentAudio::Voice* VoiceOf(const AudioClip& clip) {
    for (const auto& v : silent().Playing())
      if (v.clip == &clip) return silent().Find(v.id);
    return nullptr;
  }

  HeadlessRunner runner;
  AudioClip tap{"tap", "tap.wav", 0.2};
  AudioClip music{"music", "music.wav", 1.0};
};

TEST_F(AudioPlayerTest, AClipPlaysOnceToItsEndUnlessItLoops) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  runner.RunFor(1.1);
  EXPECT_FALSE(player->isPlaying());

  player->loop = true;
  player->Play();
  // Three lengths of the clip, so it must have wrapped round to be playing still.
  runner.RunFor(3.0);
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(silent().Playing().empty());
}

TEST_F(AudioPlayerTest, PlayRestartsTheClipInsteadOfLayeringIt) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->Play();
  // Without a restart the clip would end at 1.0 s, before the check at 1.3 s.
  runner.RunFor(0.8);
  player->Play();
  ASSERT_EQ(silent().Playing().size(), 1u);
  runner.RunFor(0.5);  // 1.3 s after the first start, 0.5 s after the restart
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioPlayerTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->loop = true;
  player->Play();
  player->PlayOneShot(&tap);
  runner.RunFor(0.1);
  player->PlayOneShot(&tap);
  EXPECT_EQ(silent().Playing().size(), 3u);
  // Started()[1] is the first tap, as the music started before it; the player's loop setting must
  // not reach a one-shot.
  EXPECT_FALSE(silent().Started()[1].loop);

  runner.RunFor(0.15);  // the first tap has ended, the second has not
  EXPECT_EQ(silent().Playing().size(), 2u);
  EXPECT_TRUE(player->isPlaying());  // one-shots never touch the clip's state
}

TEST_F(AudioPlayerTest, VolumeIsClampedAndReachesEverythingPlaying) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->loop = true;
  player->Play();
  player->PlayOneShot(&tap, 0.5f);
  EXPECT_FLOAT_EQ(silent().Started()[1].volume, 0.5f);

  player->SetVolume(0.4f);
  EXPECT_FLOAT_EQ(VoiceOf(music)->volume, 0.4f);
  // A one-shot keeps its own scale under the player's volume: 0.5 x 0.4 = 0.2.
  EXPECT_FLOAT_EQ(VoiceOf(tap)->volume, 0.2f);

  player->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(player->volume(), 1.0f);
  player->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(player->volume(), 0.0f);
  EXPECT_FLOAT_EQ(VoiceOf(music)->volume, 0.0f);  // muted, still playing
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioPlayerTest, StopEndsTheOneShotsToo) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->Play();
  player->PlayOneShot(&tap);
  player->Stop();
  EXPECT_TRUE(silent().Playing().empty());
}

TEST_F(AudioPlayerTest, PlayOnAwakeStartsWithEachActivationAndDeactivationStops) {
  Entity* speaker = runner.engine().PersistentRoot().CreateChild("speaker");
  // Inactive before the component is added, so that the clip and playOnAwake are set before the
  // first activation.
  speaker->SetActive(false);
  auto* player = speaker->AddComponent<AudioPlayer>();
  player->clip = &music;
  player->loop = true;
  player->playOnAwake = true;
  EXPECT_TRUE(silent().Started().empty());

  speaker->SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  speaker->SetActive(false);
  EXPECT_TRUE(silent().Playing().empty());
  speaker->SetActive(true);
  // Counts the history: one start for each of the two activations.
  EXPECT_EQ(silent().Started().size(), 2u);
}

TEST_F(AudioPlayerTest, TheAppPauseHoldsEveryVoiceAndTimeStandsStill) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->Play();
  player->PlayOneShot(&tap);
  runner.RunFor(0.1);
  runner.Pause();
  for (const auto& v : silent().Playing()) EXPECT_TRUE(v.paused) << v.clip->name();
  // Longer than either clip, so both voices would be gone if paused time counted.
  runner.RunFor(5.0);
  runner.Resume();
  EXPECT_EQ(silent().Playing().size(), 2u);
  runner.RunFor(0.15);  // the tap had 0.1 s left when the app paused
  EXPECT_EQ(silent().Playing().size(), 1u);
  EXPECT_FALSE(silent().Playing()[0].paused);
}

TEST_F(AudioPlayerTest, ACopyTakesTheSettingsButNotThePlayingVoices) {
  AudioPlayer* player = NewPlayer();
  player->clip = &music;
  player->loop = true;
  player->SetVolume(0.3f);
  player->Play();
  Entity* copy = player->entity().Clone(&runner.engine().PersistentRoot());
  auto* twin = copy->GetComponent<AudioPlayer>();
  EXPECT_EQ(twin->clip, &music);
  EXPECT_TRUE(twin->loop);
  EXPECT_FLOAT_EQ(twin->volume(), 0.3f);
  EXPECT_FALSE(twin->isPlaying());
  twin->Stop();
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioPlayerTest, PlayingNothingIsLoggedAndSkipped) {
  LogCapture log;
  AudioPlayer* player = NewPlayer();
  player->Play();
  player->PlayOneShot(nullptr);
  // One warning for the missing clip and one for the null one-shot.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(silent().Started().empty());
}

TEST(AudioClipsTest, ClipsComeFromTheContentFolderByNameAndAMissingOneIsLoggedOnce) {
  HeadlessRunner runner;
  Audio& audio = runner.engine().Shared<Audio>();
  const AudioClip* pop = audio.Clip("touch_pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(audio.Clip("touch_pop"), pop);
  EXPECT_NEAR(pop->lengthSeconds(), 0.16, 0.001);

  LogCapture log;
  EXPECT_EQ(audio.Clip("no_such_sound"), nullptr);
  // The second miss gives null again but adds no error, so a failed name is remembered.
  EXPECT_EQ(audio.Clip("no_such_sound"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace onestroke
