// Dot theme follower: a theme change refreshes every dot of the board.
#include "puzzle/board/DotThemeFollower.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "puzzle/board/PathManager.h"

namespace onestroke {

void DotThemeFollower::OnEnable() {
  PathManager* paths = pathManager;
  _themeChanged = currentBgThemeDotIndex->OnDataChanged().Connect([paths](int) { paths->RefreshThemeAllDots(); });
}

void DotThemeFollower::OnDisable() { _themeChanged.Reset(); }

}  // namespace onestroke
