// The statistics screen: levels won in all and per pack, daily challenges won, the current and best
// daily streak, hints used and time played, read afresh each time it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}  // namespace ui

struct PackFigures {
  std::string id, name;
  int won = 0, total = 0;
};

struct StatisticsFigures {
  int levelsWon = 0, levelsTotal = 0;  // the normal packs' levels
  int dailyWon = 0;
  int streak = 0, bestStreak = 0;  // days
  int hintsUsed = 0;
  int secondsPlayed = 0;
  std::vector<PackFigures> packs;
};

// The shipped text `key` with its "{0}" and "{1}" filled in.
std::string FilledText(const char* key, int first, int second = 0);
// "1 h 5 min", "12 min", "40 s" in the player's language.
std::string PlayTimeText(int seconds);

class PopupStatistics : public ComponentOf<PopupStatistics, Popup> {
 public:
  std::function<StatisticsFigures()> readFigures;  // set by the scene
  struct Row {
    std::string key;  // "levelsWon", ...; "pack:<id>" for a pack's row
    ui::Text* value = nullptr;
  };
  std::vector<Row> rows;       // the summary rows, built with the view
  Entity* packRowTemplate = nullptr;  // hidden; one copy per pack under packRows
  Entity* packRows = nullptr;

  void Open() override;
  void RefreshView();
  const StatisticsFigures& Figures() const { return _figures; }
  void RequiredBindings(BindingCheck& check) const override;

 private:
  StatisticsFigures _figures;
};

}  // namespace onestroke
