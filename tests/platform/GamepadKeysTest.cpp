// A controller as keys: buttons to Enter, Escape and Backspace; the d-pad and the stick to arrows that
// repeat while held, the stick past its dead zone and back under its release, the d-pad over the stick.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GamepadKeys.h"

namespace onestroke {
namespace {

class GamepadKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _subscription = keyboard.onKeyDown.Connect([this](KeyPress p) { pressed.push_back(p); });
  }
  std::vector<KeyCode> Keys() const {
    std::vector<KeyCode> keys;
    for (const KeyPress& p : pressed) keys.push_back(p.key);
    return keys;
  }

  Keyboard keyboard;
  GamepadKeys pad{keyboard};
  std::vector<KeyPress> pressed;

 private:
  Subscription _subscription;
};

TEST_F(GamepadKeysTest, ButtonsAreEnterEscapeAndBackspaceOnThePress) {
  pad.Button(PadButton::A, true, 0);
  pad.Button(PadButton::A, false, 0.1);
  pad.Button(PadButton::B, true, 0.2);
  pad.Button(PadButton::X, true, 0.3);
  EXPECT_EQ(Keys(), (std::vector<KeyCode>{KeyCode::Enter, KeyCode::Escape, KeyCode::Backspace}));
  EXPECT_FALSE(pad.Holding());
}

TEST_F(GamepadKeysTest, AHeldDirectionRepeatsAfterADelayAndStopsWhenLetGo) {
  pad.Button(PadButton::DpadDown, true, 10);
  EXPECT_TRUE(pad.Holding());
  pad.Tick(10.39);  // not yet
  pad.Tick(10.40);  // the first repeat
  pad.Tick(10.45);
  pad.Tick(10.52);  // 0.12 s later
  pad.Tick(11.50);  // a late tick presses once
  pad.Tick(11.52);
  ASSERT_EQ(Keys(), (std::vector<KeyCode>(4, KeyCode::Down)));
  EXPECT_FALSE(pressed[0].repeat);
  EXPECT_TRUE(pressed[1].repeat);
  pad.Button(PadButton::DpadDown, false, 11.6);
  pad.Tick(13);
  EXPECT_EQ(pressed.size(), 4u);
  EXPECT_FALSE(pad.Holding());
}

TEST_F(GamepadKeysTest, TheStickLeansPastItsDeadZoneAndHoldsUntilItComesBackUnderItsRelease) {
  const struct {
    float x, y;
    std::vector<KeyCode> adds;  // the presses this move adds
  } moves[] = {
      {0.3f, -0.45f, {}},             // inside the dead zone
      {0.2f, -0.6f, {KeyCode::Up}},   // y grows downwards: up
      {0.1f, -0.4f, {}},              // still above the release
      {0.6f, -0.3f, {KeyCode::Right}},  // under the release: the larger axis takes over
      {0.f, 0.f, {}},
      {-0.2f, 0.9f, {KeyCode::Down}},
  };
  double now = 0;
  for (const auto& m : moves) {
    const size_t before = pressed.size();
    pad.Stick(m.x, m.y, now += 0.05);
    std::vector<KeyCode> adds;
    for (size_t i = before; i < pressed.size(); ++i) adds.push_back(pressed[i].key);
    EXPECT_EQ(adds, m.adds) << m.x << ", " << m.y;
  }
}

TEST_F(GamepadKeysTest, TheDpadWinsOverTheStickAndTheLastDirectionPressedWins) {
  pad.Stick(0.9f, 0, 0);
  pad.Button(PadButton::DpadUp, true, 0.1);
  pad.Button(PadButton::DpadLeft, true, 0.2);
  pad.Button(PadButton::DpadLeft, false, 0.3);  // back to the d-pad's other held direction
  pad.Button(PadButton::DpadUp, false, 0.4);    // back to the stick
  EXPECT_EQ(Keys(), (std::vector<KeyCode>{KeyCode::Right, KeyCode::Up, KeyCode::Left, KeyCode::Up, KeyCode::Right}));
  pad.ReleaseAll();
  EXPECT_FALSE(pad.Holding());
}

}  // namespace
}  // namespace onestroke
