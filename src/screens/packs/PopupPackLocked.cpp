// The locked-pack message.
#include "screens/packs/PopupPackLocked.h"

#include "platform/ui/Text.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Writes the locked-pack message from the store at each Open, even when the popup is already
// showing and the base call returns early. The tap's details must be in the store beforehand.
void PopupPackLocked::Open() {
  Popup::Open();
  RefreshView();
}

void PopupPackLocked::RefreshView() {
  if (!textContent || !popuPackLockedStore) {
    Log::Warning("PopupPackLocked is missing its label or its store", this);
    return;
  }
  const PopuPackLockedStore& s = *popuPackLockedStore;
  // The further-back text is used only when the pack to play is not the one just before the tapped
  // pack and such a text is set.
  const std::string& key = s.opensTapped || txtContentFurtherData.empty() ? txtContentData : txtContentFurtherData;
  textContent->text = FillPlaceholders(TextLocalizeStore::Shared().GetText(key),
                                       {s.currPack, s.prevPack, std::to_string(s.winsNeeded)});
}

}  // namespace onestroke
