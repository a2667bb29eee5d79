// The main scene's play field: its objects and the wiring between them.
#include "app/MainSceneBuilder.h"

#include "puzzle/board/DotThemeFollower.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/FingerTrigger.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/play/HintHandView.h"
#include "puzzle/play/WinRecorder.h"
#include "puzzle/session/GameStatusUpdater.h"
#include "puzzle/session/GameViewInstance.h"
#include "puzzle/session/OpenLastLevelController.h"

namespace onestroke {

// Assembles a play field in three passes: create the components under a switched-off root, point
// their fields at the session and the saved values, then subscribe their events to one another.
// Only after that is the root switched on. Game view, status updater and session share state by
// holding addresses into the same PersistedValues, so the stores and the session must outlive the
// scene. BindSession is separate because the session is not part of the scene: BuildMainScene does
// not call it, and the caller has to.
void BindSession(GameViewInstance& session, PersistedValues& values) {
  session.levelScoreStore = &values.scores;
  session.dailyChallengeDate = &values.dailyChallengeDate;
  session._isUserPlayingDailyChallengeMode = &values.isUserPlayingDailyChallengeMode;
  session.lastPackIdPlaying = &values.lastPackIdPlaying;
  session.currentMonth = &values.currentMonth;
  session.currentDay = &values.currentDay;
}

PathManager* BuildBoard(Entity& playField, PlayStores& stores) {
  Entity* board = playField.CreateChild("Board");
  Entity* wayTemplate = board->CreateChild("WayTemplate");
  Way* way = wayTemplate->AddComponent<Way>();
  way->startDot._themeDotStore = &stores.themes;
  way->endDot._themeDotStore = &stores.themes;
  PathManager* paths = board->AddComponent<PathManager>();
  paths->way = way;
  // Only the template is switched off. Its parent stays on, so the PathManager and the theme
  // follower added to the board run with the scene.
  wayTemplate->SetActive(false);
  auto* follower = board->AddComponent<DotThemeFollower>();
  follower->pathManager = paths;
  // Bound to the saved index by address, so a later change of theme is seen without binding again.
  follower->currentBgThemeDotIndex = &stores.values.currentBgThemeDotIndex;
  return paths;
}

namespace {

// Dereferences the components in `s` unchecked, so they must all have been created first. The
// values are shared, not copied: canPreviousLevel here is the one the main screen reads to enable
// its previous button.
void BindPlayField(MainScene& s, const PlayBindings& b) {
  PersistedValues& v = b.stores->values;
  GameView& gv = *s.gameView;
  gv.packGroupNormal = b.normalPacks;
  gv.packGroupDaily = b.dailyPacks;
  gv.pathManager = s.pathManager;
  gv.cam = s.camera;
  gv.gameViewInstance = b.session;
  gv.levelColorStore = &b.stores->colors;
  gv._toastEvent = b.toasts;
  gv.levelScoreStore = &v.scores;
  gv.IsAlreadyWinCurrentLevel = &v.IsAlreadyWinCurrentLevel;
  gv.hintHandView = s.hintHand;

  GameStatusUpdater& st = *s.status;
  st.gameViewInstance = b.session;
  st.canPreviousLevel = &v.canPreviousLevel;
  st.canNextLevel = &v.canNextLevel;
  st.currentLevelPlaying = &v.currentLevelPlaying;
  st.lastPackIdPlaying = &v.lastPackIdPlaying;
  st.directionGuideShown = &v.directionGuideShown;
  st.repeatGuideShown = &v.repeatGuideShown;

  s.hintCaller->hintCount = &v.hintCount;
  s.hintCaller->gameView = s.gameView;
  s.openLastLevel->gameViewInstance = b.session;
  s.openLastLevel->IsAlreadyWinTodayChallenge = &v.IsAlreadyWinTodayChallenge;
}

// Scene wiring: which event drives which operation.
void Wire(MainScene& s, const PlayBindings& b) {
  GameView* gv = s.gameView;
  GameViewInstance* session = b.session;
  GameStatusUpdater* status = s.status;
  IValueRef<int>* winCount = &b.stores->values.winCount;

  // The handlers capture component and session pointers, not `s`, which is a local of
  // BuildMainScene and is returned by value. They hang on events of the scene's own components, so
  // the longer-lived session holds no subscription into the scene.
  s.fingers->onFingerDown.Subscribe([gv](const Touch& t) { gv->OnFingerDown(t); });
  s.fingers->onFingerUpDate.Subscribe([gv](const Touch& t) { gv->OnFingerUpdate(t); });
  s.fingers->onFingerUp.Subscribe([gv](const Touch& t) { gv->OnFingerUp(t); });
  gv->onGeneratedLevel.Subscribe([status](const LevelPtr& level) { status->TriggerSetup(level); });
  // Captured by value below, because this local ends with Wire while the subscription lives on.
  const WinRecorder recorder{&b.stores->values.scores, session, &b.stores->values.IsAlreadyWinTodayChallenge};
  gv->onLevelWonEvent.Subscribe([recorder](const LevelPtr& level) { recorder.Record(level); });
  gv->onWinLevelEvent.Subscribe([winCount] { winCount->SetValue(winCount->Value() + 1); });
  s.hintCaller->actionCallHint.Subscribe([session] { session->Hint(); });
  s.openLastLevel->lastLevelPlayingEvent.Subscribe(
      [session](const PackPtr& pack, const LevelPtr& level) { session->OpenLevel(pack, level); });
}

}  // namespace

// Leaves `popups` null, for the interface to fill in later.
MainScene BuildMainScene(Entity& parent, const PlayBindings& b, bool openLastLevel) {
  MainScene s;
  s.root = parent.CreateChild("Main");
  s.root->SetActive(false);  // components wake once everything is bound
  s.camera = s.root->CreateChild("BoardCamera")->AddComponent<GameViewCamera>();
  Entity* playField = s.root->CreateChild("PlayField");
  s.pathManager = BuildBoard(*playField, *b.stores);
  s.hintHand = playField->CreateChild("HintHand")->AddComponent<HintHandView>();
  s.gameView = playField->AddComponent<GameView>();
  s.fingers = s.root->CreateChild("Touch")->AddComponent<FingerTrigger>();
  s.hintCaller = s.root->CreateChild("HintButton")->AddComponent<HintCaller>();
  s.status = s.root->CreateChild("Status")->AddComponent<GameStatusUpdater>();
  Entity* reopen = s.root->CreateChild("OpenLastLevel");
  s.openLastLevel = reopen->AddComponent<OpenLastLevelController>();
  // Decided before the root wakes, so with false the controller never gets to run and no level is
  // reopened.
  reopen->SetActive(openLastLevel);
  BindPlayField(s, b);
  Wire(s, b);
  // Must stay last: a level reopened at start-up is announced through lastLevelPlayingEvent, which
  // needs its subscriber from Wire and a fully bound game view.
  s.root->SetActive(true);
  return s;
}

}  // namespace onestroke
