// The play field: puts a level on the board, turns the player's finger into strokes over the level's
// edges under the one-stroke and one-way rules, keeps the stroke history for undo, detects the win and
// runs the win sequence, performs hints and can play levels by itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Touch.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/board/BoardGraphics.h"
#include "puzzle/level/PackGroupStore.h"

namespace onestroke {

class PathManager;
class Way;
class GameViewCamera;
class GameViewInstance;
class HintHandView;
class ToastEvent;
struct LevelVertices;
class LevelData;
class LevelDataObject;
class LevelColorStore;

class GameView : public ComponentOf<GameView> {
 public:
  static constexpr float kTouchReach = 0.31f;       // board units around a dot that touch it
  static constexpr float kWinHideDelay = 0.4f;      // seconds from the last way to the fade-out
  static constexpr float kWinAnnounceDelay = 0.25f; // fade-out to the win event
  static constexpr float kWinNextDelay = 0.25f;     // win event to the next level
  static constexpr float kAutoPlayStepDelay = 0.75f;
  static constexpr int kAutoPlayLevels = 5;

  PackGroupStore packGroupNormal;
  PackGroupStore packGroupDaily;
  PathManager* pathManager = nullptr;
  GameViewCamera* cam = nullptr;
  GameViewInstance* gameViewInstance = nullptr;
  BoardLine lineDrawPath;  // the live line from the selected dot to the finger
  LevelColorStore* levelColorStore = nullptr;
  ToastEvent* _toastEvent = nullptr;
  ILevelScores* levelScoreStore = nullptr;
  IValueRef<bool>* IsAlreadyWinCurrentLevel = nullptr;
  IValueRef<bool>* IsAlreadyWinTodayChallenge = nullptr;
  HintHandView* hintHandView = nullptr;

  Event<const std::shared_ptr<LevelData>&> onGeneratedLevel;
  Event<> onTouchDotEvent;
  Event<> onWayConnectedEvent;
  Event<> onWinLevelEvent;
  Event<> onDoneLevelDailyChallengeModeEvent;
  Event<> showDirectionGuideEvent;
  // A move the rules refuse: a touch on, or a slide onto, a dot that no undrawn way joins to the selected
  // dot (a one-way edge against its arrow included). The play screen answers with a small signal.
  Event<const LevelVertices&> onRefusedMoveEvent;

  const LevelVertices* verticesSelected = nullptr;
  std::vector<std::string> startEndVertsDrew;  // per drawn way its two dot ids, in drawing order
  bool isPlayGameAUtoNow = false;

  const PackGroupStore& listPacks() const { return packGroupNormal; }
  const PackGroupStore& listPacksDailyChallenge() const { return packGroupDaily; }

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  // Leaves the session, so that nothing reaches a play field that is gone.
  void OnDisable() override;

  void OpenLevel(const std::shared_ptr<LevelDataObject>& pack, const std::shared_ptr<LevelData>& levelData);
  void OpenLevel(const std::shared_ptr<LevelData>& levelData);
  void OnFingerDown(const Touch& finger);
  void OnFingerUpdate(const Touch& finger);
  void OnFingerUp(const Touch& finger);
  void DrawWayTo2TouchVertices(Way& way, const LevelVertices& nextVert);
  bool isCanUndoStepDrew() const { return startEndVertsDrew.size() > 1; }
  void Undo();
  void clearAllStepDrewWays();
  void Hint();
  void DrawEdgesByHint(int startEdgeIndex, int endEdeIndex);
  std::vector<Vec2> GetListVerticesCorrectHint(int startEdgeIndex, int endEdeIndex) const;
  void HandleWinCurrentLevel();
  bool IsDrawWrongDirectionByIdVerts(const std::string& verStart, const std::string& verEnd) const;
  bool IsDrawWrongDirectionEdge(const LevelVertices* verStart, const LevelVertices* verEnd) const;
  const LevelVertices* VerticesUserTouch(Vec2 touchPosition) const;
  static bool TouchInVerticles(const LevelVertices& vertices, Vec2 touchPosition);
  void SetDisplayLineDrawPath(bool isDisplay);
  void SetLineDrawPathColor(Color color);
  void UpdateThemeLevelGameByChangeMode();
  void RunTouchAnimDotsOpenLevel();
  std::vector<std::string> listVertices() const;
  void PlayGameAuto();
  void ShowToast(const std::string& message);
  void HideHandHintView();
  void CloseLevel() {}

  const std::shared_ptr<LevelDataObject>& CurrentPack() const;
  const std::shared_ptr<LevelData>& CurrentLevelData() const;
  bool isUserPlayingPackMode() const;
  bool AnyWayDrawn() const;
  bool GeneratedLevel() const { return _levelOnBoard != nullptr; }
  // The level on the board (the one last opened here).
  const std::shared_ptr<LevelData>& LevelOnBoard() const { return _levelOnBoard; }
  bool IsWon() const;

  // A finger's screen position as a point of the play field's own coordinates.
  Vec2 TouchToBoardPoint(const Touch& finger) const;

 private:
  bool StrokeUnderWay() const;
  const LevelVertices* FindVertex(const std::string& id) const;
  void SetLinePoints(Vec2 from, Vec2 to);
  Routine IeWinSequence();
  Routine IePlayGameAuto();

  std::shared_ptr<LevelData> _levelOnBoard;
  const LevelVertices* _refusedUnderFinger = nullptr;  // a slide signals a refused dot once per visit
};

}  // namespace onestroke
