// Geometry of anti-aliased lines, discs and rings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Shapes.h"

namespace onestroke {
namespace {

// Distance of a point from the segment a-b.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // The clamp makes points beyond an end measure to that end point, which is what gives round caps
  // a constant distance. The two ends must differ, since the squared length is the divisor.
  const float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.f, 1.f);
  return Vec2::Distance(p, a + ab * t);
}

TEST(LineGeometry, SolidCoreFeatheredEdgeAndRoundEnds) {
  Mesh mesh;
  const Vec2 a{10, 10}, b{110, 60};
  AppendLine(mesh, a, b, 12, Color(1, 0, 0), Color(0, 0, 1));
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  float farthest = 0;
  for (const Vertex& v : mesh.vertices) {
    const float d = DistanceToSegment(v.position, a, b);
    farthest = std::max(farthest, d);
    // The width of 12 gives a half width of 6, and the one pixel feather is centred on that edge:
    // full colour up to 5.5, nothing from 6.5.
    if (v.color.a > 0) {
      EXPECT_NEAR(d, 5.5f, 1e-3f) << "solid vertices sit half a feather inside the edge";
    } else {
      EXPECT_NEAR(d, 6.5f, 1e-3f) << "transparent vertices sit half a feather outside";
    }
  }
  EXPECT_NEAR(farthest, 6.5f, 1e-3f);
  // The round ends reach past the end points along the line.
  const Vec2 dir = (b - a).Normalized();
  float beyondEnd = 0;
  for (const Vertex& v : mesh.vertices) beyondEnd = std::max(beyondEnd, Vec2::Dot(v.position - b, dir));
  // Looser than the checks above, because a cap is made of straight pieces and need not have a
  // vertex exactly on the line's direction.
  EXPECT_NEAR(beyondEnd, 6.5f, 0.05f);
  // A negative index turns into a huge size_t, so this one comparison catches both ends of the
  // range.
  for (int index : mesh.indices) ASSERT_LT(static_cast<size_t>(index), mesh.vertices.size());
}

TEST(LineGeometry, ColoursRunFromStartToEnd) {
  Mesh mesh;
  AppendLine(mesh, {0, 0}, {100, 0}, 10, Color(1, 0, 0), Color(0, 0, 1));
  for (const Vertex& v : mesh.vertices) {
    if (v.position.x < 0) {
      EXPECT_EQ(v.color.r, 1.f);  // start cap
    }
    if (v.position.x > 100) {
      EXPECT_EQ(v.color.b, 1.f);  // end cap
    }
  }
}

TEST(LineGeometry, HairlinesFadeInsteadOfVanishing) {
  Mesh mesh;
  // Below one pixel the line gives up alpha instead of width: 0.5 wide at alpha 1 peaks at alpha
  // 0.5.
  AppendLine(mesh, {0, 0}, {100, 0}, 0.5f, Color(0, 0, 0, 1), Color(0, 0, 0, 1));
  float strongest = 0, widest = 0;
  for (const Vertex& v : mesh.vertices) {
    strongest = std::max(strongest, v.color.a);
    widest = std::max(widest, std::abs(v.position.y));
  }
  EXPECT_NEAR(strongest, 0.5f, 1e-4f);  // coverage of half a pixel
  EXPECT_GE(widest, 1.f);               // still reaches the next pixel centres
}

TEST(LineGeometry, ZeroLengthLineIsADot) {
  Mesh mesh;
  AppendLine(mesh, {5, 5}, {5, 5}, 8, Color::White(), Color::White());
  float farthest = 0;
  for (const Vertex& v : mesh.vertices) farthest = std::max(farthest, Vec2::Distance(v.position, {5, 5}));
  // Half of 8 plus half a feather. With equal end points there is no direction to normalise, yet a
  // full dot must come out.
  EXPECT_NEAR(farthest, 4.5f, 1e-3f);
}

TEST(CircleGeometry, RingHasSoftEdgesOnBothSides) {
  Mesh mesh;
  AppendRing(mesh, {0, 0}, 20, 26, Color::White());
  float innermostSolid = 1e9f, outermostSolid = 0, innermost = 1e9f, outermost = 0;
  for (const Vertex& v : mesh.vertices) {
    const float r = v.position.Length();
    innermost = std::min(innermost, r);
    outermost = std::max(outermost, r);
    if (v.color.a > 0) {
      innermostSolid = std::min(innermostSolid, r);
      outermostSolid = std::max(outermostSolid, r);
    }
  }
  // Each radius has its own feather: 19.5 to 20.5 around 20, and 25.5 to 26.5 around 26.
  EXPECT_NEAR(innermost, 19.5f, 1e-3f);
  EXPECT_NEAR(innermostSolid, 20.5f, 1e-3f);
  EXPECT_NEAR(outermostSolid, 25.5f, 1e-3f);
  EXPECT_NEAR(outermost, 26.5f, 1e-3f);
}

// A rounded outline keeps its width along the straight sides and round the corners, on the outline.
TEST(CircleGeometry, RoundedRingFollowsTheOutlineAtItsWidth) {
  Mesh mesh;
  AppendRoundedRing(mesh, {0, 0}, {200, 100}, 20, 8, Color::White());
  // Distance of a point from the rounded rectangle's outline (negative inside).
  auto fromOutline = [](Vec2 p) {
    const Vec2 q{std::max(std::fabs(p.x - 100) - 80, 0.f), std::max(std::fabs(p.y - 50) - 30, 0.f)};
    const float inside = std::min(std::max(std::fabs(p.x - 100) - 80, std::fabs(p.y - 50) - 30), 0.f);
    return q.Length() + inside - 20;
  };
  float solidIn = 1e9f, solidOut = -1e9f;
  for (const Vertex& v : mesh.vertices)
    if (v.color.a > 0) {
      solidIn = std::min(solidIn, fromOutline(v.position));
      solidOut = std::max(solidOut, fromOutline(v.position));
    }
  EXPECT_NEAR(solidIn, -3.5f, 1e-3f);
  EXPECT_NEAR(solidOut, 3.5f, 1e-3f);
  EXPECT_FALSE(mesh.indices.empty());
}

TEST(CircleGeometry, SegmentsGrowWithTheRadius) {
  EXPECT_EQ(CircleSegments(0.1f), 8);
  EXPECT_LT(CircleSegments(10), CircleSegments(100));
  EXPECT_LE(CircleSegments(10000), 128);
  // Chord error stays near a quarter pixel for mid-sized circles.
  const float r = 50;
  // The gap between a circle and the middle of its chord is r * (1 - cos(pi / n)). At radius 50,
  // 30 segments would leave about 0.27 and fail, while 31 leave just under 0.26.
  EXPECT_LE(r * (1 - std::cos(kPi / CircleSegments(r))), 0.26f);
}

}  // namespace
}  // namespace onestroke
