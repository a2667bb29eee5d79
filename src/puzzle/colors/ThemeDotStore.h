// The dot themes (sets of dot pictures) and the player's chosen theme.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/saved/ValuePorts.h"
#include "widgets/art/Picture.h"
#include "puzzle/colors/RandomIndex.h"

namespace onestroke {

// One theme of the content.
class ThemeDotDataObject {
 public:
  ThemeDotDataObject(int id, std::string name, bool tinted, std::vector<Picture> dots,
                     std::optional<Picture> thumbnail = std::nullopt, RandomIndex random = UnseededRandomIndex());

  // Picture 0 for an index of 0 or less, otherwise the index modulo the number of pictures;
  // none when the theme has no pictures.
  Picture imgDot(int index) const;
  // The picker's picture: the thumbnail when there is one, otherwise a random dot picture.
  Picture Thumbnail() const;
  int ID() const { return id; }
  const std::string& Name() const { return _name; }
  // The pictures are white and take the level's dot colour (the plain theme); others show their own colours.
  bool IsTinted() const { return _tinted; }
  const std::vector<Picture>& Dots() const { return _sprDots; }

  int id;

 private:
  std::string _name;
  bool _tinted;
  std::vector<Picture> _sprDots;
  std::optional<Picture> _sprThumbnail;
  RandomIndex _random;
};

class ThemeDotStore {
 public:
  static constexpr int defaultThemeId = 0;

  ThemeDotStore(IValueRef<int>& currentBgThemeDotIndex, std::vector<ThemeDotDataObject> bgThemeDots);

  // The theme whose id is the saved choice; the first theme when none has it; none when there are no themes.
  const ThemeDotDataObject* themeDot() const;
  // Picture `index` of the chosen theme.
  Picture BgThemeDot(int index) const;
  bool isBgThemeDefault() const { return currentBgThemeDotIndex.Value() == defaultThemeId; }
  const std::vector<ThemeDotDataObject>& ThemeDots() const { return bgThemeDots; }
  int IdOfTheme(const ThemeDotDataObject& _themeDot) const { return _themeDot.ID(); }

  IValueRef<int>& currentBgThemeDotIndex;
  std::vector<ThemeDotDataObject> bgThemeDots;
};

}  // namespace onestroke
