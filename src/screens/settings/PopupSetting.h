// Settings: switches for sound, music, vibration, dark mode and the daily reminders, the language
// chooser, and the rows that leave the game (privacy page, rating, sharing). The rows are built by the
// scene; the popup keeps the language marks and tells the scenario tool what it shows.
#pragma once

#include <string>
#include <vector>

#include "screens/popups/Popup.h"
#include "widgets/localization/Language.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

class SwitchView;

namespace ui {
class Button;
class Text;
}  // namespace ui

// A language the player can pick, by its own name.
struct LanguageChoice {
  Language language;
  std::string ownName;
};

// The languages the game ships: every language `names` has a text for (each text the language's own
// name), in its order.
std::vector<LanguageChoice> ShippedLanguages(const TextLocalizeData& names);
// The language shown selected: the player's when it is shipped, else English.
Language ShownLanguage(Language selected, const std::vector<LanguageChoice>& shipped);

// One language button: pressing it makes its language the player's.
class LanguageItemUI : public ComponentOf<LanguageItemUI> {
 public:
  Language language = Language::English;
  ui::Button* button = nullptr;
  Entity* viewActive = nullptr;  // the mark of the language shown selected

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Subscription _clicked;
};

class PopupSetting : public ComponentOf<PopupSetting, Popup> {
 public:
  // One on/off row, by the name the scenario tool shows it under.
  struct SwitchRow {
    std::string key;  // "sound", "music", ...
    SwitchView* view = nullptr;
    ui::Text* label = nullptr;
  };
  Entity* scrollViewTF = nullptr;  // the scrolling list of rows
  std::vector<SwitchRow> switches;
  std::vector<LanguageItemUI*> languageItems;
  std::vector<Entity*> actionRows;  // the rows that open something, in list order

  // Marks the language shown selected; again on every change of language while open.
  void RefreshLanguageMarks();
  Language ShownLanguage() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _languageChanged;
};

}  // namespace onestroke
