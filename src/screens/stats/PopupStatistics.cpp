// The statistics screen's figures and rows.
#include "screens/stats/PopupStatistics.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Turns one reading of the player's figures into the text of the popup's rows. Open lets the base
// popup open first and then runs RefreshView, which stores the figures in _figures and fills the
// summary rows by their keys. Pack lines are kept as children of packRows and reused from one
// refresh to the next, with new ones cloned from the template when there are too few.
std::string FilledText(const char* key, int first, int second) {
  std::string text = TextLocalizeStore::Shared().GetText(key);
  // The first "{0}" and the first "{1}" are replaced; a mark the text lacks is skipped, so a text
  // with one figure ignores `second`. The 3 is the length of a mark.
  for (auto [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}})
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

namespace {

std::string Share(int won, int total) { return fmt::format("{}/{}", won, total); }

}  // namespace

std::string PlayTimeText(int seconds) {
  seconds = std::max(seconds, 0);
  // 3900 seconds give 1 hour and 65 % 60 = 5 minutes; 59 seconds give zero for both and fall
  // through to the seconds text.
  const int hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (hours > 0) return FilledText("statistics.hoursMinutes", hours, minutes);
  if (minutes > 0) return FilledText("statistics.minutes", minutes);
  return FilledText("statistics.seconds", seconds);
}

void PopupStatistics::RequiredBindings(BindingCheck& check) const {
  check(readFigures, "readFigures");
  check(packRowTemplate, "packRowTemplate");
  check(packRows, "packRows");
}

void PopupStatistics::Open() {
  Popup::Open();
  RefreshView();
}

void PopupStatistics::RefreshView() {
  ONESTROKE_CHECK(readFigures);
  ONESTROKE_CHECK(packRowTemplate);
  ONESTROKE_CHECK(packRows);
  _figures = readFigures();
  const StatisticsFigures& f = _figures;
  for (Row& row : rows) {
    if (!row.value) continue;
    if (row.key == "levelsWon") row.value->text = Share(f.levelsWon, f.levelsTotal);
    if (row.key == "dailyWon") row.value->text = std::to_string(f.dailyWon);
    if (row.key == "streak") row.value->text = std::to_string(f.streak);
    if (row.key == "bestStreak") row.value->text = std::to_string(f.bestStreak);
    if (row.key == "hintsUsed") row.value->text = std::to_string(f.hintsUsed);
    if (row.key == "timePlayed") row.value->text = PlayTimeText(f.secondsPlayed);
  }
  packRowTemplate->SetActive(false);
  std::vector<Entity*> packLines;
  for (const auto& child : packRows->Children()) packLines.push_back(child.get());
  while (packLines.size() < f.packs.size()) packLines.push_back(packRowTemplate->Clone(packRows));
  for (size_t i = 0; i < packLines.size(); ++i) {
    Entity& line = *packLines[i];
    line.SetActive(i < f.packs.size());
    if (i >= f.packs.size()) continue;
    const PackFigures& pack = f.packs[i];
    line.name = "pack:" + pack.id;
    if (Entity* name = line.FindChild("Label")) name->GetComponent<ui::Text>()->text = pack.name;
    if (Entity* value = line.FindChild("Value")) value->GetComponent<ui::Text>()->text = Share(pack.won, pack.total);
  }
}

}  // namespace onestroke
