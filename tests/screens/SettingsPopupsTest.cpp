// The theme picker and the settings on the main screen: marks, tints and choices, the dark-mode switch,
// the language buttons relabelling what is open, and the rows that leave the game only when they can.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "app/SettingsPopups.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/PopupThemeDots.h"
#include "support/MainScreenFixture.h"
#include "widgets/common/SwitchView.h"
#include "widgets/common/VisibleButtons.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

TEST(ShippedLanguages, EachLanguageOnceByItsOwnNameAndEnglishStandsInForTheOthers) {
  TextLocalizeData names;
  names.data = {{Language::English, "English"},
                {Language::Japanese, "日本語"},
                {Language::French, ""},  // no name: not offered
                {Language::Japanese, "Nihongo"}};
  const std::vector<LanguageChoice> shipped = ShippedLanguages(names);
  ASSERT_EQ(shipped.size(), 2u);
  EXPECT_EQ(shipped[1].language, Language::Japanese);
  EXPECT_EQ(shipped[1].ownName, "日本語");
  EXPECT_EQ(ShownLanguage(Language::Japanese, shipped), Language::Japanese);
  EXPECT_EQ(ShownLanguage(Language::French, shipped), Language::English);
  EXPECT_EQ(ShownLanguage(Language::Unknown, shipped), Language::English);
}

TEST(ShippedLanguages, EveryLanguageOfTheShippedTextsCanBeChosen) {
  TextLocalizeStore texts(test::ContentDir() / "texts");
  std::set<Language> offered;
  for (const LanguageChoice& c : ShippedLanguages(texts.Get("settings.languageName"))) offered.insert(c.language);
  for (const char* set : {"common", "play", "popups", "screens", "settings"})
    for (const auto& [name, text] : texts.Set(set))
      for (const TextInLanguage& entry : text.data)
        EXPECT_TRUE(offered.count(entry.language)) << set << "." << name << " has " << LanguageName(entry.language);
}

class SettingsPopupsTest : public test::MainScreenFixture {
 protected:
  void SetUp() override {
    LoadMainScreen();
    OpenFirstPackLevel(0);
    runner.RunFor(1);
    picker = main.popups->GetPopup<PopupThemeDots>();
    settings = main.popups->GetPopup<PopupSetting>();
  }
  void TearDown() override { CurrentLanguage::SetSelectedLanguage(Language::English); }

  // A tap on the button named `name` where a finger would reach it now, once the popups have settled.
  void Press(const std::string& name) {
    runner.RunFor(0.3);
    for (ui::Button* button : PressableButtons(runner.engine()))
      if (button->entity().name == name) {
        PressButton(*button);
        runner.Step();
        return;
      }
    if (ui::Button* below = ScrollIntoReach(runner.engine(), name)) {
      PressButton(*below);
      runner.Step();
      return;
    }
    ADD_FAILURE() << "no button " << name << " to press";
  }
  std::vector<int> MarkedThemes() const {
    std::vector<int> marked;
    for (const ThemeDotItemUI* tile : picker->Tiles())
      if (tile->IsActiveMarked()) marked.push_back(tile->theme->id);
    return marked;
  }
  std::string Title(const Popup& popup) const {
    return popup.panel->entity().FindChild("Title")->GetComponent<ui::Text>()->text;
  }

  PopupThemeDots* picker = nullptr;
  PopupSetting* settings = nullptr;
};

TEST_F(SettingsPopupsTest, ThePickerShowsEveryThemeInOrderTintsTheDefaultAndMovesTheMarkOnATap) {
  ASSERT_TRUE(picker && settings);
  Press("ThemesButton");
  ASSERT_TRUE(picker->Showing());
  const std::vector<ThemeDotItemUI*> tiles = picker->Tiles();
  const std::vector<ThemeDotDataObject>& themes = run.stores.themes.ThemeDots();
  ASSERT_EQ(tiles.size(), themes.size());
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->theme->id, themes[i].id);
    EXPECT_EQ(tiles[i]->BgSpr->color, themes[i].id == 0 ? run.stores.colors.colorDot() : Color::White()) << i;
  }
  EXPECT_EQ(MarkedThemes(), std::vector<int>{0});

  Press("Theme:3");
  EXPECT_EQ(run.stores.values.currentBgThemeDotIndex.Value(), 3);
  EXPECT_EQ(run.stores.themes.themeDot()->id, 3);
  EXPECT_EQ(MarkedThemes(), std::vector<int>{3});

  run.SwitchScreenMode();  // a new dot colour: the default theme's tile follows it
  runner.Step();
  EXPECT_EQ(picker->Tiles().front()->BgSpr->color, run.stores.colors.colorDot());

  run.stores.values.currentBgThemeDotIndex.SetValue(42);  // no theme has it
  runner.Step();
  EXPECT_TRUE(MarkedThemes().empty());
  EXPECT_EQ(run.stores.themes.themeDot()->id, 0);
}

TEST_F(SettingsPopupsTest, TheDarkModeSwitchSwitchesTheWholeInterfaceAndBack) {
  PersistedValues& v = run.stores.values;
  const Color lightBackground = v.colorBackground.Value(), lightDot = run.stores.colors.colorDot();
  Press("SettingsButton");
  Press("DarkModeSwitch");
  EXPECT_TRUE(v.isDarkMode.Value());
  EXPECT_EQ(v.colorBackground.Value(), run.stores.uiMode.colors.ColorsBackground[1]);
  EXPECT_NE(run.stores.colors.colorDot(), lightDot);  // the level's colours come from the dark palette
  Press("DarkModeSwitch");
  EXPECT_FALSE(v.isDarkMode.Value());
  EXPECT_EQ(v.colorBackground.Value(), lightBackground);
  EXPECT_EQ(run.stores.colors.colorDot(), lightDot);
}

// Sound, music and vibration show their icon crossed out while switched off; the other switches keep theirs.
TEST_F(SettingsPopupsTest, SwitchedOffSoundMusicAndVibrationCrossOutTheirIcons) {
  Press("SettingsButton");
  const struct {
    const char* row;
    const char* key;
    const char* icon;  // while off; "" for a switch whose icon stays
  } cases[] = {{"SoundSwitch", "sound", "icon_sound"},
               {"MusicSwitch", "music", "icon_music"},
               {"VibrationSwitch", "vibration", "icon_vibrate"},
               {"DarkModeSwitch", "darkMode", ""}};
  for (const auto& c : cases) {
    const auto row = std::find_if(settings->switches.begin(), settings->switches.end(),
                                  [&](const PopupSetting::SwitchRow& r) { return r.key == c.key; });
    ASSERT_NE(row, settings->switches.end()) << c.key;
    ui::Image* icon = row->view->icon;
    if (!*c.icon) {
      EXPECT_EQ(icon, nullptr) << c.key;
      continue;
    }
    ASSERT_NE(icon, nullptr) << c.key;
    EXPECT_TRUE(icon->sprite.path.ends_with(std::string(c.icon) + ".png")) << icon->sprite.path;
    Press(c.row);
    EXPECT_TRUE(icon->sprite.path.ends_with(std::string(c.icon) + "_off.png")) << icon->sprite.path;
    Press(c.row);
    EXPECT_TRUE(icon->sprite.path.ends_with(std::string(c.icon) + ".png")) << icon->sprite.path;
  }
}

TEST_F(SettingsPopupsTest, ALanguageButtonRelabelsTheOpenScreensAndMarksItself) {
  Press("PackListButton");
  Press("SettingsButton");
  Press("Language:Vietnamese");
  EXPECT_EQ(CurrentLanguage::SelectedLanguage(), Language::Vietnamese);
  EXPECT_EQ(settings->ShownLanguage(), Language::Vietnamese);
  EXPECT_EQ(Title(*settings), "Cài đặt");
  EXPECT_EQ(Title(*main.popups->GetPopup<PopupListPacks>()), "Chọn gói màn chơi");
  for (const LanguageItemUI* item : settings->languageItems)
    EXPECT_EQ(item->viewActive->activeSelf(), item->language == Language::Vietnamese);

  CurrentLanguage::SetSelectedLanguage(Language::Thai);  // not shipped: English texts, English marked
  EXPECT_EQ(Title(*settings), "Settings");
  for (const LanguageItemUI* item : settings->languageItems)
    EXPECT_EQ(item->viewActive->activeSelf(), item->language == Language::English);
}

// Every popup opened after the player chose another language shows none of its texts in English: a label
// left out of the relabelling would keep the language the popup was built in.
TEST_F(SettingsPopupsTest, EveryPopupOpenedAfterALanguageChangeShowsItsTextsInTheNewLanguage) {
  std::map<std::string, std::string> vietnameseOf;  // an English text and its Vietnamese, where they differ
  for (const char* set : {"common", "play", "popups", "screens", "settings", "calendar"})
    for (const auto& [name, text] : TextLocalizeStore::Shared().Set(set)) {
      if (name == "languageName") continue;  // each language button keeps its language's own name
      const auto english = text.GetText(Language::English), vietnamese = text.GetText(Language::Vietnamese);
      if (english && vietnamese && *english != *vietnamese) vietnameseOf[*english] = *vietnamese;
    }
  ASSERT_FALSE(vietnameseOf.empty());
  CurrentLanguage::SetSelectedLanguage(Language::Vietnamese);
  for (Popup* popup : main.popups->Popups()) {
    popup->Open();
    runner.RunFor(0.5);
    for (const ui::Text* label : popup->entity().GetComponentsInChildren<ui::Text>())
      EXPECT_FALSE(vietnameseOf.contains(label->text)) << popup->entity().name << " shows \"" << label->text << "\"";
    popup->Close();
    runner.RunFor(0.5);
  }
}

TEST_F(SettingsPopupsTest, RowsThatLeaveTheGameAreLeftOutWithoutTheServices) {
  // This screen runs without the run's services: no privacy, rating or sharing row that would do nothing.
  std::vector<std::string> rows;
  for (const Entity* row : settings->actionRows) rows.push_back(row->name);
  EXPECT_EQ(rows, std::vector<std::string>{"ThemesRow"});
  Press("SettingsButton");
  Press("ThemesRow");
  EXPECT_TRUE(picker->Showing());
}

}  // namespace
}  // namespace onestroke
