// Animation states from data: curves, looping, follow-up states, requests and the entered notification.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Entity.h"
#include "platform/scene/AnimationPlayer.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Tests animation data and the player that applies it to an entity. The small set below feeds the
// player tests: States parses it, PlayerFixture gives it to an AnimationPlayer on a dot, and each
// test then drives the player by hand with Play, SetTrigger and Update. Time passes only through
// the Update calls, so every expected pose can be worked out from the keys here, which are pairs
// of seconds and value. The curve and parsing tests need no entity.
constexpr const char* kStates = R"({
  "default": "idle",
  "states": {
    "idle": {"duration": 1, "loop": true, "curves": {"alpha": [[0, 1]]}},
    "pop": {"duration": 0.4, "next": "idle",
            "curves": {"scale": [[0, 1], [0.2, 2], [0.4, 1]], "offsetY": [[0, 0], [0.4, 1]]}},
    "pulse": {"duration": 1, "loop": true, "curves": {"scale": [[0, 1], [0.5, 1.5], [1, 1]]}},
    "fade": {"duration": 0.5, "curves": {"alpha": [[0, 1], [0.5, 0]]}}
  }
})";

std::shared_ptr<const AnimationSet> States() {
  std::string error;
  auto set = AnimationSet::Parse(kStates, error);
  EXPECT_TRUE(set) << error;
  return std::make_shared<const AnimationSet>(*set);
}

// Between two keys the value is eased, and outside them the nearest key's value holds: 0 before
// the first, 4 after the last. At 1.5 it is midway between 10 and 4, so 7.
TEST(AnimationCurve, EasesBetweenKeysAndHoldsOutside) {
  const AnimationCurve curve{{{0, 0}, {1, 10}, {2, 4}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);    // half way, by symmetry of the ease
  EXPECT_LT(curve.Evaluate(0.1f), 1);          // eases in: slower than a straight line at the start
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);      // a key is a turning point
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
}

// Parse must return nothing and also say why, so each case pairs its JSON with a part of the
// message that identifies the fault.
TEST(AnimationSetParse, RejectsMalformedData) {
  struct Case {
    const char* json;
    const char* errorPart;
  };
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {R"({"states": {}})", "at least one state"},
      {R"({"states": {"a": {"duration": 0}}})", "duration"},
      {R"({"states": {"a": {"curves": {"spin": [[0, 1]]}}}})", "unknown curve \"spin\""},
      {R"({"states": {"a": {"curves": {"scale": [[1, 1], [0, 2]]}}}})", "time order"},
      {R"({"states": {"a": {"curves": {"scale": [[0]]}}}})", "[seconds, value]"},
      {R"({"states": {"a": {"next": "b"}}})", "next state \"b\""},
      {R"({"default": "b", "states": {"a": {}}})", "default state \"b\""},
      {R"({"states": {"a": {"loop": "yes"}}})", "type"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimationSet::Parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(AnimationSetParse, ShippedDotAnimationsHaveEveryState) {
  const auto set = AnimationSet::Load(test::ContentDir() / "animations" / "dot.json");
  ASSERT_TRUE(set);
  for (const char* name : {"idle", "connected", "touch", "touchLoop", "openLevel", "hiding"})
    EXPECT_TRUE(set->State(name)) << name;
  EXPECT_EQ(set->defaultState(), "idle");
  EXPECT_TRUE(set->State("touchLoop")->loop);
  EXPECT_FALSE(set->State("hiding")->loop);
  // The time is in seconds: 0.11 s into the state the dot must be more than 1.2 times its resting
  // size.
  EXPECT_GT(set->State("connected")->Curve(AnimatedProperty::Scale)->Evaluate(0.11f), 1.2f);  // the pop overshoots
  EXPECT_FLOAT_EQ(set->State("openLevel")->Curve(AnimatedProperty::Scale)->Evaluate(0), 0);    // grows in
  EXPECT_FLOAT_EQ(set->State("hiding")->Curve(AnimatedProperty::Alpha)->Evaluate(1), 0);       // ends hidden
}

struct PlayerFixture : ::testing::Test {
  Entity dot{"dot"};
  SpriteRenderer* sprite = nullptr;
  AnimationPlayer* player = nullptr;
  std::vector<std::string> entered;
  void SetUp() override {
    // The rest pose is set before the player is added. A scale other than 1 and a position other
    // than 0 let the tests tell a curve applied on top of the rest pose from one written over it.
    dot.transform.localScale = {2, 2};
    dot.transform.localPosition = {5, 5, 0};
    sprite = dot.AddComponent<SpriteRenderer>();
    player = dot.AddComponent<AnimationPlayer>(States());
    // Tests that check the entries clear the list first, so that only their own steps count.
    player->onStateEntered.Subscribe([this](const std::string& s) { entered.push_back(s); });
  }
};

TEST_F(PlayerFixture, CurvesDriveScaleOffsetAndAlphaAroundTheRestPose) {
  player->Play("pop");
  // 0.2 s is the scale curve's middle key, but only half way along offsetY, which gives 0.5 on top
  // of the resting 5.
  player->Update(0.2f);
  EXPECT_FLOAT_EQ(dot.transform.localScale.x, 4);  // rest 2 x curve 2
  EXPECT_NEAR(dot.transform.localPosition.y, 5.5f, 1e-5f);
  player->Play("fade");
  player->Update(0.25f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(dot.transform.localScale.x, 2);  // no scale curve: the rest pose
  EXPECT_FLOAT_EQ(dot.transform.localPosition.y, 5);
}

TEST_F(PlayerFixture, MovingTheRestPoseMidAnimationKeepsTheRestingSize) {
  player->Play("pop");
  player->Update(0.2f);  // scale x2 on top of the rest scale 2
  dot.transform.localPosition = {1, 1, 0};
  // Takes the new position as the rest pose but not the scale, which the curve has doubled at this
  // moment. Were 4 taken as the resting scale, the dot would stay twice its size once the pop is
  // over.
  player->SetRestPose();
  EXPECT_FLOAT_EQ(dot.transform.localScale.x, 4);
  player->Update(0.3f);  // the pop ends: back to idle at the rest scale, at the new place
  EXPECT_FLOAT_EQ(dot.transform.localScale.x, 2);
  EXPECT_FLOAT_EQ(dot.transform.localPosition.x, 1);
}

TEST_F(PlayerFixture, LoopingStatesWrapAndOthersMoveOnOrHold) {
  player->Play("pulse");
  // A looping state wraps by its duration: 1.25 s into a 1 s loop is 0.25.
  player->Update(1.25f);
  EXPECT_EQ(player->currentState(), "pulse");
  EXPECT_NEAR(player->normalizedTime(), 0.25f, 1e-5f);

  player->Play("pop");
  // Runs past the pop's 0.4 s, so the same update must also enter idle and apply its pose.
  player->Update(0.5f);
  EXPECT_EQ(player->currentState(), "idle");  // "next"
  EXPECT_FLOAT_EQ(dot.transform.localScale.x, 2);

  player->Play("fade");
  // Six times the fade's duration, yet normalizedTime stops at 1.
  player->Update(3);
  EXPECT_EQ(player->currentState(), "fade");  // no "next": holds the last pose
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  EXPECT_FLOAT_EQ(player->normalizedTime(), 1);
}

TEST_F(PlayerFixture, EnteredIsRaisedOnEveryStartAndRestartAtANormalisedTime) {
  entered.clear();
  // The second argument is a fraction of the state's duration, and Play applies the pose itself
  // without waiting for an Update: rest 2 x curve 1.5 is 3.
  player->Play("pulse", 0.5f);
  EXPECT_NEAR(dot.transform.localScale.x, 3, 1e-5f);  // the pulse's peak at once
  // Playing the current state again restarts it and counts as another entry.
  player->Play("pulse", 0.25f);
  EXPECT_EQ(entered, (std::vector<std::string>{"pulse", "pulse"}));
  EXPECT_NEAR(player->stateSeconds(), 0.25f, 1e-5f);

  // A listener restarting the state it was told about (a random start frame) is not re-entered forever.
  bool restarted = false;
  // This Play runs inside the outer Play's notification. Its start at 0.75 must survive when the
  // outer call, which asked for the beginning, finishes.
  player->onStateEntered.Subscribe([&](const std::string& s) {
    if (restarted) return;
    restarted = true;
    player->Play(s, 0.75f);
  });
  player->Play("pulse");
  EXPECT_NEAR(player->normalizedTime(), 0.75f, 1e-5f);
}

TEST_F(PlayerFixture, RequestsWaitForTheNextUpdateAndCanBeCancelled) {
  entered.clear();
  // SetTrigger only stores the request; the state changes in the next Update. There is room for
  // one request, so pop is dropped below without ever being entered.
  player->SetTrigger("pop");
  EXPECT_EQ(player->currentState(), "idle");
  player->SetTrigger("pulse");  // replaces the pending request
  player->Update(0.1f);
  EXPECT_EQ(player->currentState(), "pulse");
  EXPECT_EQ(entered, std::vector<std::string>{"pulse"});

  player->SetTrigger("pop");
  // ResetTrigger clears the request only if it names the pending state, so the first call leaves
  // pop waiting and the second removes it.
  player->ResetTrigger("fade");  // another state: the request stays
  player->ResetTrigger("pop");
  player->Update(0.1f);
  EXPECT_EQ(player->currentState(), "pulse");
}

TEST_F(PlayerFixture, UnknownStatesAndMissingAnimationsChangeNothing) {
  // Must exist before the unknown state is played, to catch the warning.
  LogCapture log;
  player->Play("pulse");
  player->Play("spin");
  EXPECT_EQ(player->currentState(), "pulse");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation state not found: spin"));

  Entity bare("bare");
  // Without an animation set, Play and Update do nothing and the current state stays an empty
  // name.
  auto* empty = bare.AddComponent<AnimationPlayer>();
  EXPECT_FALSE(empty->HasAnimations());
  empty->Play("idle");
  empty->Update(0.1f);
  EXPECT_EQ(empty->currentState(), "");
}

TEST_F(PlayerFixture, StartsInTheDefaultStateWhenEnabled) {
  EXPECT_EQ(player->currentState(), "idle");
  player->Play("pulse");
  // Leaves a request pending, so that the last check can show that enabling drops it along with
  // the current state.
  player->SetTrigger("pop");
  entered.clear();
  // Switching the entity off and on enables the player again, which enters the default state and
  // notifies listeners once, with no Update needed.
  dot.SetActive(false);
  dot.SetActive(true);
  EXPECT_EQ(player->currentState(), "idle");
  EXPECT_EQ(entered, std::vector<std::string>{"idle"});
  EXPECT_FALSE(player->pendingTrigger());
}

}  // namespace
}  // namespace onestroke
