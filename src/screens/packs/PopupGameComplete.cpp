// The closing screen of the whole game.
#include "screens/packs/PopupGameComplete.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Shows the game's totals by opening the popup first and then filling the two counts into the
// localised text, so without a label it still opens and only logs a warning.
void PopupGameComplete::Show(int levelsWon, int packs) {
  Open();
  if (!totals) {
    Log::Warning("PopupGameComplete has no totals label", this);
    return;
  }
  totals->text = FillPlaceholders(TextLocalizeStore::Shared().GetText(totalsData),
                                  {std::to_string(levelsWon), std::to_string(packs)});
}

// Closes before raising, so listeners find this popup already hidden.
void PopupGameComplete::dailyChallengeTapClick() {
  Close();
  dailyChallengeTapEvent.Raise();
}

void PopupGameComplete::OnCloned(const CloneMap& map) {
  Popup::OnCloned(map);
  // The base remaps only its own views, so this label has to be remapped here.
  totals = map.Remap(totals);
}

}  // namespace onestroke
