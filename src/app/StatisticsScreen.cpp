// Statistics: the screen's figures, and the counters the play screen feeds.
#include "app/StatisticsScreen.h"

#include <cmath>

#include "app/GameRun.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "screens/stats/StatisticsScreens.h"

namespace onestroke {

namespace {

// Adds the foreground's seconds to the time played, whole seconds at a time; a paused game (in the
// background, minimised) does not count.
class PlayTimeCounter final : public ComponentOf<PlayTimeCounter> {
 public:
  PlayStatistics* statistics = nullptr;

  // Counts in whole seconds and carries the rest: with 0.4 s owed, a step of 0.7 s makes 1.1, so 1
  // second is added and 0.1 stays owed. The first update only notes the time, because _last is
  // still -1.
  void Update(float /*dt*/) override {
    const double now = engine()->time().time;
    if (!engine()->isPaused() && _last >= 0) _owed += now - _last;
    // Moves on while paused too; otherwise the first update after a pause would add the whole
    // pause to the time played.
    _last = now;
    if (_owed < 1) return;
    const double whole = std::floor(_owed);
    statistics->AddSecondsPlayed(static_cast<int>(whole));
    _owed -= whole;
  }
  void RequiredBindings(BindingCheck& check) const override { check(statistics, "statistics"); }

 private:
  double _last = -1;  // game time at the last update
  double _owed = 0;   // seconds not yet counted
};

}  // namespace

StatisticsFigures ReadStatistics(GameRun& run) {
  StatisticsFigures f;
  LevelScoreStore& scores = run.stores.values.scores;
  for (const PackPtr& pack : run.packs.normal.Packs()) {
    const int total = pack->CountLevels();
    // Capped at the pack's size, so a saved count of 32 for a pack of 30 levels reads 30 of 30,
    // and the sum of levels won cannot pass the total.
    const int won = std::min(scores.GetLevelCountPassedOfPack(pack->GetId()), total);
    f.packs.push_back({pack->GetId(), pack->GetPackName(), won, total});
    f.levelsWon += won;
    f.levelsTotal += total;
  }
  // One clock reading serves both the daily count and the streak, so the two agree on the day even
  // when midnight falls between them.
  const DateTime today = Runtime::Now();
  f.dailyWon = DailyChallengesWon(scores, today);
  const DailyStreak streak = run.stores.statistics.Streak(today);
  f.streak = streak.current;
  f.bestStreak = streak.best;
  f.hintsUsed = run.stores.values.hintsUsed.Value();
  f.secondsPlayed = run.stores.values.secondsPlayed.Value();
  return f;
}

void AddStatistics(PopupContext& c) {
  PopupStatistics* popup = BuildStatistics(c.layer, c.kit);
  GameRun* run = &c.run;
  // The figures are read when this is called, not when the popup is built. It keeps a pointer to
  // the run, which must therefore outlive the popup.
  popup->readFigures = [run] { return ReadStatistics(*run); };
}

void OpenStatistics(PopupManager& popups) { popups.OpenPopup<PopupStatistics>(); }

void AddStatisticsButton(PopupListPacks& packs, PopupContext& c) {
  auto* painter = packs.entity().GetComponent<UiColorPainter>();
  if (!packs.panel || !painter) {
    Log::Warning("The pack list has no card to put the statistics button on", &packs);
    return;
  }
  PopupManager* manager = &c.manager;
  AddTitleButton(*packs.panel, "StatisticsButton", "icon_stats", true, c.kit, *painter)->onClick.Subscribe([manager] {
    OpenStatistics(*manager);
  });
}

void BindStatistics(Entity& root, GameRun& run, const MainScene& main) {
  PlayStatistics* statistics = &run.stores.statistics;
  main.hintCaller->actionCallHint.Subscribe([statistics] { statistics->AddHintUsed(); });
  // Raised while the session is still in daily-challenge mode, on the challenge's day.
  GameViewInstance* session = &run.session;
  ToastEvent* toasts = &run.toasts;
  // Wins outside daily-challenge mode leave first and never reach the streak. The toast's number
  // is read after the win is recorded, so it shows the updated best; when RecordDailyWin returns
  // false there is no toast.
  main.gameView->onWinLevelEvent.Subscribe([statistics, session, toasts] {
    if (!session->isUserPlayingDailyChallengeMode()) return;
    if (!statistics->RecordDailyWin(session->dayChallenge(), Runtime::Now())) return;
    toasts->InvokeEventShowToast(FilledText("statistics.newBest", statistics->bestDailyStreak->Value()));
  });
  root.CreateChild("PlayTime")->AddComponent<PlayTimeCounter>()->statistics = statistics;
}

}  // namespace onestroke
