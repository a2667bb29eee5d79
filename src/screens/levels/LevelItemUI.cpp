// A level tile.
#include "screens/levels/LevelItemUI.h"

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/levels/CirclePlayAnimation.h"
#include "screens/levels/LevelThumbnails.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

Color LevelItemUI::ActiveColor() const { return isDarkMode && isDarkMode->Value() ? activeColorDark : activeColor; }
Color LevelItemUI::InactiveColor() const {
  return isDarkMode && isDarkMode->Value() ? inActiveColorDark : inActiveColor;
}

void LevelItemUI::RequiredBindings(BindingCheck& check) const {
  check(imgLvel, "imgLvel");
  check(tvLevel, "tvLevel");
  check(tvNumberPassed, "tvNumberPassed");
  check(passedViews, "passedViews");
  check(normalViews, "normalViews");
  check(pausePlayLevelItem, "pausePlayLevelItem");
}

void LevelItemUI::UpdateUI(PackPtr tilePack, LevelInfo tileLevel, ILevelScores* scores) {
  pack = std::move(tilePack);
  level = std::move(tileLevel);
  levelScoreStore = scores;
  RefreshUI();
  Active();
}

bool LevelItemUI::IsPassed() const {
  return ONESTROKE_BOUND(levelScoreStore) && levelScoreStore->GetLevelScore(level.id) > 0;
}

bool LevelItemUI::IsPlayingMarked() const { return _playing; }

void LevelItemUI::RefreshUI() {
  if (!pack || !HasRequiredBindings()) return;
  _darkShown = isDarkMode && isDarkMode->Value();
  const int number = pack->indexLevel(level.id) + 1;
  const std::string prefix = TextLocalizeStore::Shared().GetText(txtLevelPrefix);
  tvLevel->text = fmt::format("{0} {1}", prefix, number);
  // Every tile of the pack is sized for its widest number, so 9 and 10 read alike.
  tvLevel->fitSample = fmt::format("{0} {1}", prefix, std::string(std::to_string(pack->CountLevels()).size(), '8'));
  tvNumberPassed->text = std::to_string(number);
  const bool passed = IsPassed();
  std::string playing =
      ONESTROKE_BOUND(levelScoreStore) ? levelScoreStore->LevelIsPlaying(pack->GetId()) : std::string();
  if (playing.empty() && !pack->AllLevelsInfo().empty()) playing = pack->AllLevelsInfo().front().id;
  _playing = !passed && level.id == playing;
  passedViews->SetActive(passed);
  normalViews->SetActive(!passed);
  if (passed) {
    const LevelPtr data = pack->GetLevelById(level.id);
    imgLvel->sprite = thumbnails ? thumbnails->Thumbnail(data) : Sprite();
  }
  pausePlayLevelItem->setRunningAnimation(_playing, ActiveColor(), InactiveColor());
}

void LevelItemUI::LateUpdate(float /*dt*/) {
  if (isDarkMode && isDarkMode->Value() != _darkShown) RefreshUI();
}

void LevelItemUI::OnClickLevel() {
  if (!pack) return;
  ONESTROKE_CHECK(actionOpenLevel);
  actionOpenLevel->Raise(pack, pack->GetLevelById(level.id));
}

void LevelItemUI::OnEnable() {
  if (auto* button = entity().GetComponent<ui::Button>()) _clicked = button->onClick.Connect([this] { OnClickLevel(); });
}

void LevelItemUI::OnDisable() { _clicked.Reset(); }

void LevelItemUI::OnCloned(const CloneMap& map) {
  _rectTF = map.Remap(_rectTF);
  imgLvel = map.Remap(imgLvel);
  tvLevel = map.Remap(tvLevel);
  tvNumberPassed = map.Remap(tvNumberPassed);
  passedViews = map.Remap(passedViews);
  normalViews = map.Remap(normalViews);
  pausePlayLevelItem = map.Remap(pausePlayLevelItem);
}

}  // namespace onestroke
