// Reminder texts: the random pick, the language fallback, and the shipped texts as settings.
#include "services/notifications/NotificationSettings.h"

#include <algorithm>
#include <random>

#include "platform/core/Check.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {
// What an empty list gives: the text keys, as any missing text shows.
const PushSetting kMissingSetting{"notifications.reminder1Title", "notifications.reminder1Text"};
const PushSettingForLanguage kMissingLanguage{static_cast<int>(Language::English), {kMissingSetting}};
}  // namespace

const PushSetting& PushSettingForLanguage::GetRandomSetting() const {
  if (!CheckBinding(!settings.empty(), "PushSettingForLanguage.settings", nullptr)) return kMissingSetting;
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, settings.size() - 1);
  return settings[pick(random)];
}

const PushSettingForLanguage& CustomNotificationSetting::GetPushSetting(Language language) const {
  if (!CheckBinding(!pushSettings.empty(), "CustomNotificationSetting.pushSettings", nullptr)) return kMissingLanguage;
  for (const auto& entry : pushSettings)
    if (entry.language == static_cast<int>(language)) return entry;
  return pushSettings.front();
}

std::shared_ptr<CustomNotificationSetting> CustomNotificationSetting::FromTexts(TextLocalizeStore& texts, int pushId) {
  auto setting = std::make_shared<CustomNotificationSetting>();
  setting->pushId = pushId;
  const auto& set = texts.Set("notifications");
  // English first (the fallback), then every other language in the enumeration's order.
  std::vector<Language> languages = {Language::English};
  for (int code = 0; code < kLanguageCount; ++code)
    if (code != static_cast<int>(Language::English)) languages.push_back(static_cast<Language>(code));
  for (Language language : languages) {
    PushSettingForLanguage entry;
    entry.language = static_cast<int>(language);
    for (int n = 1;; ++n) {
      auto title = set.find("reminder" + std::to_string(n) + "Title");
      auto text = set.find("reminder" + std::to_string(n) + "Text");
      if (title == set.end() || text == set.end()) break;
      auto titleText = title->second.GetText(language), bodyText = text->second.GetText(language);
      const bool own = std::any_of(title->second.data.begin(), title->second.data.end(),
                                   [&](const TextInLanguage& t) { return t.language == language; });
      if (!own || !titleText || !bodyText) continue;
      entry.settings.push_back({*titleText, *bodyText});
    }
    if (!entry.settings.empty()) setting->pushSettings.push_back(std::move(entry));
  }
  if (setting->pushSettings.empty())  // texts missing: the keys show, as for any missing text
    setting->pushSettings.push_back(kMissingLanguage);
  return setting;
}

}  // namespace onestroke
