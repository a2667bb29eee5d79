// The main scene's play field: its objects and the wiring between them.
#include "app/MainSceneBuilder.h"

#include "puzzle/board/DotThemeFollower.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/FingerTrigger.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/play/HintHandView.h"
#include "puzzle/session/GameStatusUpdater.h"
#include "puzzle/session/GameViewInstance.h"
#include "puzzle/session/OpenLastLevelController.h"

namespace onestroke {

void BindSession(GameViewInstance& session, const PlayValues& values, ILevelScores& scores) {
  session.levelScoreStore = &scores;
  session.dailyChallengeDate = values.dailyChallengeDate;
  session._isUserPlayingDailyChallengeMode = values.isUserPlayingDailyChallengeMode;
  session.lastPackIdPlaying = values.lastPackIdPlaying;
  session.currentMonth = values.currentMonth;
  session.currentDay = values.currentDay;
}

namespace {

// The board and its way template: the way's two dot views follow the chosen dot theme.
PathManager* BuildBoard(Entity& playField, const PlayBindings& b) {
  Entity* board = playField.CreateChild("Board");
  Entity* wayTemplate = board->CreateChild("WayTemplate");
  Way* way = wayTemplate->AddComponent<Way>();
  way->startDot._themeDotStore = b.themes;
  way->endDot._themeDotStore = b.themes;
  PathManager* paths = board->AddComponent<PathManager>();
  paths->way = way;
  wayTemplate->SetActive(false);
  auto* follower = board->AddComponent<DotThemeFollower>();
  follower->pathManager = paths;
  follower->currentBgThemeDotIndex = b.values.currentBgThemeDotIndex;
  return paths;
}

void BindPlayField(MainScene& s, const PlayBindings& b) {
  GameView& gv = *s.gameView;
  gv.packGroupNormal = b.normalPacks;
  gv.packGroupDaily = b.dailyPacks;
  gv.pathManager = s.pathManager;
  gv.cam = s.camera;
  gv.gameViewInstance = b.session;
  gv.levelColorStore = b.colors;
  gv._toastEvent = b.toasts;
  gv.levelScoreStore = b.scores;
  gv.IsAlreadyWinCurrentLevel = b.values.IsAlreadyWinCurrentLevel;
  gv.IsAlreadyWinTodayChallenge = b.values.IsAlreadyWinTodayChallenge;
  gv.hintHandView = s.hintHand;

  GameStatusUpdater& st = *s.status;
  st.gameViewInstance = b.session;
  st.canPreviousLevel = b.values.canPreviousLevel;
  st.canNextLevel = b.values.canNextLevel;
  st.currentLevelPlaying = b.values.currentLevelPlaying;
  st.lastPackIdPlaying = b.values.lastPackIdPlaying;
  st.IsOpenedGuidleDrawFollowDirection = b.values.IsOpenedGuidleDrawFollowDirection;
  st.IsOpenedGuidleDrawRepeat = b.values.IsOpenedGuidleDrawRepeat;

  s.hintCaller->hintCount = b.values.hintCount;
  s.hintCaller->gameView = s.gameView;
  s.openLastLevel->gameViewInstance = b.session;
  s.openLastLevel->IsAlreadyWinTodayChallenge = b.values.IsAlreadyWinTodayChallenge;
}

// Scene wiring: which event drives which operation.
void Wire(MainScene& s, const PlayBindings& b) {
  GameView* gv = s.gameView;
  GameViewInstance* session = b.session;
  GameStatusUpdater* status = s.status;
  IValueRef<int>* winCount = b.values.winCount;

  s.fingers->onFingerDown.Subscribe([gv](const Touch& t) { gv->OnFingerDown(t); });
  s.fingers->onFingerUpDate.Subscribe([gv](const Touch& t) { gv->OnFingerUpdate(t); });
  s.fingers->onFingerUp.Subscribe([gv](const Touch& t) { gv->OnFingerUp(t); });
  gv->onGeneratedLevel.Subscribe([status](const LevelPtr& level) { status->TriggerSetup(level); });
  gv->onWinLevelEvent.Subscribe([winCount] {
    if (winCount) winCount->SetValue(winCount->Value() + 1);
  });
  s.hintCaller->actionCallHint.Subscribe([session] { session->Hint(); });
  s.openLastLevel->lastLevelPlayingEvent.Subscribe(
      [session](const PackPtr& pack, const LevelPtr& level) { session->OpenLevel(pack, level); });
}

}  // namespace

MainScene BuildMainScene(Entity& parent, const PlayBindings& b, bool openLastLevel) {
  MainScene s;
  s.root = parent.CreateChild("Main");
  s.root->SetActive(false);  // components wake once everything is bound
  s.camera = s.root->CreateChild("BoardCamera")->AddComponent<GameViewCamera>();
  Entity* playField = s.root->CreateChild("PlayField");
  s.pathManager = BuildBoard(*playField, b);
  s.hintHand = playField->CreateChild("HintHand")->AddComponent<HintHandView>();
  s.gameView = playField->AddComponent<GameView>();
  s.fingers = s.root->CreateChild("Touch")->AddComponent<FingerTrigger>();
  s.hintCaller = s.root->CreateChild("HintButton")->AddComponent<HintCaller>();
  s.status = s.root->CreateChild("Status")->AddComponent<GameStatusUpdater>();
  Entity* reopen = s.root->CreateChild("OpenLastLevel");
  s.openLastLevel = reopen->AddComponent<OpenLastLevelController>();
  reopen->SetActive(openLastLevel);
  BindPlayField(s, b);
  Wire(s, b);
  s.root->SetActive(true);
  return s;
}

}  // namespace onestroke
