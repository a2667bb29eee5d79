// Dot theme follower: a theme change refreshes every dot of the board.
#include "puzzle/board/DotThemeFollower.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "puzzle/board/PathManager.h"

namespace onestroke {

void DotThemeFollower::OnEnable() {
  if (!pathManager || !currentBgThemeDotIndex) {
    Log::Warning("DotThemeFollower has no board or no theme choice", this);
    return;
  }
  PathManager* paths = pathManager;
  _themeChanged = currentBgThemeDotIndex->OnDataChanged().Connect([paths](int) { paths->RefreshThemeAllDots(); });
}

void DotThemeFollower::OnDisable() { _themeChanged.Reset(); }

}  // namespace onestroke
