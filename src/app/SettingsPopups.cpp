// Wiring of the theme picker and the settings: the saved switches, light and dark, the language, and the
// privacy page, rating and sharing of the run's services.
#include "app/SettingsPopups.h"

#include <memory>

#include "app/AdPlacements.h"
#include "app/GameRun.h"
#include "app/GameServices.h"
#include "app/StatisticsScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/settings/SettingsScreens.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

// The dark-mode switch's value: reads the saved flag; assigning the other mode switches the whole
// interface in order (interface colours, level colours, board).
class ScreenModeSwitchValue final : public IValueRef<bool> {
 public:
  explicit ScreenModeSwitchValue(GameRun& run) : _run(run) {}
  bool Value() const override { return _run.stores.values.isDarkMode.Value(); }
  void SetValue(const bool& dark) override {
    if (dark != Value()) _run.SwitchScreenMode();
    else _run.stores.values.isDarkMode.SetValue(dark);
  }
  Event<bool>& OnDataChanged() override { return _run.stores.values.isDarkMode.OnDataChanged(); }

 private:
  GameRun& _run;
};

// A saved 0/1 setting seen as a switch (reduced motion, whose -1 "not yet read" is settled at start).
class FlagSwitchValue final : public IValueRef<bool> {
 public:
  explicit FlagSwitchValue(IValueRef<int>& flag)
      : _flag(flag), _relay(flag.OnDataChanged().Connect([this](int value) { _changed.Raise(value > 0); })) {}
  bool Value() const override { return _flag.Value() > 0; }
  void SetValue(const bool& on) override { _flag.SetValue(on ? 1 : 0); }
  Event<bool>& OnDataChanged() override { return _changed; }

 private:
  IValueRef<int>& _flag;
  Event<bool> _changed;
  Subscription _relay;
};

// Owns the switch values for as long as the popup's view lives.
class SwitchValuesHolder final : public ComponentOf<SwitchValuesHolder> {
 public:
  std::vector<std::shared_ptr<IValueRef<bool>>> values;
};

// Pack names are read when the list fills: a new language fills it again while it shows.
class PackListLanguageRefresh final : public ComponentOf<PackListLanguageRefresh> {
 public:
  PopupListPacks* packs = nullptr;
  void OnEnable() override {
    _changed = CurrentLanguage::OnChangedLanguage().Connect([this](Language) {
      if (packs && packs->Showing()) packs->ShowListPack();
    });
  }
  void OnDisable() override { _changed.Reset(); }

 private:
  Subscription _changed;
};

}  // namespace

void AddThemePicker(PopupContext& c) {
  ThemePickerBindings b;
  b.colors = &c.run.stores.colors;
  b.themes = &c.run.stores.themes;
  b.currentIndexThemeDot = &c.run.stores.values.currentBgThemeDotIndex;
  LiftOverMrec(*BuildThemePicker(c.layer, c.kit, b), kMrecLiftThemeDots);
}

void AddSettings(PopupContext& c) {
  PersistedValues& v = c.run.stores.values;
  auto darkMode = std::make_shared<ScreenModeSwitchValue>(c.run);
  SettingsBindings b;
  b.sound = &v.soundOnSwitch;
  b.music = &v.musicOnSwitch;
  b.vibration = &v.vibrateOnSwitch;
  b.darkMode = darkMode.get();
  b.reminders = &v.enableNotification;
  auto reducedMotion = std::make_shared<FlagSwitchValue>(v.reducedMotion);
  b.reducedMotion = reducedMotion.get();
  b.textSize = &v.textSize;
  b.colorBlind = &v.colorBlind;
  b.languages = ShippedLanguages(TextLocalizeStore::Shared().Get("settings.languageName"));
  PopupManager* manager = &c.manager;
  b.openThemes = [manager] { OpenThemePicker(*manager); };
  b.openStatistics = [manager] { OpenStatistics(*manager); };
  if (GameServices* services = Engine::Current()->FindShared<GameServices>()) {
    // On a desktop the page opens in the browser, away from the game: a toast says so, with the address.
    ToastEvent* toasts = &c.run.toasts;
    b.openPrivacy = [services, toasts] {
      if (!services->privacy.IsGDPRRegion())
        toasts->InvokeEventShowToast(FillPlaceholders(TextLocalizeStore::Shared().GetText("settings.openingPrivacy"),
                                                      {services->privacyPage.link}));
      services->privacy.ClickPrivacy();
    };
    b.rate = [services, toasts] {
      toasts->InvokeEventShowToast(
          FillPlaceholders(TextLocalizeStore::Shared().GetText("settings.openingStore"), {services->rate.GetLink()}));
      services->rate.RateAndReview();
    };
    b.share = [services] { services->share.Share(); };
  }
  PopupSetting* popup = BuildSettings(c.layer, c.kit, b);
  popup->entity().AddComponent<SwitchValuesHolder>()->values = {darkMode, reducedMotion};
  // Lifted, the settings panel's bottom stands over the ad: its rows keep above it.
  LiftOverMrec(*popup, kMrecLiftSetting);
}

void AddMenuShortcuts(PopupListPacks& packs, PopupContext& c) {
  constexpr float kFooter = 170;  // canvas units under the list
  Entity* viewport = packs.containerTF ? packs.containerTF->Parent() : nullptr;
  ui::RectTransform* viewportRect = viewport ? ui::RectOf(*viewport) : nullptr;
  Entity* body = viewport ? viewport->Parent() : nullptr;
  auto* painter = packs.entity().GetComponent<UiColorPainter>();
  if (!viewportRect || !body || !painter) {
    Log::Warning("The pack list has no list to put the theme and settings buttons under", &packs);
    return;
  }
  viewportRect->sizeDelta.y -= kFooter;
  viewportRect->anchoredPosition.y += kFooter / 2;
  PopupManager* manager = &c.manager;
  struct Shortcut {
    const char *name, *textKey, *icon;
    float x;
    void (*open)(PopupManager&);
  };
  const Shortcut shortcuts[] = {{"ThemesButton", "common.themes", "icon_palette", -235, OpenThemePicker},
                                {"SettingsButton", "common.settings", "icon_settings", 235, OpenSettings}};
  ui::RectTransform* row = AddRect(*body, "Shortcuts", {0.5f, 0}, {0, 40 + kFooter / 2 - 20}, {900, 130});
  row->entity().AddComponent<ScaleToFitWidth>()->margin = 40;  // the pack tiles' margin
  for (const Shortcut& s : shortcuts) {
    ui::Button* button = AddTextButton(row->entity(), s.name, s.textKey, {0.5f, 0.5f}, {s.x, 0}, {430, 130}, c.kit,
                                       *painter);
    StartLabelAfterIcon(*button, 118);  // beside the icon, room for long words
    if (Entity* label = button->entity().FindChild("Text")) label->GetComponent<ui::Text>()->fontSize = 38;
    ui::RectTransform* iconRect = AddRect(button->entity(), "Icon", {0, 0.5f}, {70, 0}, {64, 64});
    auto* icon = iconRect->entity().AddComponent<ui::Image>();
    icon->sprite = IconSprite(s.icon);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    painter->Add(icon, UiColorRole::Text1);
    auto open = s.open;
    button->onClick.Subscribe([manager, open] { open(*manager); });
  }
  packs.entity().AddComponent<PackListLanguageRefresh>()->packs = &packs;
}

void OpenThemePicker(PopupManager& popups) {
  popups.OpenPopup<PopupThemeDots>();
}

void OpenSettings(PopupManager& popups) {
  popups.OpenPopup<PopupSetting>();
}

}  // namespace onestroke
