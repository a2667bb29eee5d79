// Ways, dots and the path manager: set-up, drawn state, badges, arrow, lookups and width factors.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/play/HintHandView.h"

namespace onestroke {
namespace {

LevelEdge Edge(const char* from, const char* to, int repeat = 1, bool lock = false) {
  LevelEdge e;
  e.start = from;
  e.end = to;
  e.repeat = repeat;
  e.isLock = lock;
  return e;
}

const Color kDot{1, 0.5f, 0}, kIdle{0.9f, 0.9f, 0.9f}, kDrawn{0.7f, 0.35f, 0};

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.engine().RegisterScene(0, [this](Scene& scene) {
      Entity* board = scene.Root().CreateChild("Board");
      Entity* templ = board->CreateChild("Way");
      paths = board->AddComponent<PathManager>();
      paths->way = templ->AddComponent<Way>();
    });
    runner.engine().LoadScene(0);
    runner.Step();
  }
  // Adds the ways of `edges` along the x axis, one board unit per dot letter.
  void Board(std::vector<LevelEdge> list) {
    edges = std::move(list);
    paths->HideAllWays();
    auto at = [](const std::string& id) { return Vec2(static_cast<float>(id[0] - 'a'), 0); };
    for (LevelEdge& e : edges)
      paths->DrawPaths(at(e.start), at(e.end), e, kDot, kIdle, kDrawn, static_cast<int>(edges.size()), false);
  }
  std::vector<int> Badges() const {
    std::vector<int> badges;
    for (const Way* w : paths->ways) badges.push_back(w->BadgeNumber());
    return badges;
  }

  HeadlessRunner runner;
  PathManager* paths = nullptr;
  std::vector<LevelEdge> edges;
};

TEST_F(BoardTest, RepeatedEdgeNestsItsCopiesAndCountsTheStrokesLeft) {
  Board({Edge("a", "b", 3), Edge("b", "a", 3), Edge("a", "b", 3), Edge("b", "c")});
  std::vector<float> factors;
  for (const Way* w : paths->ways) factors.push_back(w->scaleWidthDrawLine);
  EXPECT_EQ(factors, (std::vector<float>{1.0f, 0.7f, 0.45f, 1.0f}));
  EXPECT_EQ(Badges(), (std::vector<int>{3, 3, 3, 0}));

  // A stroke draws the most recently added undrawn copy first (the stroke model picks it).
  paths->SetDrawn(*paths->ways[2], true);
  EXPECT_EQ(Badges(), (std::vector<int>{2, 2, 2, 0}));
  paths->SetDrawn(*paths->ways[1], true);
  paths->SetDrawn(*paths->ways[0], true);
  EXPECT_EQ(Badges(), (std::vector<int>{0, 0, 0, 0}));

  paths->SetAllWaysNotDraw();
  EXPECT_EQ(Badges(), (std::vector<int>{3, 3, 3, 0}));
}

TEST_F(BoardTest, PairListHonoursOneWayEdgesAndRefusesTheSameDot) {
  Board({Edge("a", "b", 1, true), Edge("b", "c")});
  EXPECT_EQ(paths->wayListOf2Vertices("a", "b"), (std::vector<Way*>{paths->ways[0]}));
  EXPECT_TRUE(paths->wayListOf2Vertices("b", "a").empty());
  EXPECT_EQ(paths->wayListOf2Vertices("c", "b"), (std::vector<Way*>{paths->ways[1]}));
  EXPECT_TRUE(paths->wayListOf2Vertices("a", "a").empty());
}

// A hint's guide tints an undrawn line part of the way toward the drawn colour; drawn, the line is drawn
// as usual, and a way reused from the pool starts without the guide.
TEST_F(BoardTest, GuideTintsAnUndrawnLineUntilItIsDrawn) {
  Board({Edge("a", "b")});
  Way& way = *paths->ways[0];
  way.SetGuide(true);
  const Color guide = way.lineRenderer.startColor;
  EXPECT_NE(guide, kIdle);
  EXPECT_NE(guide, kDrawn);
  EXPECT_GT(guide.r, kDrawn.r);  // between the two: lighter than the drawn colour, darker than the idle one
  EXPECT_LT(guide.r, kIdle.r);
  paths->SetDrawn(way, true);
  EXPECT_EQ(way.lineRenderer.startColor, kDrawn);
  paths->SetDrawn(way, false);
  EXPECT_EQ(way.lineRenderer.startColor, guide);
  Board({Edge("a", "b")});
  EXPECT_FALSE(paths->ways[0]->IsGuide());
  EXPECT_EQ(paths->ways[0]->lineRenderer.startColor, kIdle);
}

TEST_F(BoardTest, EmptyBoardCountsAsAllDrawn) {
  Board({});
  EXPECT_TRUE(paths->AllWaysDrawn());
  EXPECT_FALSE(paths->AnyWayDrawn());
  EXPECT_TRUE(paths->NoWayDrawn());
}

TEST_F(BoardTest, DrawingAWayRecoloursWidensAndRaisesItOnce) {
  Board({Edge("a", "b"), Edge("b", "a", 1)});
  Way& w = *paths->ways[1];
  const int lineOrder = w.lineRenderer.order;
  const int dotOrder = w.startDot.sprBgDot.order;
  w.SetDrawn(true);
  w.SetDrawn(true);
  EXPECT_EQ(w.lineRenderer.startColor, kDrawn);
  EXPECT_FLOAT_EQ(w.lineRenderer.width, w.widthWayRenderer * 0.7f);
  EXPECT_EQ(w.lineRenderer.order, lineOrder + 2);
  EXPECT_EQ(w.startDot.sprBgDot.order, dotOrder + 2);  // the level's edge count
  w.SetDrawn(false);
  EXPECT_EQ(w.lineRenderer.startColor, kIdle);
  EXPECT_EQ(w.lineRenderer.order, lineOrder);
  EXPECT_EQ(w.startDot.sprBgDot.order, dotOrder);
}

TEST_F(BoardTest, WayReusedFromThePoolStartsUndrawnAtThePlainWidth) {
  Board({Edge("a", "b")});
  Way* used = paths->ways[0];
  paths->SetDrawn(*used, true);
  Board({Edge("c", "d")});
  ASSERT_EQ(paths->ways[0], used);
  EXPECT_FALSE(used->IsDrawn());
  EXPECT_FLOAT_EQ(used->lineRenderer.width, used->widthWayRenderer);
  EXPECT_EQ(used->lineRenderer.startColor, kIdle);
}

TEST_F(BoardTest, BadgeShowsOnlyForRepeatedEdges) {
  Board({Edge("a", "b", 1), Edge("b", "c", 3)});
  Way& single = *paths->ways[0];
  Way& repeated = *paths->ways[1];
  single.UpdateRepeatWayCount(2);
  EXPECT_EQ(single.BadgeNumber(), 0);
  repeated.UpdateRepeatWayCount(2);
  EXPECT_EQ(repeated.BadgeNumber(), 2);
  EXPECT_EQ(repeated.numberWaySpr.image, 1);  // the picture of the number 2
  repeated.UpdateRepeatWayCount(0);
  EXPECT_EQ(repeated.BadgeNumber(), 0);
}

// Copies listed either way round put their badges in one place, 45 % along the pair's first copy, so
// they lie on one another and read as one badge.
TEST_F(BoardTest, TheCopiesOfADotPairShareTheFirstCopysBadgePlace) {
  Board({Edge("a", "c", 3), Edge("c", "a", 3), Edge("a", "c", 3), Edge("g", "c", 2), Edge("c", "g", 2)});
  std::vector<float> places;
  for (const Way* w : paths->ways) {
    EXPECT_EQ(w->RepeatWayTF.position.y, 0);
    for (const BoardPicture* p : {&w->numberWaySpr, &w->RepeatWaySpr, &w->RepeatWayBGSpr, &w->RepeatUndrawnSpr})
      EXPECT_EQ(p->position, w->RepeatWayTF.position);
    places.push_back(w->RepeatWayTF.position.x);
  }
  EXPECT_EQ(places, (std::vector<float>{0.9f, 0.9f, 0.9f, 4.2f, 4.2f}));

  Board({Edge("c", "a", 2), Edge("a", "c", 2)});  // ways from the pool take the new level's place
  EXPECT_FLOAT_EQ(paths->ways[0]->RepeatWayTF.position.x, 1.1f);
  EXPECT_FLOAT_EQ(paths->ways[1]->RepeatWayTF.position.x, 1.1f);
}

TEST(WayArrow, PointsFromStartToEnd) {
  EXPECT_FLOAT_EQ(SignedAngleFromXAxis(Vec2(2, 0) - Vec2(0, 0)), 0);    // drawn right to left
  EXPECT_FLOAT_EQ(SignedAngleFromXAxis(Vec2(0, 0) - Vec2(2, 0)), 180);  // drawn left to right
  EXPECT_FLOAT_EQ(SignedAngleFromXAxis(Vec2(0, 0) - Vec2(0, 2)), -90);  // start below end
  EXPECT_FLOAT_EQ(SignedAngleFromXAxis({}), 0);
  // The picture's tip (toward -x) turned by the angle points along the way at every slant.
  for (int degrees = 15; degrees < 360; degrees += 30) {
    const float along = static_cast<float>(degrees) * kPi / 180;
    const Vec2 start{1, 2}, end = start + Vec2{std::cos(along), std::sin(along)} * 3;
    const float turn = SignedAngleFromXAxis(start - end) * kPi / 180;
    const Vec2 tip{-std::cos(turn), -std::sin(turn)};
    EXPECT_NEAR(tip.x, std::cos(along), 1e-4) << degrees;
    EXPECT_NEAR(tip.y, std::sin(along), 1e-4) << degrees;
  }
}

TEST_F(BoardTest, ArrowLoopsBetweenAQuarterAndThreeQuarters) {
  Board({Edge("a", "e", 1, true)});  // four board units long
  Way& w = *paths->ways[0];
  EXPECT_TRUE(w.arrowTF.shown);
  EXPECT_EQ(w.arrowTF.position, Vec2(3, 0));
  runner.Step();
  EXPECT_EQ(w.arrowTF.position, Vec2(1, 0));  // within reach of the end: back to the start
  runner.Step(60);
  EXPECT_NEAR(w.arrowTF.position.x, 1.25f, 1e-3);
}

TEST_F(BoardTest, FadeInShowsBadgeAndArrowLate) {
  Board({Edge("a", "b", 2, true), Edge("a", "b", 2, true)});
  Way& w = *paths->ways[0];
  w.RunAnimationLoadNewLevel();
  runner.RunFor(0.3);
  EXPECT_NEAR(w.lineRenderer.startColor.a, 0.3f, 0.03f);
  EXPECT_FALSE(w.arrowTF.shown);
  EXPECT_FALSE(w.numberWaySpr.shown);
  runner.RunFor(0.5);
  EXPECT_TRUE(w.arrowTF.shown);
  EXPECT_TRUE(w.numberWaySpr.shown);
  runner.RunFor(0.5);
  EXPECT_FLOAT_EQ(w.lineRenderer.startColor.a, 1);
  EXPECT_FALSE(w.currentFade);
}

TEST(DotAnimation, LeavingHidingRestoresTheColours) {
  Dot dot;
  dot.Setup(kDot, 3, {1, 1}, "a", 4);
  dot.RunAnimDotHiding();
  dot.sprBgDot.color.a = 0;  // what the hiding animation does
  dot.ChangeAnimCenterDot("touch");
  EXPECT_EQ(dot.sprBgDot.color, kDot);
  EXPECT_EQ(dot.currAnimCenterDot, "touch");
  EXPECT_EQ(dot.CenterDotAnimator.state, "touch");

  dot.hasAnimations = false;  // a player without states ignores requests
  dot.ChangeAnimBgDot("connected");
  EXPECT_EQ(dot.currAnimBgDot, "hiding");
}

}  // namespace
}  // namespace onestroke

namespace onestroke {
namespace {

// A frame longer than the whole fade (the first after the screen rested) still ends fully shown.
TEST(HintHand, FadesInFullyWhateverTheFrameLength) {
  const struct {
    float dt;
    int frames;  // half a second in all, less than the hand needs to get to the end
  } cases[] = {{1.f / 60.f, 30}, {0.5f, 1}};
  for (const auto [dt, frames] : cases) {
    HeadlessRunner runner;
    HintHandView* hand = nullptr;
    runner.engine().RegisterScene(0, [&](Scene& s) { hand = s.Root().CreateChild("Hand")->AddComponent<HintHandView>(); });
    runner.engine().LoadScene(0);
    runner.Step();
    hand->Hint({{0, 0}, {10, 0}});
    runner.Step(frames, dt);
    EXPECT_TRUE(hand->IsShown()) << dt;
    EXPECT_FLOAT_EQ(hand->hand.color.a, 1) << dt;
  }
}

}  // namespace
}  // namespace onestroke
