// The month's cup: an image filled with the share of the month's days won, and stars once the month is
// (nearly) all won: animated stars placed one by one on markers around the cup, and stars twinkling at
// random spots over a panel.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "widgets/pool/ObjPooler.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class StarsDotsCupEffect;

// A share of the month at or above this fills the cup with stars (31 days with 30 won is 0.968: none).
inline constexpr float kCupFullShare = 0.99f;

// Where the cup's drawing sits in its picture (icon_cup), as shares of the picture's height from its
// bottom: the foot's lowest row, the top of the foot and the rim's highest row.
inline constexpr float kCupInkBottom = 0.12f;
inline constexpr float kCupFootTop = 0.22f;
inline constexpr float kCupInkTop = 0.86f;

// The cup picture's fill for a share of the month won: none at 0, the whole foot for the first day won
// (so one day of thirty-one still shows), then the rest of the drawing in proportion, full at 1.
float CupFillLevel(float share);

// The count shown with a month's cup: the days won of the month's days ("7/31"), from the share won.
std::string DaysWonText(float share, const DateTime& month);

// A uniform random number in [0, 1), from a generator seeded once per run.
float RandomUnit();

// One animated star: it pops in at its size, then pulses gently. Pooled.
class StarAnimGif : public ComponentOf<StarAnimGif, ObjPooler> {
 public:
  ui::RectTransform* rectTF = nullptr;
  ui::Image* img = nullptr;  // the star's picture, scaled by the animation
  Vec2 defaultSize;          // set by the first Setup; later sizes are ignored

  // Places the star at `position` (in its parent's units) at its default size times a random 0.6..1.2.
  void Setup(Vec2 position, Vec2 size);
  void Update(float dt) override;
  void OnCloned(const CloneMap& map) override;

 private:
  float _age = 0;  // seconds since Setup
};

// The cup image and its stars.
class ActiveCupView : public ComponentOf<ActiveCupView> {
 public:
  static constexpr float kSecondsBetweenStars = 0.75f;

  ui::RectTransform* rectTF = nullptr;        // the stars' parent
  StarAnimGif* starTemplate = nullptr;        // hidden
  std::vector<ui::RectTransform*> starGifPosGen;  // markers under rectTF where stars appear, in order
  ui::Image* imgCup = nullptr;                // drawn filled from 0 to 1
  int sizeStar = 40;                          // canvas units
  bool setActiveOnStart = true;               // a decorative cup: full, with stars, from its start
  StarsDotsCupEffect* starsDots = nullptr;    // optional: shown while the cup is active

  void SetFillAmount(float fill);  // the picture's share shown, from its bottom
  void SetActiveCup(bool isActive);
  bool IsActiveCup() const { return _isActive; }
  std::vector<StarAnimGif*> Stars() const;

  void OnEnable() override;
  void Start() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Routine IeShowStars();
  mutable Pooler _pooler;
  RoutineHandle _starRoutine{};
  bool _isActive = false;
};

// The cup a calendar or a month button shows.
class CupViews : public ComponentOf<CupViews> {
 public:
  ActiveCupView* activeCupView = nullptr;
  float percentDone = 0;  // 0..1

  void setActiveCup(float percent);
  void RefreshView();  // the picture filled to CupFillLevel(percentDone); stars at kCupFullShare
  void Start() override { RefreshView(); }
  void OnCloned(const CloneMap& map) override;
};

// One twinkling star: its own clip fades and scales it in and out; while it is invisible it moves to a
// new random spot in the central 80% of its panel.
class StarEffect : public ComponentOf<StarEffect> {
 public:
  static constexpr float kHiddenSeconds = 0.45f;  // the clip's invisible part
  static constexpr float kShownSeconds = 1.1f;    // then it grows and fades in and out again
  static constexpr float kMinSecondsBeforeMove = 0.3f;

  ui::RectTransform* rectTF = nullptr;
  ui::Image* img = nullptr;
  float widthParent = 50, heightParent = 50;
  float timeSetRandomPos = 0;  // seconds since the last move

  void Setup(float panelWidth, float panelHeight, float sizeChild);
  void Update(float dt) override;
  void OnEnable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void MoveToRandomSpot();
  void ApplyClip();
  float _clipTime = 0;  // seconds into the clip's cycle
};

// Stars twinkling over a panel.
class StarsDotsCupEffect : public ComponentOf<StarsDotsCupEffect> {
 public:
  static constexpr float kSecondsBetweenStars = 0.2f;

  ui::RectTransform* panel = nullptr;
  std::vector<StarEffect*> stars;
  int starGenCount = 2;
  float sizeChild = 32;

  void Setup();
  void Start() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Routine IePlaceStars();
};

}  // namespace onestroke
