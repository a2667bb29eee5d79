// The dot themes (sets of dot pictures) and the player's chosen theme.
#include "puzzle/colors/ThemeDotStore.h"

namespace onestroke {

// Picks dot pictures from the theme whose id matches the saved choice. ThemeDotStore resolves the
// theme on each call, so a changed choice takes effect at the next lookup, and the saved value it
// refers to must outlive it.
ThemeDotDataObject::ThemeDotDataObject(int id_, std::string name, bool tinted, std::vector<Picture> dots,
                                       std::optional<Picture> thumbnail, RandomIndex random)
    : id(id_), _name(std::move(name)), _tinted(tinted), _sprDots(std::move(dots)), _sprThumbnail(std::move(thumbnail)),
      _random(std::move(random)) {}

Picture ThemeDotDataObject::imgDot(int index) const {
  if (_sprDots.empty()) return {};
  // Handled before the cast below, where a negative index would become a huge unsigned one.
  if (index <= 0) return _sprDots[0];
  // With 5 pictures, index 7 gives picture 2 and index 5 wraps to picture 0.
  return _sprDots[static_cast<size_t>(index) % _sprDots.size()];
}

Picture ThemeDotDataObject::Thumbnail() const {
  if (_sprThumbnail && !_sprThumbnail->Empty()) return *_sprThumbnail;
  if (_sprDots.empty()) return {};
  return _sprDots[static_cast<size_t>(_random(static_cast<int>(_sprDots.size())))];
}

ThemeDotStore::ThemeDotStore(IValueRef<int>& currentBgThemeDotIndex_, std::vector<ThemeDotDataObject> bgThemeDots_)
    : currentBgThemeDotIndex(currentBgThemeDotIndex_), bgThemeDots(std::move(bgThemeDots_)) {}

const ThemeDotDataObject* ThemeDotStore::themeDot() const {
  if (bgThemeDots.empty()) return nullptr;
  const int chosen = currentBgThemeDotIndex.Value();
  for (const auto& theme : bgThemeDots)
    if (theme.id == chosen) return &theme;
  // The saved id is left as it is.
  return &bgThemeDots.front();
}

Picture ThemeDotStore::BgThemeDot(int index) const {
  const ThemeDotDataObject* theme = themeDot();
  return theme ? theme->imgDot(index) : Picture{};
}

}  // namespace onestroke
