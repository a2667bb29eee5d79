// A level tile.
#include "screens/levels/LevelItemUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/levels/CirclePlayAnimation.h"
#include "screens/levels/LevelThumbnails.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Shows one level of a pack as a tile and raises the open action on a tap. UpdateUI stores pack,
// level and scores, and RefreshUI derives texts, views and the playing marker from them. A passed
// tile also gets a thumbnail fitted to whole screen pixels, which LateUpdate remakes when the dark
// mode or the laid-out size changes. OnDisable drops the picture and OnEnable restores it.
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
  // With no level recorded as playing, the pack's first level takes the marker, unless it is
  // already passed.
  if (playing.empty() && !pack->AllLevelsInfo().empty()) playing = pack->AllLevelsInfo().front().id;
  _playing = !passed && level.id == playing;
  passedViews->SetActive(passed);
  normalViews->SetActive(!passed);
  if (passed) ShowThumbnail();
  pausePlayLevelItem->setRunningAnimation(_playing, ActiveColor(), InactiveColor());
}

// Returns the thumbnail's side in screen pixels after adjusting the rect to a whole number of
// them. 0 means there is no usable size yet: no rect, no canvas, or a side under half a pixel.
int LevelItemUI::FitThumbnailPixels() {
  ui::RectTransform* rect = ui::RectOf(imgLvel->entity());
  const ui::Canvas* canvas = ui::CanvasOf(imgLvel->entity());
  if (!rect || !canvas) return 0;
  const Rect r = rect->rect();
  const float scale = canvas->scaleFactor();
  const float pixels = std::min(r.width, r.height) * scale;
  if (pixels < 0.5f) return 0;
  const float whole = std::round(pixels);
  // A side of 100 at scale 1.254 covers 125.4 pixels, so both sides shrink by 0.4 / 1.254 = 0.32
  // to reach 125. The tolerance stops repeated calls from resizing over rounding noise.
  if (std::abs(whole - pixels) > 1e-3f) rect->sizeDelta = rect->sizeDelta + Vec2{1, 1} * ((whole - pixels) / scale);
  return static_cast<int>(whole);
}

void LevelItemUI::ShowThumbnail() {
  // Before the grid has laid the tile out, the figure is made at the template's size.
  constexpr int kUnlaidPixels = 192;
  const int pixels = FitThumbnailPixels();
  // The size used is remembered even when it is the fallback, so LateUpdate notices once the
  // layout yields a different one.
  _thumbnailPixels = pixels > 0 ? pixels : kUnlaidPixels;
  imgLvel->sprite = thumbnails ? thumbnails->Thumbnail(pack->GetLevelById(level.id), _thumbnailPixels) : Sprite();
}

void LevelItemUI::LateUpdate(float /*dt*/) {
  // RefreshUI already remakes a passed tile's thumbnail, so the size check is needed only when the
  // mode is unchanged.
  if (isDarkMode && isDarkMode->Value() != _darkShown) {
    RefreshUI();
  } else if (pack && passedViews->activeSelf()) {
    const int pixels = FitThumbnailPixels();
    if (pixels > 0 && pixels != _thumbnailPixels) ShowThumbnail();
  }
}

void LevelItemUI::OnClickLevel() {
  if (!pack) return;
  ONESTROKE_CHECK(actionOpenLevel);
  actionOpenLevel->Raise(pack, pack->GetLevelById(level.id));
}

void LevelItemUI::OnEnable() {
  if (auto* button = entity().GetComponent<ui::Button>()) _clicked = button->onClick.Connect([this] { OnClickLevel(); });
  // OnDisable emptied the sprite, so a passed tile coming back needs it again. Before the first
  // UpdateUI there is no pack and nothing to draw.
  if (pack && imgLvel->sprite.Empty() && IsPassed()) ShowThumbnail();
}

void LevelItemUI::OnDisable() {
  _clicked.Reset();
  imgLvel->sprite = Sprite();
  _thumbnailPixels = 0;
}

// Only pointers to the tile's own parts are remapped; the score store and the open action are not
// parts of the tile and are left alone.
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
