// The pack-complete message.
#include "screens/packs/PopupPassAllLevelPack.h"

#include "platform/ui/Text.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Writes the message in two steps: the base Open runs OnOpen, which puts the localised text with
// its "{0}" in the label, and then Open fills in the pack's name.
void PopupPassAllLevelPack::OnOpen() {
  if (txtDes) txtDes->text = TextLocalizeStore::Shared().GetText(txtDesData);
}

void PopupPassAllLevelPack::Open() {
  Popup::Open();
  if (!txtDes || !gameViewInstance) {
    Log::Warning("PopupPassAllLevelPack is missing its label or the game session", this);
    return;
  }
  const PackPtr& pack = gameViewInstance->CurrentPack();
  // Reads the label back, so it depends on OnOpen having set the text; without a current pack the
  // name is empty.
  txtDes->text = FillPlaceholders(txtDes->text, {pack ? pack->GetPackName() : std::string()});
}

}  // namespace onestroke
