// Win recording: pack score or the day's record.
#include "puzzle/play/WinRecorder.h"

#include "platform/core/Check.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/session/GameViewInstance.h"

namespace onestroke {

// A win goes to one of two places. In pack mode, or without a session, the level gets a score of 1
// under its pack; in daily-challenge mode the challenge's day is marked passed and no level score
// is written.
void WinRecorder::Record(const std::shared_ptr<LevelData>& level) const {
  if (!level || !CheckBinding(levelScoreStore != nullptr, "WinRecorder.levelScoreStore", nullptr)) return;
  const GameViewInstance* session = gameViewInstance;
  if (!session || session->isUserPlayingPackMode()) {
    // With no session or no current pack, the score goes under the pack id the level itself
    // carries.
    const auto& pack = session ? session->CurrentPack() : nullptr;
    levelScoreStore->SetLevelScore(level->GetId(), pack ? pack->GetId() : level->packIdOfLevel, 1);
    return;
  }
  // The day is marked before today's state is asked for, so the answer can take this win into
  // account.
  levelScoreStore->SetIsDailyChallengePassed(session->dayChallenge(), true);
  if (session->isTodayChallengePassed() && IsAlreadyWinTodayChallenge)
    IsAlreadyWinTodayChallenge->SetValue(true);
}

}  // namespace onestroke
