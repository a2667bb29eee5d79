// The generator of the shipped packs.
//
// Design: a level starts from a figure of a shape family (LevelShapes) whose optional lines are taken or
// left in mirror pairs, so most figures stay symmetric. The figure must be connected with at most two
// dots of odd degree; packs with repeated edges repair parity by doubling lines between odd dots. The
// solver then finds a stroke, which becomes the file order; packs with one-way edges lock some dot pairs
// in the direction that stroke draws them. The lattice is then spread until dots stand well apart and
// marked edges are long enough for their arrow or badge. Every level passes the validator, is solved again for its
// difficulty figure, and is kept only if no level of any pack has the same lattice figure. A pack's
// levels are finally ordered by difficulty. All choices come from one seeded Dice, so a seed always
// gives the same bytes.
#include "puzzle/level/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/LevelShapes.h"
#include "puzzle/level/LevelSolver.h"
#include "puzzle/level/LevelValidator.h"
#include "puzzle/level/MyDecodeData.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;
using Segment = std::pair<int, int>;

// The two ends in order, as a value (std::minmax gives references).
template <typename T>
std::pair<T, T> Ordered(const T& a, const T& b) {
  // Makes (7, 3) and (3, 7) the same key (3, 7), so a line can be counted, locked and compared
  // whichever way it is drawn.
  return a < b ? std::pair<T, T>{a, b} : std::pair<T, T>{b, a};
}

// NormalPlans and the tutorial fill this struct by position, so inserting or reordering fields
// silently shifts the values in those lists, above all among the neighbouring bools.
struct PackPlan {
  std::string id;
  std::string english, vietnamese, japanese;
  int levels = 0;
  // Both bounds are inclusive. TryLevel tests them against the sum of all copies, not against the
  // number of dot pairs.
  int minEdges = 0, maxEdges = 0;  // listed edges, copies included
  bool repeats = false, locks = false;          // allowed
  bool needRepeats = false, needLocks = false;  // every level has some
  bool scrambled = false;
  bool needPassPrevious = true;
  std::vector<std::string> families;  // empty: every family
};

struct Generated {
  LevelData level;
  double difficulty = 0;
};

const std::vector<std::string> kFirstFamilies = {"grid", "triangle", "house", "envelope", "kite", "arrow", "diamond",
                                                 "hourglass", "fish", "star", "boat", "six-star", "crown", "heart",
                                                 "sparkle", "hexagon", "plus"};

// The packs' names in the other shipped languages, in this order.
constexpr const char* kOtherLanguages[] = {"French", "Spanish", "German", "Portuguese", "Italian", "Russian",
                                           "Indonesian", "Korean", "ChineseSimplified", "ChineseTraditional"};

// The daily packs' names by language, in the order of kOtherLanguages, each January first.
const std::vector<std::vector<std::string>>& OtherDailyNames() {
  // Outer index language, inner index month. Built on the first call and kept for the rest of the
  // run, so the returned reference stays valid.
  static const std::vector<std::vector<std::string>> names = {
      {"Défi de janvier", "Défi de février", "Défi de mars", "Défi d'avril", "Défi de mai", "Défi de juin",
       "Défi de juillet", "Défi d'août", "Défi de septembre", "Défi d'octobre", "Défi de novembre", "Défi de décembre"},
      {"Reto de enero", "Reto de febrero", "Reto de marzo", "Reto de abril", "Reto de mayo", "Reto de junio",
       "Reto de julio", "Reto de agosto", "Reto de septiembre", "Reto de octubre", "Reto de noviembre", "Reto de diciembre"},
      {"Januar-Herausforderung", "Februar-Herausforderung", "März-Herausforderung", "April-Herausforderung",
       "Mai-Herausforderung", "Juni-Herausforderung", "Juli-Herausforderung", "August-Herausforderung",
       "September-Herausforderung", "Oktober-Herausforderung", "November-Herausforderung", "Dezember-Herausforderung"},
      {"Desafio de janeiro", "Desafio de fevereiro", "Desafio de março", "Desafio de abril", "Desafio de maio",
       "Desafio de junho", "Desafio de julho", "Desafio de agosto", "Desafio de setembro", "Desafio de outubro",
       "Desafio de novembro", "Desafio de dezembro"},
      {"Sfida di gennaio", "Sfida di febbraio", "Sfida di marzo", "Sfida di aprile", "Sfida di maggio", "Sfida di giugno",
       "Sfida di luglio", "Sfida di agosto", "Sfida di settembre", "Sfida di ottobre", "Sfida di novembre", "Sfida di dicembre"},
      {"Испытание января", "Испытание февраля", "Испытание марта", "Испытание апреля", "Испытание мая", "Испытание июня",
       "Испытание июля", "Испытание августа", "Испытание сентября", "Испытание октября", "Испытание ноября", "Испытание декабря"},
      {"Tantangan Januari", "Tantangan Februari", "Tantangan Maret", "Tantangan April", "Tantangan Mei", "Tantangan Juni",
       "Tantangan Juli", "Tantangan Agustus", "Tantangan September", "Tantangan Oktober", "Tantangan November",
       "Tantangan Desember"},
      {"1월 챌린지", "2월 챌린지", "3월 챌린지", "4월 챌린지", "5월 챌린지", "6월 챌린지", "7월 챌린지", "8월 챌린지",
       "9월 챌린지", "10월 챌린지", "11월 챌린지", "12월 챌린지"},
      {"1月挑战", "2月挑战", "3月挑战", "4月挑战", "5月挑战", "6月挑战", "7月挑战", "8月挑战", "9月挑战", "10月挑战", "11月挑战", "12月挑战"},
      {"1月挑戰", "2月挑戰", "3月挑戰", "4月挑戰", "5月挑戰", "6月挑戰", "7月挑戰", "8月挑戰", "9月挑戰", "10月挑戰", "11月挑戰", "12月挑戰"},
  };
  return names;
}

// Each pack's names in the order of kOtherLanguages, by pack id.
const std::map<std::string, std::vector<std::string>>& OtherPackNames() {
  static const std::map<std::string, std::vector<std::string>> names = [] {
    std::map<std::string, std::vector<std::string>> byPack = {
        {"pack_1", {"Premiers traits", "Primeros trazos", "Erste Linien", "Primeiros traços", "Primi tratti", "Первые линии", "Garis Pertama", "첫 선", "第一笔", "第一筆"}},
        {"pack_2", {"Échauffement", "Calentamiento", "Aufwärmen", "Aquecimento", "Riscaldamento", "Разминка", "Pemanasan", "워밍업", "热身", "熱身"}},
        {"pack_3", {"Sens unique", "Sentido único", "Einbahnstraße", "Mão única", "Senso unico", "В одну сторону", "Satu Arah", "일방통행", "单行道", "單行道"}},
        {"pack_4", {"Formes", "Formas", "Formen", "Formas", "Forme", "Фигуры", "Bentuk", "도형", "形状", "形狀"}},
        {"pack_5", {"Deux fois", "Dos veces", "Doppelt", "Duas vezes", "Due volte", "Дважды", "Dua Kali", "두 번", "两遍", "兩遍"}},
        {"pack_6", {"Flèches", "Flechas", "Pfeile", "Setas", "Frecce", "Стрелки", "Panah", "화살표", "箭头", "箭頭"}},
        {"pack_7", {"Échos", "Ecos", "Echos", "Ecos", "Echi", "Эхо", "Gema", "메아리", "回声", "回聲"}},
        {"pack_8", {"Carrefours", "Cruces", "Kreuzungen", "Encruzilhadas", "Incroci", "Перекрёстки", "Persimpangan", "교차로", "十字路口", "十字路口"}},
        {"pack_9", {"Labyrinthe", "Laberinto", "Labyrinth", "Labirinto", "Labirinto", "Лабиринт", "Labirin", "미로", "迷宫", "迷宮"}},
        {"pack_10", {"Constellations", "Constelaciones", "Sternbilder", "Constelações", "Costellazioni", "Созвездия", "Rasi Bintang", "별자리", "星座", "星座"}},
        {"pack_11", {"Maître", "Maestro", "Meister", "Mestre", "Maestro", "Мастер", "Ahli", "마스터", "大师", "大師"}},
        {"pack_12", {"Grand maître", "Gran maestro", "Großmeister", "Grão-mestre", "Gran maestro", "Гроссмейстер", "Grandmaster", "그랜드마스터", "宗师", "宗師"}},
    };
    // Turns the table from language-then-month into month-then-language: "daily_03" collects the
    // March name of each language in turn. The inner loop must run over the languages, since the
    // position in the list is what ties a name to its language in PackNameJson.
    for (size_t m = 0; m < 12; ++m)
      for (const std::vector<std::string>& language : OtherDailyNames())
        byPack[fmt::format("daily_{:02}", m + 1)].push_back(language[m]);
    return byPack;
  }();
  return names;
}

std::vector<PackPlan> NormalPlans() {
  // Read by position: for pack_5 the values 130, 10, 18, true, false, true, false, false, true
  // mean 130 levels of 10 to 18 listed edges, repeats allowed, locks not, repeats required, locks
  // not, not scrambled, previous pack needed. An empty family list stands for every family.
  std::vector<PackPlan> plans = {
      {"pack_1", "First Lines", "Những nét đầu tiên", "はじめの一筆", 72, 3, 8, false, false, false, false, false, false, kFirstFamilies},
      {"pack_2", "Warm Up", "Khởi động", "ウォームアップ", 120, 6, 12, false, false, false, false, false, true, {}},
      {"pack_3", "One Way", "Một chiều", "一方通行", 120, 8, 14, false, true, false, true, false, true, {}},
      {"pack_4", "Shapes", "Hình khối", "かたち", 130, 10, 16, false, false, false, false, false, true, {}},
      {"pack_5", "Twice Over", "Vẽ lại lần nữa", "二度書き", 130, 10, 18, true, false, true, false, false, true, {}},
      {"pack_6", "Arrows", "Mũi tên", "矢印", 130, 12, 20, false, true, false, true, false, true, {}},
      {"pack_7", "Echoes", "Tiếng vọng", "こだま", 130, 14, 22, true, true, true, false, true, true, {}},
      {"pack_8", "Crossroads", "Ngã tư", "交差点", 130, 16, 26, true, true, false, false, false, true, {}},
      {"pack_9", "Labyrinth", "Mê cung", "迷宮", 130, 18, 28, true, true, false, false, false, true, {}},
      {"pack_10", "Constellations", "Chòm sao", "星座", 140, 22, 32, true, true, false, false, false, true, {}},
      {"pack_11", "Master", "Bậc thầy", "達人", 140, 26, 36, true, true, false, false, false, true, {}},
      {"pack_12", "Grandmaster", "Đại kiện tướng", "名人", 150, 30, 40, true, true, true, true, false, true, {}},
  };
  return plans;
}

std::vector<PackPlan> DailyPlans() {
  static const char* english[] = {"January", "February", "March", "April", "May", "June", "July", "August",
                                  "September", "October", "November", "December"};
  static const char* vietnamese[] = {"Một", "Hai", "Ba", "Tư", "Năm", "Sáu", "Bảy", "Tám", "Chín", "Mười",
                                     "Mười Một", "Mười Hai"};
  std::vector<PackPlan> plans;
  for (int m = 0; m < 12; ++m) {
    PackPlan plan;
    // Must match the key format used in OtherPackNames, otherwise the pack keeps only its three
    // names from the plan.
    plan.id = fmt::format("daily_{:02}", m + 1);
    plan.english = fmt::format("{} Challenge", english[m]);
    plan.vietnamese = fmt::format("Thử thách tháng {}", vietnamese[m]);
    plan.japanese = fmt::format("{}月のチャレンジ", m + 1);
    // The same number for each month, whatever its length.
    plan.levels = 31;
    plan.minEdges = 12;
    plan.maxEdges = 22;
    plan.repeats = plan.locks = true;
    // The month counter starts at 0, so this picks daily_06.
    plan.scrambled = m == 5;
    plan.needPassPrevious = false;
    plans.push_back(std::move(plan));
  }
  return plans;
}

// Lists, in ascending order, the dots where an odd number of strokes meet. A connected figure can
// be drawn in one stroke only with none or two of them: a triangle has none, a single line has
// two. Each copy counts, so a line drawn twice adds 2 to both of its ends and leaves their parity
// alone.
std::vector<int> OddDots(const std::map<Segment, int>& copies, size_t dotCount) {
  std::vector<int> degree(dotCount, 0);
  for (const auto& [s, n] : copies) degree[static_cast<size_t>(s.first)] += n, degree[static_cast<size_t>(s.second)] += n;
  std::vector<int> odd;
  for (size_t i = 0; i < dotCount; ++i)
    if (degree[i] % 2) odd.push_back(static_cast<int>(i));
  return odd;
}

// Joins the two ends of each line into one set and then checks that a single set is left. The root
// lookup also shortens the chains it walks, so later lookups take fewer steps.
bool Connected(const std::map<Segment, int>& copies, size_t dotCount) {
  std::vector<int> parent(dotCount);
  std::iota(parent.begin(), parent.end(), 0);
  const std::function<int(int)> root = [&](int v) { return parent[static_cast<size_t>(v)] == v ? v : parent[static_cast<size_t>(v)] = root(parent[static_cast<size_t>(v)]); };
  // Only dots touched by a line are compared; a dot of the figure that no chosen line uses does
  // not make it disconnected.
  std::set<int> used;
  for (const auto& [s, n] : copies) {
    parent[static_cast<size_t>(root(s.first))] = root(s.second);
    used.insert(s.first), used.insert(s.second);
  }
  std::set<int> roots;
  for (int v : used) roots.insert(root(v));
  // With no lines there are no roots either, and the answer is false.
  return roots.size() == 1;
}

void Turn(Figure& figure, Dice& dice) {
  if (!figure.turnable) return;
  // These are the largest coordinates, which the flips use as the mirror: with height 4 a dot at y
  // 1 moves to 3 and one at 4 moves to 0.
  int width = 0, height = 0;
  for (const auto& p : figure.dots) width = std::max(width, p.x), height = std::max(height, p.y);
  switch (dice.Below(4)) {
    case 1:
      for (auto& p : figure.dots) p.y = height - p.y;
      break;
    case 2:
      // Swapping the axes also swaps the figure's sides, so each side is held against the other
      // limit; a figure that would not fit stays as it is.
      if (height <= kMaxLatticeWidth && width <= kMaxLatticeHeight)
        for (auto& p : figure.dots) std::swap(p.x, p.y);
      break;
    case 3:
      for (auto& p : figure.dots) p.x = width - p.x;
      break;
    default:
      break;
  }
}

// Optional lines grouped with their mirror image across the figure's vertical axis.
std::vector<std::vector<Segment>> MirrorGroups(const Figure& figure) {
  int minX = 1 << 20, maxX = -(1 << 20);
  for (const auto& p : figure.dots) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  const auto mirrorDot = [&](int d) {
    LatticePoint m = figure.dots[static_cast<size_t>(d)];
    // With dots from x 0 to 6, a dot at 1 has its mirror at 5 in the same row. The result is -1
    // when the figure has no dot there.
    m.x = minX + maxX - m.x;
    const auto it = std::find(figure.dots.begin(), figure.dots.end(), m);
    return it == figure.dots.end() ? -1 : static_cast<int>(it - figure.dots.begin());
  };
  std::vector<std::vector<Segment>> groups;
  std::set<Segment> grouped;
  for (const auto& e : figure.extras) {
    const Segment key = Ordered(e.first, e.second);
    if (grouped.count(key)) continue;
    grouped.insert(key);
    std::vector<Segment> group = {e};
    const int a = mirrorDot(e.first), b = mirrorDot(e.second);
    // The mirror line joins the group only if it is itself optional and not grouped yet. A line
    // lying on the axis, or crossing it evenly, is its own mirror; its key is already in
    // `grouped`, so it forms a group of one.
    if (a >= 0 && b >= 0) {
      const Segment mirror = Ordered(a, b);
      const bool isExtra = std::any_of(figure.extras.begin(), figure.extras.end(),
                                       [&](const Segment& s) { return Ordered(s.first, s.second) == mirror; });
      if (isExtra && !grouped.count(mirror)) {
        grouped.insert(mirror);
        group.push_back(mirror);
      }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// Gives each index its own name: 0 is "a", 25 is "z", 26 is "a1", 27 is "b1" and 52 is "a2".
std::string DotName(size_t index) {
  const char letter = static_cast<char>('a' + index % 26);
  return index < 26 ? std::string(1, letter) : std::string(1, letter) + std::to_string(index / 26);
}

// The level of a figure whose lines are drawn `copies` times; its edges in the order of a solver stroke.
std::optional<LevelData> BuildLevel(const Figure& figure, const std::map<Segment, int>& copies) {
  std::set<int> usedSet;
  for (const auto& [s, n] : copies) usedSet.insert(s.first), usedSet.insert(s.second);
  std::vector<int> used(usedSet.begin(), usedSet.end());
  // Orders the dots by row and then by column, so names run from the top left onwards and do not
  // depend on the order in which the shape lists its dots.
  std::sort(used.begin(), used.end(), [&](int a, int b) {
    const auto& p = figure.dots[static_cast<size_t>(a)];
    const auto& q = figure.dots[static_cast<size_t>(b)];
    return std::make_pair(p.y, p.x) < std::make_pair(q.y, q.x);
  });
  int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
  for (int d : used) {
    const auto& p = figure.dots[static_cast<size_t>(d)];
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const int width = maxX - minX, height = maxY - minY;
  if (width > kMaxLatticeWidth || height > kMaxLatticeHeight) return std::nullopt;
  // A small figure gets twice the lattice step as long as both doubled sides still fit the limits.
  const int scale = (2 * width <= kMaxLatticeWidth && 2 * height <= kMaxLatticeHeight) ? 2 : 1;
  LevelData level;
  std::map<int, std::string> idOf;
  for (size_t i = 0; i < used.size(); ++i) {
    const auto& p = figure.dots[static_cast<size_t>(used[i])];
    idOf[used[i]] = DotName(i);
    // The lattice runs downwards; level files, like the board, have y upwards.
    level.vertices.push_back({DotName(i), (p.x - minX) * kLatticeStep * scale, (maxY - p.y) * kLatticeStep * scale});
  }
  level.graph.width = width * kLatticeStep * scale;
  level.graph.height = height * kLatticeStep * scale;
  // A line with n = 2 becomes two edges that each carry repeat 2, the form LevelEdge requires. The
  // id 0 is only a filler until the stroke below numbers the edges.
  for (const auto& [s, n] : copies)
    for (int k = 0; k < n; ++k) level.edges.push_back({0, idOf[s.first], idOf[s.second], false, n, 0, 0});
  const auto solved = SolveLevel(level);
  if (!solved.solvable) return std::nullopt;
  std::vector<LevelEdge> stroke;
  // Each solver step names an edge by its index and says which way it is drawn. A backward step
  // swaps the ends, so `start` is always the dot the stroke leaves, and ids run from 1 in drawing
  // order.
  for (const auto& step : solved.solution) {
    LevelEdge e = level.edges[static_cast<size_t>(step.edgeIndex)];
    if (!step.forward) std::swap(e.start, e.end);
    e.id = static_cast<int>(stroke.size()) + 1;
    stroke.push_back(e);
  }
  level.edges = std::move(stroke);
  return level;
}

// Locks `count` dot pairs whose copies the stroke draws in one direction.
void LockPairs(LevelData& level, int count, Dice& dice) {
  // Maps each dot pair to the set of dots its copies are drawn from. A pair drawn once a to b and
  // once b to a has two starts and cannot be locked, because the lock would forbid part of the
  // known stroke.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> directions;
  for (const auto& e : level.edges) directions[Ordered(e.start, e.end)].insert(e.start);
  std::vector<std::pair<std::string, std::string>> lockable;
  for (const auto& [pair, starts] : directions)
    if (starts.size() == 1) lockable.push_back(pair);
  // Ends early when the lockable pairs run out, so fewer than `count` pairs may be locked,
  // possibly none.
  for (int i = 0; i < count && !lockable.empty(); ++i) {
    const size_t pick = static_cast<size_t>(dice.Below(static_cast<int>(lockable.size())));
    // All copies of the chosen pair are locked together, since the direction rule belongs to the
    // pair.
    for (auto& e : level.edges)
      if (Ordered(e.start, e.end) == lockable[pick]) e.isLock = true;
    lockable.erase(lockable.begin() + static_cast<long>(pick));
  }
}

// The figure's own lattice step: the largest unit that every dot coordinate is a multiple of (0 for a
// figure that is all one point).
int LatticeUnit(const LevelData& level) {
  int unit = 0;
  // gcd(0, n) is n, so the first nonzero coordinate sets the unit and later ones can only reduce
  // it: 0, 260 and 390 give 130.
  for (const auto& v : level.vertices) unit = std::gcd(unit, std::gcd(v.x, v.y));
  return unit;
}

// Widens the figure's lattice until it reads well: every two dots at least kMinDotDistance apart and every
// one-way or repeated edge at least kMinMarkedEdgeLength long, so its arrow or badge sits clear of both
// dots. The shape stays the same; the step grows to a multiple of 5 level units. Bigger figures only
// span more level units: the camera frames them.
void SpreadForReading(LevelData& level) {
  const int unit = LatticeUnit(level);
  if (unit == 0) return;
  // Distance counted in lattice steps, which does not depend on the scale: an offset of 3 by 4
  // units is 5 steps.
  const auto steps = [unit](const LevelVertices& a, const LevelVertices& b) {
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)) / unit;
  };
  double step = unit;
  const auto& dots = level.vertices;
  // Looks at every pair of dots, joined or not. Dots one step apart need the full minimum distance
  // as their step, dots two steps apart only half of it; the largest need wins.
  for (size_t i = 0; i < dots.size(); ++i)
    for (size_t j = i + 1; j < dots.size(); ++j) step = std::max(step, kMinDotDistance / steps(dots[i], dots[j]));
  // Reads the lock and repeat marks, so locking has to be finished before this function is called.
  for (const auto& e : level.edges)
    if (e.isLock || e.repeat > 1)
      step = std::max(step, kMinMarkedEdgeLength / steps(*level.FindVertex(e.start), *level.FindVertex(e.end)));
  constexpr int kRound = 5;
  // Rounds up to the next multiple of 5: 131.2 becomes 135. The small subtraction keeps an exact
  // 130 at 130 when the division comes out a hair above 26.
  const int spread = static_cast<int>(std::ceil(step / kRound - 1e-9)) * kRound;
  // The figure is only ever widened, never shrunk.
  if (spread <= unit) return;
  // The unit divides each coordinate exactly, so dividing before multiplying loses nothing: 260
  // with unit 130 and spread 150 becomes 300.
  for (auto& v : level.vertices) v.x = v.x / unit * spread, v.y = v.y / unit * spread;
  level.graph.width = level.graph.width / unit * spread;
  level.graph.height = level.graph.height / unit * spread;
}

// The lattice figure with its copies and one-way directions, the same for every scale.
std::string FigureKey(const LevelData& level) {
  // The floor of 1 avoids a division by zero for a figure that is a single point.
  const int unit = std::max(LatticeUnit(level), 1);
  std::vector<std::string> parts;
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& e : level.edges) {
    // The copies of a pair are listed separately but share one repeat count, so the first of them
    // describes the pair.
    if (!seen.insert(Ordered(e.start, e.end)).second) continue;
    const auto* a = level.FindVertex(e.start);
    const auto* b = level.FindVertex(e.end);
    // Dots are written by lattice position instead of by name, so naming plays no part in the
    // comparison.
    std::string pa = fmt::format("{},{}", a->x / unit, a->y / unit), pb = fmt::format("{},{}", b->x / unit, b->y / unit);
    const bool flipped = pb < pa;
    if (flipped) std::swap(pa, pb);
    // A one-way line from 1,0 to 0,0 is written "0,0-1,0x1<": the ends are put in a fixed order
    // and the sign keeps the direction.
    parts.push_back(fmt::format("{}-{}x{}{}", pa, pb, e.repeat, e.isLock ? (flipped ? "<" : ">") : ""));
  }
  // Sorting removes the stroke's order, so two levels with the same lines but different solutions
  // get the same key.
  std::sort(parts.begin(), parts.end());
  return fmt::format("{}", fmt::join(parts, ";"));
}

// One attempt at a level; any unmet condition gives nullopt and leaves the retry to the caller.
// The order matters: lines are chosen, parity is repaired, the stroke is found, pairs are locked
// along that stroke, and only then is the figure spread and checked. The dice keep advancing
// through failed attempts, so an added or removed roll changes every level generated after it.
std::optional<Generated> TryLevel(const PackPlan& plan, const std::string& family, Dice& dice,
                                  const std::set<std::string>& taken) {
  Figure figure = MakeFigure(family, dice);
  Turn(figure, dice);
  std::map<Segment, int> copies;
  for (const auto& s : figure.core) copies[Ordered(s.first, s.second)] = 1;
  auto groups = MirrorGroups(figure);
  // Shuffles with the generator's own dice; std::shuffle may give different orders on different
  // standard libraries, which would break the fixed output per seed.
  for (size_t i = groups.size(); i > 1; --i) std::swap(groups[i - 1], groups[static_cast<size_t>(dice.Below(static_cast<int>(i)))]);
  const int reserve = plan.repeats ? 2 : 0;  // room for doubled lines
  // For pack_5, with 10 to 18 edges and repeats allowed, this is 8 plus a roll of 0 to 8, so 8 to
  // 16 pairs before any doubling.
  const int target = std::max(1, plan.minEdges - reserve + dice.Below(plan.maxEdges - plan.minEdges + 1));
  for (const auto& group : groups) {
    // Goes on to the next group instead of stopping, because a smaller group may still fit where a
    // mirrored pair does not.
    if (static_cast<int>(copies.size() + group.size()) > plan.maxEdges - reserve) continue;
    // Past the target a group needs an extra lucky roll before the usual one, so a few figures
    // grow beyond it.
    if (static_cast<int>(copies.size()) >= target && !dice.Chance(10)) continue;
    if (!dice.Chance(75)) continue;
    for (const auto& s : group) copies[Ordered(s.first, s.second)] = 1;
  }
  // The optional lines left out may have been the ones holding the parts together.
  if (!Connected(copies, figure.dots.size())) return std::nullopt;

  auto odd = OddDots(copies, figure.dots.size());
  // Two odd dots are fine, as the stroke starts at one and ends at the other. Doubling a line
  // between two odd dots makes both even, so each pass lowers the count by two: 6, 4, 2.
  while (odd.size() > 2) {
    if (!plan.repeats) return std::nullopt;
    std::vector<Segment> between;
    const std::set<int> oddSet(odd.begin(), odd.end());
    // No line goes beyond three copies, and only a line with odd dots at both ends helps; if there
    // is none, the attempt is given up.
    for (const auto& [s, n] : copies)
      if (n < 3 && oddSet.count(s.first) && oddSet.count(s.second)) between.push_back(s);
    if (between.empty()) return std::nullopt;
    copies[between[static_cast<size_t>(dice.Below(static_cast<int>(between.size())))]]++;
    odd = OddDots(copies, figure.dots.size());
  }
  const auto hasRepeat = [&] { return std::any_of(copies.begin(), copies.end(), [](auto& c) { return c.second > 1; }); };
  if (plan.needRepeats && !hasRepeat()) {
    // Parity is already right here, so the only line doubled is one that joins the two odd dots.
    // Both become even and the stroke can then end where it began. A figure without odd dots is
    // turned down, since one more copy would create two.
    if (odd.size() == 2 && copies.count(Ordered(odd[0], odd[1])))
      copies[Ordered(odd[0], odd[1])]++;
    else
      return std::nullopt;
  }
  // The reserve is only an estimate: 16 pairs of which three were doubled list 19 edges, one too
  // many for pack_5. The range is therefore checked again on the real total.
  int listed = 0;
  for (const auto& [s, n] : copies) listed += n;
  if (listed < plan.minEdges || listed > plan.maxEdges) return std::nullopt;

  auto level = BuildLevel(figure, copies);
  if (!level) return std::nullopt;
  if (plan.locks) {
    // With 20 listed edges the share is 3: a pack that needs locks asks for 1 to 3 pairs, another
    // one for 0 to 3.
    const int share = std::max(1, listed / 6);
    LockPairs(*level, plan.needLocks ? 1 + dice.Below(share) : dice.Below(share + 1), dice);
  }
  // Needed although at least one lock was asked for, because LockPairs finds nothing when the
  // stroke draws each pair both ways.
  if (plan.needLocks && std::none_of(level->edges.begin(), level->edges.end(), [](auto& e) { return e.isLock; }))
    return std::nullopt;
  SpreadForReading(*level);
  // Cheaper to refuse a figure here than after a second solve. Spreading does not disturb the
  // comparison, as the key ignores scale.
  if (!CheckLevel(*level).empty() || taken.count(FigureKey(*level))) return std::nullopt;
  // The first solve ran before the locks existed; the difficulty has to be measured on the level
  // as it will be played.
  const auto solved = SolveLevel(*level);
  if (!solved.solvable) return std::nullopt;
  return Generated{std::move(*level), solved.difficulty};
}

LevelData TutorialLevel() {
  LevelData level;
  level.vertices = {{"a", 130, 390}, {"b", 0, 260}, {"c", 260, 260}, {"d", 0, 0}, {"e", 260, 0}};  // a house, y upwards
  // Height comes first in LevelGraph. The centre can stay 0 because the level file does not hold
  // it.
  level.graph = {390, 260, 0, 0};
  // Dots b and c each have three lines, so a stroke must begin at one of them and end at the
  // other; this one runs from b to c.
  const std::vector<std::pair<std::string, std::string>> stroke = {{"b", "a"}, {"a", "c"}, {"c", "b"},
                                                                   {"b", "d"}, {"d", "e"}, {"e", "c"}};
  for (const auto& [from, to] : stroke)
    level.edges.push_back({static_cast<int>(level.edges.size()) + 1, from, to, false, 1, 0, 0});
  return level;
}

// A pack's name by language: the plan's three, and the other shipped languages for the normal and daily packs.
nlohmann::ordered_json PackNameJson(const PackPlan& plan) {
  nlohmann::ordered_json name = {{"English", plan.english}, {"Vietnamese", plan.vietnamese}, {"Japanese", plan.japanese}};
  // The tutorial has no entry in the table and keeps the three names of its plan.
  const auto found = OtherPackNames().find(plan.id);
  if (found == OtherPackNames().end()) return name;
  for (size_t i = 0; i < std::size(kOtherLanguages) && i < found->second.size(); ++i)
    name[kOtherLanguages[i]] = found->second[i];
  return name;
}

// Appends the pack's level files, its pack file and its level list to `out`, with paths relative
// to the packs folder. Files are numbered in the order of `levels`, so the caller must sort them
// first.
void AddPack(const PackPlan& plan, std::vector<LevelData> levels, std::vector<GeneratedFile>& out) {
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  std::vector<std::string> ids;
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string name = std::to_string(i + 1);
    const std::string fileName = name + (plan.scrambled ? ".txt" : ".json");
    // A scrambled file wraps this same JSON. The newline added at the end is trimmed again when
    // the level is read.
    const std::string plain = WriteLevelJson(levels[i]);
    out.push_back({plan.id + "/" + fileName,
                   (plan.scrambled ? MyDecodeData::Scramble(plain, MyDecodeData::KEY_DECODE_GAME()) : plain) + "\n"});
    files.push_back(fileName);
    // Must equal the id that ReadLevelJson builds from the pack id and the file name without its
    // extension: 1.json of pack_1 is "pack_1_1" in both places. LevelDataObject finds a level's
    // position by this id.
    ids.push_back(plan.id + "_" + name);
  }
  nlohmann::ordered_json pack = {
      {"originalId", plan.id},
      {"name", PackNameJson(plan)},
      {"isNeedPassPreviousPack", plan.needPassPrevious},
      {"levelFiles", std::move(files)}};
  out.push_back({plan.id + "/" + kPackFile, pack.dump(2) + "\n"});
  out.push_back({plan.id + "/" + kLevelListFile, fmt::format("{}\n", fmt::join(ids, ","))});
}

}  // namespace

// Builds all files in memory and writes nothing. One Dice and one set of taken figures run through
// all the packs, so changing one plan also changes the packs generated after it.
std::vector<GeneratedFile> GenerateContentPacks(uint64_t seed) {
  Dice dice(seed);
  std::set<std::string> taken;
  std::vector<GeneratedFile> out;
  // Families take turns, so the figures that fit a pack's sizes most easily do not crowd out the rest;
  // a family that keeps failing for a pack drops out of it.
  constexpr int kTriesPerTurn = 80;
  // Failed turns are added up over the whole pack and a success does not reset them, so a family
  // is dropped after 6 x 80 = 480 tries in failed turns.
  constexpr int kFailedTurnsToDrop = 6;
  const auto generatePack = [&](const PackPlan& plan) {
    // A copy, because families are removed from it for this pack only.
    std::vector<std::string> families = plan.families.empty() ? ShapeFamilies() : plan.families;
    std::vector<int> failedTurns(families.size(), 0);
    std::vector<Generated> made;
    size_t turn = 0;
    // If every family drops out first, the pack simply ends up with fewer levels than planned.
    while (static_cast<int>(made.size()) < plan.levels && !families.empty()) {
      const size_t index = turn++ % families.size();
      std::optional<Generated> level;
      for (int attempt = 0; attempt < kTriesPerTurn && !level; ++attempt) level = TryLevel(plan, families[index], dice, taken);
      if (!level) {
        // Both lists lose the same index, which keeps each count beside its family.
        if (++failedTurns[index] == kFailedTurnsToDrop) {
          families.erase(families.begin() + static_cast<long>(index));
          failedTurns.erase(failedTurns.begin() + static_cast<long>(index));
        }
        continue;
      }
      // Registered only once the level is accepted, so a figure from a failed attempt remains
      // available.
      taken.insert(FigureKey(level->level));
      made.push_back(std::move(*level));
    }
    // Equal difficulty is settled by the number of edges, and a remaining tie keeps the order of
    // creation, so the result is fully determined by the seed.
    std::stable_sort(made.begin(), made.end(), [](const Generated& a, const Generated& b) {
      return std::make_pair(a.difficulty, a.level.edges.size()) < std::make_pair(b.difficulty, b.level.edges.size());
    });
    std::vector<LevelData> levels;
    for (auto& g : made) levels.push_back(std::move(g.level));
    AddPack(plan, std::move(levels), out);
  };
  nlohmann::ordered_json groups = {{"normal", nlohmann::ordered_json::array()},
                                   {"daily", nlohmann::ordered_json::array()},
                                   {"tutorial", "tutorial"}};
  for (const auto& plan : NormalPlans()) {
    generatePack(plan);
    // The order of the plans becomes the order of the packs in the group.
    groups["normal"].push_back(plan.id);
  }
  for (const auto& plan : DailyPlans()) {
    generatePack(plan);
    groups["daily"].push_back(plan.id);
  }
  // The single level is made by hand and goes straight to AddPack, which does not read the edge
  // range, so 0 and 0 have no effect.
  PackPlan tutorial{"tutorial", "Tutorial", "Hướng dẫn", "チュートリアル", 1, 0, 0, false, false, false, false, false, false, {}};
  AddPack(tutorial, {TutorialLevel()}, out);
  out.push_back({kPackGroupsFile, groups.dump(2) + "\n"});
  return out;
}

// Creates the folders, clears out level files of an earlier run and then writes the new ones.
// Returns an empty string, or the text of the first error that stops it.
std::string WriteGeneratedFiles(const fs::path& packsDir, const std::vector<GeneratedFile>& files) {
  std::set<fs::path> written, folders;
  for (const auto& file : files) {
    written.insert(packsDir / file.path);
    // groups.json has no parent folder, so the packs folder itself is not in the set and is never
    // cleaned.
    if (const auto parent = fs::path(file.path).parent_path(); !parent.empty()) folders.insert(packsDir / parent);
  }
  std::error_code error;
  for (const auto& folder : folders) {
    fs::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    if (!fs::exists(folder / kPackFile)) continue;  // only a pack folder of ours is cleaned
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      const auto ext = entry.path().extension();
      // If a pack shrinks from 130 to 120 plain levels, 121.json to 130.json are removed here.
      // Files about to be written, files with other extensions and subfolders are left alone.
      if (entry.is_regular_file() && (ext == ".json" || ext == ".txt") && !written.count(entry.path()))
        fs::remove(entry.path(), error);
    }
  }
  // A failed write ends the run; files written before it keep their new content.
  for (const auto& file : files)
    if (auto e = WriteFileAtomic(packsDir / file.path, file.text); !e.empty()) return e;
  return {};
}

}  // namespace onestroke
