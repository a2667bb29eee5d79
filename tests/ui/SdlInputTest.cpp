// SDL fingers, mouse and keys into the engine: pixel positions at any size and density, no echoes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/sdl/SdlInput.h"

namespace onestroke::sdl {
namespace {

// SDL gives finger positions as fractions of the window, 0 to 1 from the top-left, unlike the
// mouse's window units. The event is a union, so it is zeroed before the members in use are set.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Positions are window units from the top-left, not drawable pixels. The default `which` stands
// for a real mouse; SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// Screen facts are shared by the whole process, so they are saved before each test and put back
// after it, or one test's window would leak into the next.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override { _saved = Screen::Facts(); }
  void TearDown() override { Screen::Set(_saved); }
  // A window of 540 x 960 units at `density` drawable pixels per unit.
  static void Window(float density) {
    const int w = static_cast<int>(540 * density), h = static_cast<int>(960 * density);
    // The size is in drawable pixels, and the safe area covers the whole window. At density 2 that
    // is 1080 x 1920, while SDL's mouse events still speak of 540 x 960.
    Screen::Set({w, h, 160 * density, density, {0, 0, static_cast<float>(w), static_cast<float>(h)}});
  }
  // Runs one engine frame over what has been handled so far. The touches are copied before
  // EndFrame closes the frame. Tests also call it just to use up a frame, so that the next one
  // holds new touches alone.
  std::vector<Touch> Frame() {
    touches.BeginFrame();
    std::vector<Touch> out = touches.Touches();
    touches.EndFrame();
    return out;
  }

  // Members are built in this order, and input is built from the two above it, so they must stay
  // first.
  TouchSource touches;
  Keyboard keyboard;
  SdlInput input{touches, keyboard};

 private:
  ScreenFacts _saved;
};

TEST_F(SdlInputTest, PositionsAreDrawablePixelsFromTheBottomLeftAtAnyDensity) {
  for (float density : {1.f, 2.f}) {
    Window(density);
    input.Handle(Finger(SDL_FINGERDOWN, 7, 1, 0.25f, 0.25f));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    const std::vector<Touch> frame = Frame();
    ASSERT_EQ(frame.size(), 4u) << density;  // Down and Held for each contact
    // The finger is at 0.25 x 540 = 135 across and 240 down, which is 720 up from the bottom. The
    // mouse, 200 down, is at 760. Entries 0 and 2 are the two contacts' first ones.
    EXPECT_EQ(frame[0].screenPosition, Vec2(135, 720) * density);
    EXPECT_EQ(frame[2].screenPosition, Vec2(100, 760) * density);
    // Lifts both contacts and uses up the frame that reports it, so the second density starts with
    // nothing held.
    input.ReleaseAll();
    Frame();
  }
}

TEST_F(SdlInputTest, WindowSizeChangesApplyToTheNextEvent) {
  Window(1);
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480));
  Screen::Set({1080, 960, 160, 1, {0, 0, 1080, 960}});  // the window grew wider
  // The top-right corner of the new window: y 0 from the top becomes 960 from the bottom.
  input.Handle(MouseMotion(1080, 0));
  const std::vector<Touch> frame = Frame();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.back().screenPosition, Vec2(1080, 960));
}

TEST_F(SdlInputTest, EchoesOfTouchesAndOfTheMouseAreDropped) {
  Window(1);
  // A touch, and the mouse events SDL makes up from it.
  input.Handle(Finger(SDL_FINGERDOWN, 7, 1, 0.5f, 0.5f));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID));
  input.Handle(MouseMotion(300, 480, SDL_TOUCH_MOUSEID));
  // The mouse, and the touch SDL makes up from it.
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  input.Handle(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.02f, 0.01f));
  std::vector<int> downs;
  for (const Touch& t : Frame())
    if (t.phase == TouchPhase::Down) downs.push_back(t.fingerId);
  // Four presses went in and two come out: the touch as 0 and the mouse as 1. Had an echo passed,
  // there would be a further contact for the same press.
  EXPECT_EQ(downs, (std::vector<int>{0, 1}));
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatComeBackAfterLifting) {
  Window(1);
  input.Handle(Finger(SDL_FINGERDOWN, 7, 100, 0.1f, 0.1f));
  input.Handle(Finger(SDL_FINGERDOWN, 7, 200, 0.2f, 0.2f));
  input.Handle(Finger(SDL_FINGERMOTION, 7, 200, 0.5f, 0.5f));
  std::vector<Touch> frame = Frame();
  ASSERT_EQ(frame.size(), 5u);  // the second finger is held where it landed and where it moved
  // Entries 0 and 1 belong to the first finger, so 2 is where the second one landed.
  EXPECT_EQ(frame[2].fingerId, 1);
  EXPECT_EQ(frame.back().fingerId, 1);
  EXPECT_EQ(frame.back().screenPosition, Vec2(270, 480));
  input.Handle(Finger(SDL_FINGERUP, 7, 100, 0.1f, 0.1f));
  // The lift and the new landing share a frame. The lift frees id 0 for SDL's finger 300, while
  // finger 200 still holds 1.
  input.Handle(Finger(SDL_FINGERDOWN, 7, 300, 0.3f, 0.3f));
  frame = Frame();
  bool reused = false;
  // The frame also carries the lift and the finger still down, so the new contact is looked for by
  // phase and id, not by its place.
  for (const Touch& t : frame) reused |= t.phase == TouchPhase::Down && t.fingerId == 0;
  EXPECT_TRUE(reused);
}

TEST_F(SdlInputTest, MouseDragsOnlyWithTheLeftButtonAndFocusLossLiftsEverything) {
  Window(1);
  input.Handle(MouseMotion(50, 50));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, 0, SDL_BUTTON_RIGHT));
  // Neither moving without a button nor pressing the right one starts a contact.
  EXPECT_TRUE(Frame().empty());
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50));
  // Uses up the left button's Down, so the frame after the focus loss holds nothing but the lift.
  Frame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_FALSE(input.Handle(focus));  // the shell sees it too
  const std::vector<Touch> frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].phase, TouchPhase::Up);
  // The focus event has no position, so the lift is reported where the mouse last was: 960 - 50 =
  // 910 from the bottom.
  EXPECT_EQ(frame[0].screenPosition, Vec2(50, 910));
}

TEST_F(SdlInputTest, WheelTurnsCarryThePointersPixelPosition) {
  Window(2);
  MouseWheel wheel;
  // The fixture's own input is built without a wheel, so this one is made with it, on the same
  // touches and keyboard.
  SdlInput withWheel(touches, keyboard, &wheel);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.mouseX = 100;
  e.wheel.mouseY = 200;
  e.wheel.preciseY = 1.5f;
  withWheel.Handle(e);
  // SDL reports a flipped wheel with its sign reversed, so the same 1.5 must come out as -1.5.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  withWheel.Handle(e);
  const std::vector<WheelTurn> turns = wheel.TakePending();
  ASSERT_EQ(turns.size(), 2u);
  // At density 2 the pointer's (100, 200) is (200, 400) in pixels, and 1920 - 400 = 1520 from the
  // bottom.
  EXPECT_EQ(turns[0].screenPosition, Vec2(200, 1520));
  EXPECT_EQ(turns[0].notches, Vec2(0, 1.5f));
  EXPECT_EQ(turns[1].notches, Vec2(0, -1.5f));
  // Taking the turns empties the list, so a turn is not acted on twice.
  EXPECT_TRUE(wheel.TakePending().empty());
}

TEST_F(SdlInputTest, KeysReachTheKeyboardWithTheirModifiers) {
  std::vector<KeyPress> pressed;
  keyboard.onKeyDown.Subscribe([&](KeyPress k) { pressed.push_back(k); });
  input.Handle(Key(SDLK_z, KMOD_LCTRL));
  input.Handle(Key(SDLK_h));
  input.Handle(Key(SDLK_LEFT, KMOD_RSHIFT));
  input.Handle(Key(SDLK_AC_BACK));
  input.Handle(Key(SDLK_CAPSLOCK));  // no use to the game
  ASSERT_EQ(pressed.size(), 4u);
  // The first flag is set by Ctrl and the second by Shift, from the left or right key alike: the
  // left Ctrl is used here and the right Shift below.
  EXPECT_EQ(pressed[0], (KeyPress{KeyCode::Z, true, false, false, false}));
  EXPECT_EQ(pressed[1], (KeyPress{KeyCode::H}));
  EXPECT_EQ(pressed[2], (KeyPress{KeyCode::Left, false, true, false, false}));
  EXPECT_EQ(pressed[3].key, KeyCode::Back);
}

// A controller's buttons and left stick: A, B and X as Enter, Escape and Backspace, the d-pad and the
// stick as arrows whose hold repeats on the events' clock; other buttons and axes do nothing.
TEST_F(SdlInputTest, ControllerEventsReachTheKeyboardAsKeys) {
  std::vector<KeyCode> pressed;
  keyboard.onKeyDown.Subscribe([&](KeyPress k) { pressed.push_back(k.key); });
  // Here `which` is the button's code; the controller's own id stays 0. The event's state field is
  // 0 for presses too, so the event type alone tells down from up.
  auto button = [](Uint8 which, bool down, Uint32 ms) {
    SDL_Event e{};
    e.cbutton = {down ? Uint32{SDL_CONTROLLERBUTTONDOWN} : Uint32{SDL_CONTROLLERBUTTONUP}, ms, 0, which, 0, 0, 0};
    return e;
  };
  // `which` is again the code, this time of the axis, and value runs over the signed 16-bit range
  // with 0 at rest.
  auto axis = [](Uint8 which, Sint16 value, Uint32 ms) {
    SDL_Event e{};
    e.caxis = {SDL_CONTROLLERAXISMOTION, ms, 0, which, 0, 0, 0, value, 0};
    return e;
  };
  EXPECT_TRUE(input.Handle(button(SDL_CONTROLLER_BUTTON_A, true, 100)));
  input.Handle(button(SDL_CONTROLLER_BUTTON_A, false, 150));
  input.Handle(button(SDL_CONTROLLER_BUTTON_B, true, 200));
  input.Handle(button(SDL_CONTROLLER_BUTTON_X, true, 300));
  input.Handle(button(SDL_CONTROLLER_BUTTON_Y, true, 350));          // not mapped
  input.Handle(axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767, 360));         // nor the right stick
  input.Handle(button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, 400));
  // A held direction needs Tick for its repeats, as SDL sends no further event while the button
  // stays down.
  EXPECT_TRUE(input.HoldingDirection());
  // Tick takes seconds and the events carry milliseconds, both on one clock: 0.81 s less the press
  // at 400 ms is the time held.
  input.Tick(0.81);  // 0.41 s held: one repeat
  input.Handle(button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, 900));
  input.Handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 30000, 1000));         // the stick pushed down
  // Back at rest after 0.1 s with no Tick in between, so the push gives a single Down.
  input.Handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 0, 1100));
  EXPECT_FALSE(input.HoldingDirection());
  // Right is there twice, once for the press and once for the repeat. Y, the right stick and the
  // releases add nothing.
  EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::Enter, KeyCode::Escape, KeyCode::Backspace, KeyCode::Right,
                                           KeyCode::Right, KeyCode::Down}));
}

// From SDL mouse events to a button's click, through the engine's touches and the canvas.
TEST_F(SdlInputTest, MouseClicksReachTheButtonUnderItAtEveryDensity) {
  for (float density : {1.f, 2.f}) {
    Window(density);
    HeadlessRunner runner;
    Keyboard keys;
    // Feeds the runner's own touch source, not the fixture's, so the events reach the canvas
    // through the engine's frames.
    SdlInput engineInput(runner.engine().Touches(), keys);
    int clicks = 0;
    runner.engine().RegisterScene(0, [&](Scene& scene) {
      Entity* root = scene.Root().CreateChild("Canvas");
      root->AddComponent<ui::Canvas>();
      // The scaler makes the button cover the same window units at both densities: scale 0.5 gives
      // 100 x 50 pixels on the 540 wide screen, and scale 1 gives 200 x 100 on the 1080 wide one.
      root->AddComponent<ui::CanvasScaler>()->referenceResolution = {1080, 1920};
      // 200 x 100 canvas units at the top-left: 100 x 50 window units at any density.
      auto* rt = root->CreateChild("Button")->AddComponent<ui::RectTransform>();
      rt->SetAnchors({0, 1});
      rt->pivot = {0, 1};
      rt->sizeDelta = {200, 100};
      rt->entity().AddComponent<ui::Image>();
      rt->entity().AddComponent<ui::Button>()->onClick.Subscribe([&] { ++clicks; });
    });
    runner.engine().LoadScene(0);
    runner.Step();
    for (int x : {50, 150}) {  // on the button, then beside it
      engineInput.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, x, 25));
      // A step between press and release puts them in separate frames, as a real click would be.
      runner.Step();
      engineInput.Handle(MouseButton(SDL_MOUSEBUTTONUP, x, 25));
      runner.Step();
    }
    // The button covers x 0..100 and y 0..50 in window units, so the click at (50, 25) counts and
    // the one at (150, 25) misses.
    EXPECT_EQ(clicks, 1) << "density " << density;
  }
}

}  // namespace
}  // namespace onestroke::sdl
