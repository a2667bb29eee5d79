// The sound and vibration managers: their switches, loops, and the shared fronts that reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "progress/saved/SavedValuePort.h"
#include "progress/storage/JsonDataStorage.h"
#include "support/TestSupport.h"
#include "widgets/sound/BackgroundMusic.h"
#include "widgets/sound/SoundManager.h"
#include "widgets/sound/VibrateManager.h"

namespace onestroke {
namespace {

// The scenes run without a window, sound or vibration. The tests read back what the managers asked
// the silent backend and the quiet haptics to do, and each test registers the scenes it needs
// before opening one.
class ManagersTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  // The data directory is static state of AppPaths, so it is emptied again or the next test in the
  // process would inherit this one's.
  void TearDown() override { AppPaths::SetDataDir({}); }
  // Scene `index` holds a sound and a vibrate manager bound to the fronts and switches.
  void AddManagerScene(int index) {
    // The lambda runs when the scene is loaded, after this method has returned, so it takes the
    // index by value. The fronts and switches are reached through the fixture, which outlives the
    // scene.
    runner.engine().RegisterScene(index, [this, index](Scene& scene) {
      Entity* managers = scene.Root().CreateChild("managers " + std::to_string(index));
      auto* sound = managers->AddComponent<SoundManager>();
      sound->soundManagerEvent = &soundFront();
      sound->soundOnSwitch = &soundOn;
      sound->musicOnSwitch = &musicOn;
      auto* vibrate = managers->AddComponent<VibrateManager>();
      vibrate->vibrateManagerEvent = &vibrateFront();
      vibrate->vibrateOnSwitch = &vibrateOn;
    });
  }
  // Loads the scene and runs one frame, so a test can look at the managers right after the call.
  void Open(int index) {
    runner.engine().LoadScene(index);
    runner.Step();
  }
  // Looks in the current scene on each call. After another Open it gives that scene's manager, so
  // don't keep the pointer across a scene change.
  SoundManager* sound() { return runner.engine().CurrentScene()->Root().GetComponentInChildren<SoundManager>(); }
  SoundManagerEvent& soundFront() { return runner.engine().Shared<SoundManagerEvent>(); }
  VibrateManagerEvent& vibrateFront() { return runner.engine().Shared<VibrateManagerEvent>(); }
  // The cast is unchecked and relies on the headless runner using SilentAudio. The same holds for
  // QuietHaptics below.
  SilentAudio& silent() { return static_cast<SilentAudio&>(runner.engine().Shared<Audio>().backend()); }
  QuietHaptics& haptics() { return static_cast<QuietHaptics&>(runner.engine().Shared<Haptics>().device()); }

  test::TestRuntime runtime;
  // Shared by the three switches and declared before them, because members are built in the order
  // they are declared.
  std::shared_ptr<JsonDataStorage> settings = std::make_shared<JsonDataStorage>("settings.json");
  BoolPort soundOn{settings, "soundOnSwitch", true};
  BoolPort musicOn{settings, "musicOnSwitch", true};
  BoolPort vibrateOn{settings, "vibrateOnSwitch", true};
  // The tests tell clips apart by address, so these two must stay in place while a scene plays
  // them.
  AudioClip tap{"tap", "tap.wav", 0.2};
  AudioClip music{"music", "music.wav", 30.0};
  // After what its components point to, so the scene goes first.
  HeadlessRunner runner;
};

// No scene is opened here, so the fronts have no manager to pass a call to. They must then do
// nothing, give null for a loop and not even log.
TEST_F(ManagersTest, TheFrontsDoNothingBeforeAManagerRegisters) {
  LogCapture log;
  soundFront().PlayEffect(&tap);
  EXPECT_EQ(soundFront().PlayLoop(&music), nullptr);
  soundFront().StopLoop(&music);
  // StopLoop takes either a clip or a player, and a bare nullptr would fit both. The cast chooses
  // the player.
  soundFront().StopLoop(static_cast<AudioPlayer*>(nullptr));
  vibrateFront().selectionVibrate();
  vibrateFront().heavyImpactVibrate();
  vibrateFront().defaultVibrate();
  EXPECT_TRUE(silent().Started().empty());
  EXPECT_TRUE(haptics().Played().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ManagersTest, TheSoundSwitchMutesEffectsAndLeavesMusicAlone) {
  AddManagerScene(0);
  Open(0);
  soundFront().PlayEffect(&tap);
  AudioPlayer* loop = soundFront().PlayLoop(&music);
  // The effect was started first and the loop second. The size is asserted because the next line
  // reads element 0.
  ASSERT_EQ(silent().Started().size(), 2u);
  EXPECT_FLOAT_EQ(silent().Started()[0].volume, 1.0f);

  soundOn.SetValue(false);
  soundFront().PlayEffect(&tap);
  // A muted effect is still started, at volume 0. If it were dropped, the last voice would be the
  // music at volume 1 and this would fail.
  EXPECT_FLOAT_EQ(silent().Started().back().volume, 0.0f);
  EXPECT_FLOAT_EQ(sound()->SoundVolume(), 0.0f);
  // The loop follows the music switch, not the sound switch, so it stays at full volume.
  EXPECT_FLOAT_EQ(loop->volume(), 1.0f);

  soundOn.SetValue(true);
  EXPECT_FLOAT_EQ(sound()->SoundVolume(), 1.0f);
}

TEST_F(ManagersTest, TheMusicSwitchMutesLoopsWithoutStoppingThem) {
  AddManagerScene(0);
  Open(0);
  AudioPlayer* loop = soundFront().PlayLoop(&music);
  musicOn.SetValue(false);
  // Muting changes only the volume. The player keeps running, so switching the music back on needs
  // no new PlayLoop call.
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_FLOAT_EQ(silent().Playing()[0].volume, 0.0f);
  // A loop started while the music is off starts muted.
  AudioClip rain{"rain", "rain.wav", 10.0};
  EXPECT_FLOAT_EQ(soundFront().PlayLoop(&rain)->volume(), 0.0f);

  musicOn.SetValue(true);
  // Both loops come back, including the one that was started while muted.
  for (const auto& voice : silent().Playing()) EXPECT_FLOAT_EQ(voice.volume, 1.0f) << voice.clip->name();
  EXPECT_FLOAT_EQ(sound()->MusicVolume(), 1.0f);
}

TEST_F(ManagersTest, BackgroundMusicLoopsFromTheScenesSecondFrameAndEndsWithTheScene) {
  runner.engine().RegisterScene(1, [](Scene&) {});
  runner.engine().RegisterScene(2, [this](Scene& scene) {
    Entity* managers = scene.Root().CreateChild("managers");
    auto* sound = managers->AddComponent<SoundManager>();
    sound->soundManagerEvent = &soundFront();
    sound->soundOnSwitch = &soundOn;
    sound->musicOnSwitch = &musicOn;
    auto* music = managers->AddComponent<BackgroundMusic>();
    music->soundManagerEvent = &soundFront();
    // The local variable music is the component, so the clip of the same name has to be reached
    // through this.
    music->clip = &this->music;
  });
  Open(2);
  EXPECT_TRUE(silent().Playing().empty());  // not in the scene's first frame
  // Open already ran the first frame, so this is the second, in which the music starts.
  runner.Step();
  ASSERT_EQ(silent().Playing().size(), 1u);
  EXPECT_EQ(silent().Playing()[0].clip, &music);
  EXPECT_TRUE(sound()->GetLoopingSource(&music)->loop);
  // Scene 1 is empty. Nothing stops the music by hand, so it has to end because its scene is gone.
  Open(1);
  EXPECT_TRUE(silent().Playing().empty());
}

TEST_F(ManagersTest, SwitchesOffAtStartSetTheVolumesToZero) {
  // Both switches change before any manager exists, so no change event can reach one. The manager
  // has to read the current values itself when it starts.
  soundOn.SetValue(false);
  musicOn.SetValue(false);
  AddManagerScene(0);
  Open(0);
  EXPECT_FLOAT_EQ(sound()->SoundVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound()->MusicVolume(), 0.0f);
}

TEST_F(ManagersTest, EachClipLoopsOnOnePlayerThatAStopDoesNotForget) {
  AddManagerScene(0);
  Open(0);
  AudioPlayer* first = soundFront().PlayLoop(&music);
  // A second request for a clip that already loops must give back the same player. A new one would
  // play the music twice over itself.
  EXPECT_EQ(soundFront().PlayLoop(&music), first);
  EXPECT_EQ(silent().Playing().size(), 1u);
  EXPECT_EQ(sound()->GetLoopingSource(&music), first);

  soundFront().StopLoop(&music);
  EXPECT_FALSE(first->isPlaying());
  // The stopped player is started again, not replaced, so a pointer kept by a caller still
  // controls the loop.
  EXPECT_EQ(soundFront().PlayLoop(&music), first);
  EXPECT_TRUE(first->isPlaying());
  // Stopping by player must work like stopping by clip above.
  soundFront().StopLoop(first);
  EXPECT_FALSE(first->isPlaying());
  // This clip was never looped, so there is no player for it.
  EXPECT_EQ(sound()->GetLoopingSource(&tap), nullptr);
}

TEST_F(ManagersTest, ARepeatedInitKeepsOneSubscriptionPerSwitch) {
  AddManagerScene(0);
  Open(0);
  // The manager is already running in the scene. If a further Init added its handler again, the
  // counts below would be above 1 and each switch change would be handled more than once.
  sound()->Init();
  sound()->Init();
  EXPECT_EQ(soundOn.OnDataChanged().Count(), 1u);
  EXPECT_EQ(musicOn.OnDataChanged().Count(), 1u);
  runner.engine().CurrentScene()->Root().GetComponentInChildren<VibrateManager>()->Init();
  EXPECT_EQ(vibrateOn.OnDataChanged().Count(), 1u);
}

TEST_F(ManagersTest, TheFrontsFollowTheCurrentScenesManagersAndForgetDestroyedOnes) {
  AddManagerScene(0);
  AddManagerScene(1);
  runner.engine().RegisterScene(2, [](Scene&) {});
  Open(0);
  EXPECT_EQ(soundFront().soundManager, sound());

  Open(1);
  // Makes sure the manager now found is the second scene's, or the next check could pass with the
  // old one.
  ASSERT_EQ(sound()->entity().name, "managers 1");
  // One manager goes and another comes in the same scene change. The front must end up with the
  // new one, and the old one's departure must not clear it.
  EXPECT_EQ(soundFront().soundManager, sound());
  EXPECT_EQ(soundOn.OnDataChanged().Count(), 1u);  // the first scene's manager let go of its switch

  // No manager takes over in this scene, so both fronts must go back to null. A pointer left
  // behind would lead the two calls below to a destroyed object.
  Open(2);
  EXPECT_EQ(soundFront().soundManager, nullptr);
  EXPECT_EQ(vibrateFront().vibrateManager, nullptr);
  EXPECT_TRUE(soundOn.OnDataChanged().Empty());
  EXPECT_TRUE(vibrateOn.OnDataChanged().Empty());
  soundFront().PlayEffect(&tap);
  vibrateFront().successVibrate();
  EXPECT_TRUE(silent().Playing().empty());
  EXPECT_TRUE(haptics().Played().empty());
}

TEST_F(ManagersTest, WithVibrationOffOnlyThePlainVibrationsPlay) {
  AddManagerScene(0);
  Open(0);
  vibrateOn.SetValue(false);
  vibrateFront().selectionVibrate();
  vibrateFront().successVibrate();
  vibrateFront().lightImpactVibrate();
  vibrateFront().Vibrate();
  vibrateFront().defaultVibrate();
  // Five calls leave two effects. The selection, success and light impact calls heed the switch,
  // while Vibrate and defaultVibrate play regardless of it.
  EXPECT_EQ(haptics().Played(), (std::vector<HapticEffect>{HapticEffect::Plain, HapticEffect::DeviceDefault}));

  haptics().Clear();
  vibrateOn.SetValue(true);
  auto* manager = runner.engine().CurrentScene()->Root().GetComponentInChildren<VibrateManager>();
  // These calls go to the manager directly, so what is checked is its own mapping, without any
  // change the front might make.
  manager->selectionVibrate();
  manager->failureVibrate();
  manager->warningVibrate();
  manager->successVibrate();
  manager->lightImpactVibrate();
  manager->mediumImpactVibrate();
  manager->heavyImpactVibrate();
  // Seven calls give seven effects, but the heavy impact plays as MediumImpact, which is why that
  // one stands twice at the end.
  EXPECT_EQ(haptics().Played(),
            (std::vector<HapticEffect>{HapticEffect::Selection, HapticEffect::Failure, HapticEffect::Warning,
                                       HapticEffect::Success, HapticEffect::LightImpact, HapticEffect::MediumImpact,
                                       HapticEffect::MediumImpact}));
}

// Records which operation the front called.
class CallLog final : public IVibrateManager {
 public:
  // In the order of the calls. Each entry names the method that was reached, so a heavy impact
  // that the front turned into a medium one shows up as "medium".
  std::vector<std::string> calls;
  void defaultVibrate() override { calls.push_back("default"); }
  void Vibrate() override { calls.push_back("vibrate"); }
  void selectionVibrate() override { calls.push_back("selection"); }
  void failureVibrate() override { calls.push_back("failure"); }
  void warningVibrate() override { calls.push_back("warning"); }
  void successVibrate() override { calls.push_back("success"); }
  void lightImpactVibrate() override { calls.push_back("light"); }
  void mediumImpactVibrate() override { calls.push_back("medium"); }
  void heavyImpactVibrate() override { calls.push_back("heavy"); }
};

TEST(VibrateManagerEventTest, ImpactsAreOneStepLighterOnlyOnAnIPhoneWithTheFlag) {
  struct Case {
    PlatformKind platform;
    bool lighter;
    const char* medium;
    const char* heavy;
  };
  // With the flag on an iPhone, medium becomes light and heavy becomes medium. Either condition
  // alone changes nothing.
  const Case cases[] = {
      {PlatformKind::Android, true, "medium", "heavy"},  {PlatformKind::Android, false, "medium", "heavy"},
      {PlatformKind::Desktop, true, "medium", "heavy"},  {PlatformKind::IPhone, true, "light", "medium"},
      {PlatformKind::IPhone, false, "medium", "heavy"},
  };
  for (const auto& c : cases) {
    test::TestRuntime runtime;
    // Set before the front is used, as the platform decides which method it calls. Each case has
    // its own runtime, so no platform carries over to the next.
    runtime.device().kind = c.platform;
    CallLog manager;
    VibrateManagerEvent front;
    front.isIosShouldImpactLighterAndroid = c.lighter;
    // The front is given a plain pointer. The log is declared before the front and so is destroyed
    // after it.
    front.Register(&manager);
    front.mediumImpactVibrate();
    front.heavyImpactVibrate();
    front.lightImpactVibrate();
    // Light is the lowest step and stays light in each case. An iPhone with the flag logs light,
    // medium, light for the three calls.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{c.medium, c.heavy, "light"}))
        << static_cast<int>(c.platform) << " " << c.lighter;
  }
}

}  // namespace
}  // namespace onestroke
