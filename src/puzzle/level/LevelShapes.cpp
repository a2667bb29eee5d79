// The figures the level generator draws from. Coordinates are lattice steps, y downwards (the
// generator turns them upright when it writes level files).
#include "puzzle/level/LevelShapes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace onestroke {
namespace {

using P = LatticePoint;
using Line = std::vector<P>;  // a polyline through lattice points

// Assembles named line figures on a small lattice. A shape function feeds points and polylines to
// a Builder, which turns points into dot indices and sorts the lines into core and extras. Finish
// must come last, because only then are all dots known and can lines be cut where a dot lies on
// them. Where two lines merely cross, no dot is made. MakeFigure looks a shape function up by name
// in one table, which also supplies the list of names.
class Builder {
 public:
  explicit Builder(std::string name, bool turnable = false) { _figure.name = std::move(name), _figure.turnable = turnable; }

  // Registers dots without drawing anything, to force a split on a line that passes through them.
  // It may come before or after that line, since splitting waits for Finish.
  Builder& Dots(const Line& points) {
    for (const auto& p : points) Dot(p);
    return *this;
  }
  Builder& Core(const Line& line) { return Add(line, _figure.core); }
  Builder& Extra(const Line& line) { return Add(line, _figure.extras); }
  // Closed polygon through the points.
  Builder& CoreRing(Line ring) {
    // The ring is taken by value so that the first point can be appended. Callers list each corner
    // once and must pass at least one point, as front() needs it.
    ring.push_back(ring.front());
    return Core(ring);
  }
  Builder& ExtraRing(Line ring) {
    ring.push_back(ring.front());
    return Extra(ring);
  }
  // The same line from `centre` to each point.
  Builder& ExtraSpokes(P centre, const Line& points) {
    for (const auto& p : points) Extra({centre, p});
    return *this;
  }

  // Splits every line at the dots lying exactly on it and drops duplicates.
  Figure Finish() {
    // Both calls share `seen`, so a stretch already taken is not added again, in either direction.
    // The dots stay as they are; only the line lists are rebuilt.
    const auto split = [&](std::vector<std::pair<int, int>>& lines, std::set<std::pair<int, int>>& seen) {
      std::vector<std::pair<int, int>> out;
      for (const auto& [a, b] : lines) {
        std::vector<std::pair<long, int>> onLine;  // (position along the line, dot)
        const P pa = _figure.dots[static_cast<size_t>(a)], pb = _figure.dots[static_cast<size_t>(b)];
        const long dx = pb.x - pa.x, dy = pb.y - pa.y;
        for (size_t i = 0; i < _figure.dots.size(); ++i) {
          const P p = _figure.dots[i];
          const long px = p.x - pa.x, py = p.y - pa.y;
          // Dot product with the line's direction: 0 at its start, the squared length at its end.
          // The diamond side (4,0)-(8,4) has dx = dy = 4, so its dot (6,2) gives 2*4 + 2*4 = 16
          // within 0..32, and the side becomes two lines.
          const long along = px * dx + py * dy;
          // A zero cross product means collinear, and the range keeps out dots beyond the ends.
          // All in integers, so the test is exact. The two ends must differ: with dx = dy = 0
          // every dot would pass.
          if (px * dy - py * dx == 0 && along >= 0 && along <= dx * dx + dy * dy)
            onLine.emplace_back(along, static_cast<int>(i));
        }
        std::sort(onLine.begin(), onLine.end());
        for (size_t i = 1; i < onLine.size(); ++i) {
          // The smaller index goes first in the key, so a-b and b-a count as the same line. The
          // stored pair keeps the drawn direction.
          auto key = std::minmax(onLine[i - 1].second, onLine[i].second);
          if (seen.insert(key).second) out.emplace_back(onLine[i - 1].second, onLine[i].second);
        }
      }
      lines = std::move(out);
    };
    std::set<std::pair<int, int>> seen;
    // Core goes first, so a stretch that is in both lists stays core and is always drawn.
    split(_figure.core, seen);
    split(_figure.extras, seen);
    return _figure;
  }

 private:
  // Returns the index of the dot, adding it if new. Equal points share one index, which is what
  // joins separate polylines at a common corner.
  int Dot(P p) {
    const auto it = std::find(_figure.dots.begin(), _figure.dots.end(), p);
    if (it != _figure.dots.end()) return static_cast<int>(it - _figure.dots.begin());
    _figure.dots.push_back(p);
    return static_cast<int>(_figure.dots.size()) - 1;
  }
  Builder& Add(const Line& line, std::vector<std::pair<int, int>>& to) {
    for (size_t i = 1; i < line.size(); ++i) to.emplace_back(Dot(line[i - 1]), Dot(line[i]));
    return *this;
  }
  Figure _figure;
};

// A grid of rows x cols dots two steps apart; the frame is drawn, inner lines and half-diagonals may be.
Figure Grid(Dice& dice) {
  // 2 to 6 rows and 2 to 5 columns. Two steps apart, that spans at most 8 x 10 lattice steps,
  // exactly the width and height limits in the header.
  int rows = 2 + dice.Below(5), cols = 2 + dice.Below(4);
  // Only the shorter side grows: 2 x 5 becomes 3 x 5, while 2 x 3 stays.
  if (std::min(rows, cols) == 2 && std::max(rows, cols) > 3) (rows < cols ? rows : cols) = 3;  // no long ladders
  Builder b("grid", true);
  const auto at = [](int c, int r) { return P{2 * c, 2 * r}; };
  b.CoreRing({at(0, 0), at(cols - 1, 0), at(cols - 1, rows - 1), at(0, rows - 1)});
  for (int r = 1; r < rows - 1; ++r) b.Extra({at(0, r), at(cols - 1, r)});
  for (int c = 1; c < cols - 1; ++c) b.Extra({at(c, 0), at(c, rows - 1)});
  const bool diagonals = dice.Chance(60);
  for (int r = 0; diagonals && r + 1 < rows; ++r)
    for (int c = 0; c + 1 < cols; ++c) {
      const P centre{2 * c + 1, 2 * r + 1};
      // Cell centres have odd coordinates and grid dots even ones, so they never coincide. The
      // spokes also register the inner grid points as dots, which splits the inner lines at their
      // crossings.
      b.ExtraSpokes(centre, {at(c, r), at(c + 1, r), at(c, r + 1), at(c + 1, r + 1)});
    }
  return b.Finish();
}

Figure Triangle(Dice& dice) {
  Builder b("triangle", true);
  const Line corners = {{4, 0}, {8, 8}, {0, 8}};
  const bool midpoints = dice.Chance(60);
  // Halfway along each side, so every side turns into two core lines. Without them the triangle
  // keeps three.
  if (midpoints) b.Dots({{6, 4}, {4, 8}, {2, 4}});
  b.CoreRing(corners);
  if (midpoints) b.ExtraRing({{6, 4}, {4, 8}, {2, 4}});
  b.ExtraSpokes({4, 5}, {{4, 0}, {8, 8}, {0, 8}});
  return b.Finish();
}

Figure Diamond(Dice&) {
  Builder b("diamond", true);
  b.Dots({{2, 2}, {6, 2}, {6, 6}, {2, 6}}).CoreRing({{4, 0}, {8, 4}, {4, 8}, {0, 4}});
  b.ExtraRing({{2, 2}, {6, 2}, {6, 6}, {2, 6}});
  b.ExtraSpokes({4, 4}, {{4, 0}, {8, 4}, {4, 8}, {0, 4}});
  return b.Finish();
}

Figure Hexagon(Dice& dice) {
  Builder b("hexagon", true);
  const Line ring = {{2, 0}, {6, 0}, {8, 4}, {6, 8}, {2, 8}, {0, 4}};
  b.CoreRing(ring);
  // Either three diameters meeting in a centre dot, or two overlapping triangles whose crossings
  // are not dots.
  if (dice.Chance(50)) {
    b.ExtraSpokes({4, 4}, ring);
  } else {
    b.ExtraRing({{2, 0}, {8, 4}, {2, 8}});
    b.ExtraRing({{6, 0}, {6, 8}, {0, 4}});
  }
  return b.Finish();
}

Figure Octagon(Dice&) {
  Builder b("octagon", true);
  b.CoreRing({{2, 0}, {5, 0}, {7, 2}, {7, 5}, {5, 7}, {2, 7}, {0, 5}, {0, 2}});
  b.ExtraRing({{2, 2}, {5, 2}, {5, 5}, {2, 5}});
  for (const auto& [outer, inner] : std::vector<std::pair<P, P>>{{{2, 0}, {2, 2}}, {{5, 0}, {5, 2}}, {{7, 2}, {5, 2}},
                                                                  {{7, 5}, {5, 5}}, {{5, 7}, {5, 5}}, {{2, 7}, {2, 5}},
                                                                  {{0, 5}, {2, 5}}, {{0, 2}, {2, 2}}})
    b.Extra({outer, inner});
  b.Extra({{2, 2}, {5, 5}}).Extra({{5, 2}, {2, 5}});
  return b.Finish();
}

Figure House(Dice& dice) {
  Builder b("house");
  if (dice.Chance(50)) b.Dots({{2, 8}, {4, 8}});
  b.CoreRing({{0, 3}, {6, 3}, {6, 8}, {0, 8}}).Core({{0, 3}, {3, 0}, {6, 3}});
  b.Extra({{0, 3}, {6, 8}}).Extra({{6, 3}, {0, 8}});
  // The feet at (2,8) and (4,8) lie on the floor, which is therefore split into three core lines.
  b.Extra({{2, 8}, {2, 6}, {4, 6}, {4, 8}});
  return b.Finish();
}

Figure Star(Dice&) {
  Builder b("star");
  const P top{4, 0}, left{0, 3}, right{8, 3}, lowLeft{2, 8}, lowRight{6, 8};
  // One closed stroke over five points. Its inner crossings get no dots, so each long line stays
  // whole.
  b.Core({top, lowLeft, right, left, lowRight, top});
  b.ExtraRing({top, right, lowRight, lowLeft, left});
  return b.Finish();
}

Figure SixStar(Dice&) {
  Builder b("six-star");
  // The two triangles share no corner and cross without dots, which leaves six dots of two core
  // lines each.
  b.CoreRing({{4, 0}, {8, 7}, {0, 7}}).CoreRing({{4, 9}, {0, 2}, {8, 2}});
  b.ExtraRing({{4, 0}, {8, 2}, {8, 7}, {4, 9}, {0, 7}, {0, 2}});
  return b.Finish();
}

Figure Sparkle(Dice&) {
  Builder b("sparkle", true);
  b.CoreRing({{4, 0}, {5, 3}, {8, 4}, {5, 5}, {4, 8}, {3, 5}, {0, 4}, {3, 3}});
  b.ExtraRing({{3, 3}, {5, 3}, {5, 5}, {3, 5}});
  b.ExtraSpokes({4, 4}, {{4, 0}, {8, 4}, {4, 8}, {0, 4}});
  return b.Finish();
}

Figure Arrow(Dice&) {
  Builder b("arrow");
  b.Dots({{3, 9}});
  b.Core({{0, 3}, {3, 0}, {6, 3}}).Core({{3, 0}, {3, 3}, {3, 7}});
  b.Extra({{0, 3}, {3, 3}, {6, 3}});
  b.Extra({{1, 9}, {3, 7}, {5, 9}}).Extra({{1, 9}, {5, 9}}).Extra({{3, 7}, {3, 9}});
  return b.Finish();
}

Figure Heart(Dice&) {
  Builder b("heart");
  b.CoreRing({{2, 0}, {4, 2}, {6, 0}, {8, 2}, {8, 4}, {6, 6}, {4, 8}, {2, 6}, {0, 4}, {0, 2}});
  // The dot at (4,5) joins the vertical to both spokes.
  b.Extra({{4, 2}, {4, 5}, {4, 8}}).ExtraSpokes({4, 5}, {{2, 6}, {6, 6}});
  b.Extra({{0, 2}, {4, 2}, {8, 2}});
  return b.Finish();
}

Figure Boat(Dice&) {
  Builder b("boat");
  b.CoreRing({{0, 6}, {4, 6}, {8, 6}, {6, 8}, {2, 8}}).Core({{4, 0}, {4, 4}, {4, 6}});
  b.Extra({{4, 0}, {7, 4}, {4, 4}}).Extra({{4, 0}, {1, 4}, {4, 4}});
  b.Extra({{2, 8}, {4, 6}, {6, 8}});
  return b.Finish();
}

Figure Envelope(Dice&) {
  Builder b("envelope");
  b.CoreRing({{0, 0}, {8, 0}, {8, 6}, {0, 6}}).Core({{0, 0}, {4, 3}, {8, 0}});
  b.Extra({{0, 6}, {4, 3}, {8, 6}});
  return b.Finish();
}

Figure Kite(Dice&) {
  Builder b("kite");
  b.CoreRing({{3, 0}, {6, 3}, {3, 9}, {0, 3}});
  // Both polylines name (3,3), which makes their crossing a dot with four lines.
  b.Extra({{0, 3}, {3, 3}, {6, 3}}).Extra({{3, 0}, {3, 3}, {3, 9}});
  return b.Finish();
}

Figure Tree(Dice&) {
  Builder b("tree");
  b.CoreRing({{4, 0}, {7, 4}, {5, 4}, {8, 8}, {0, 8}, {3, 4}, {1, 4}});
  b.Dots({{3, 8}, {5, 8}});
  b.Extra({{3, 4}, {5, 4}}).Extra({{3, 8}, {3, 10}, {5, 10}, {5, 8}}).Extra({{3, 4}, {3, 8}}).Extra({{5, 4}, {5, 8}});
  return b.Finish();
}

Figure Hourglass(Dice&) {
  Builder b("hourglass", true);
  b.Dots({{3, 0}, {3, 8}});
  // Both triangles name (3,4), so the waist is one dot with four core lines.
  b.Core({{0, 0}, {6, 0}, {3, 4}, {0, 0}}).Core({{0, 8}, {6, 8}, {3, 4}, {0, 8}});
  b.Extra({{3, 0}, {3, 4}, {3, 8}}).Extra({{0, 0}, {0, 8}}).Extra({{6, 0}, {6, 8}});
  return b.Finish();
}

Figure Crown(Dice&) {
  Builder b("crown");
  b.Dots({{0, 6}, {8, 6}});
  b.CoreRing({{0, 2}, {2, 5}, {4, 1}, {6, 5}, {8, 2}, {8, 8}, {0, 8}});
  // The feet (2,8) and (6,8) also cut the base, so it is three core lines even if these uprights
  // are left out.
  b.Extra({{0, 6}, {8, 6}}).Extra({{2, 5}, {2, 8}}).Extra({{6, 5}, {6, 8}});
  return b.Finish();
}

Figure Plus(Dice&) {
  Builder b("plus", true);
  b.CoreRing({{2, 0}, {4, 0}, {4, 2}, {6, 2}, {6, 4}, {4, 4}, {4, 6}, {2, 6}, {2, 4}, {0, 4}, {0, 2}, {2, 2}});
  b.ExtraRing({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
  b.ExtraSpokes({3, 3}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
  return b.Finish();
}

Figure Fish(Dice&) {
  Builder b("fish");
  // (6,3) is listed twice on purpose: body and tail meet in that one dot, which has four core
  // lines.
  b.CoreRing({{0, 3}, {3, 0}, {6, 3}, {8, 1}, {8, 5}, {6, 3}, {3, 6}});
  b.Extra({{0, 3}, {6, 3}}).Extra({{3, 0}, {3, 6}});
  return b.Finish();
}

Figure Web(Dice&) {
  Builder b("web", true);
  const Line outer = {{2, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {2, 8}, {0, 6}, {0, 2}};
  const Line inner = {{3, 2}, {5, 2}, {6, 3}, {6, 5}, {5, 6}, {3, 6}, {2, 5}, {2, 3}};
  b.CoreRing(outer).ExtraRing(inner).ExtraSpokes({4, 4}, inner);
  // Pairs the rings by index, so both lists need the same length and must start at matching
  // corners and run the same way round.
  for (size_t i = 0; i < outer.size(); ++i) b.Extra({outer[i], inner[i]});
  return b.Finish();
}

Figure Wheel(Dice&) {
  Builder b("wheel", true);
  const Line outer = {{2, 0}, {6, 0}, {8, 4}, {6, 8}, {2, 8}, {0, 4}};
  const Line inner = {{3, 2}, {5, 2}, {6, 4}, {5, 6}, {3, 6}, {2, 4}};
  b.CoreRing(outer).ExtraRing(inner).ExtraSpokes({4, 4}, inner);
  for (size_t i = 0; i < outer.size(); ++i) b.Extra({outer[i], inner[i]});
  return b.Finish();
}

Figure Castle(Dice&) {
  Builder b("castle");
  // All of these lie on the outline: two on the base, one on the wall between the towers and one
  // on each side.
  b.Dots({{3, 10}, {5, 10}, {4, 3}, {0, 5}, {8, 5}});
  b.CoreRing({{0, 1}, {2, 1}, {2, 3}, {6, 3}, {6, 1}, {8, 1}, {8, 10}, {0, 10}});
  b.Extra({{3, 10}, {3, 7}, {5, 7}, {5, 10}}).Extra({{0, 5}, {2, 5}, {6, 5}, {8, 5}});
  b.Extra({{2, 3}, {2, 5}}).Extra({{6, 3}, {6, 5}}).Extra({{2, 5}, {3, 7}}).Extra({{6, 5}, {5, 7}});
  b.Extra({{4, 3}, {4, 1}});
  return b.Finish();
}

Figure Rocket(Dice&) {
  Builder b("rocket");
  b.Dots({{4, 8}});
  b.CoreRing({{4, 0}, {6, 3}, {6, 6}, {6, 8}, {2, 8}, {2, 6}, {2, 3}});
  b.Extra({{2, 3}, {6, 3}}).Extra({{2, 6}, {0, 10}, {2, 8}}).Extra({{6, 6}, {8, 10}, {6, 8}});
  b.Extra({{4, 8}, {4, 10}}).ExtraRing({{4, 4}, {5, 5}, {4, 6}, {3, 5}});
  b.Extra({{2, 6}, {3, 5}}).Extra({{6, 6}, {5, 5}});
  return b.Finish();
}

// The keys must equal the names given to the Builders. The map keeps them sorted, whatever the
// order in the table, so a new family shifts the position of those after it.
const std::map<std::string, std::function<Figure(Dice&)>>& Families() {
  static const std::map<std::string, std::function<Figure(Dice&)>> families = {
      {"arrow", Arrow},       {"boat", Boat},     {"castle", Castle}, {"crown", Crown},   {"diamond", Diamond},
      {"envelope", Envelope}, {"fish", Fish},     {"grid", Grid},     {"heart", Heart},
      {"hexagon", Hexagon},   {"hourglass", Hourglass}, {"house", House}, {"kite", Kite},
      {"octagon", Octagon},   {"plus", Plus},     {"six-star", SixStar}, {"sparkle", Sparkle},
      {"rocket", Rocket},     {"star", Star},     {"tree", Tree},     {"triangle", Triangle},
      {"web", Web},           {"wheel", Wheel},
  };
  return families;
}

}  // namespace

const std::vector<std::string>& ShapeFamilies() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, make] : Families()) out.push_back(name);
    return out;
  }();
  return names;
}

// An unknown family throws std::out_of_range. Most shapes leave `dice` untouched; those that draw
// from it advance it for the caller too.
Figure MakeFigure(const std::string& family, Dice& dice) { return Families().at(family)(dice); }

}  // namespace onestroke
