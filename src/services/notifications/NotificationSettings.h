// Reminder texts per language, the notification identifier, and the reminder channel's settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/localization/Language.h"

namespace onestroke {

class TextLocalizeStore;

struct PushSetting {
  std::string title;
  std::string text;
};

struct PushSettingForLanguage {
  int language = static_cast<int>(Language::English);  // a code of the Language enumeration
  std::vector<PushSetting> settings;                   // empty: an error line, and the text keys show
  // One of `settings`, uniformly at random.
  const PushSetting& GetRandomSetting() const;
};

class ICustomNotificationSetting {
 public:
  virtual ~ICustomNotificationSetting() = default;
  virtual int PushId() const = 0;
  virtual const PushSettingForLanguage& GetPushSetting(Language language) const = 0;
};

class CustomNotificationSetting final : public ICustomNotificationSetting {
 public:
  int pushId = 0;
  std::vector<PushSettingForLanguage> pushSettings;  // the first is the fallback; empty as `settings`

  int PushId() const override { return pushId; }
  // The entry of `language`, else the first entry.
  const PushSettingForLanguage& GetPushSetting(Language language) const override;

  // The reminders of the text set "notifications" (reminderNTitle / reminderNText pairs), English first.
  static std::shared_ptr<CustomNotificationSetting> FromTexts(TextLocalizeStore& texts, int pushId);
};

// The same texts under another identifier: each reminder time gets its own.
class OffsetNotificationSetting final : public ICustomNotificationSetting {
 public:
  OffsetNotificationSetting(const ICustomNotificationSetting& base, int offset) : _base(base), _offset(offset) {}
  int PushId() const override { return _base.PushId() + _offset; }
  const PushSettingForLanguage& GetPushSetting(Language language) const override {
    return _base.GetPushSetting(language);
  }

 private:
  const ICustomNotificationSetting& _base;
  int _offset;
};

struct AndroidChanelSetting {
  std::string chanelId;
  std::string chanelName;
  int importance = 3;
  std::string description;
};

}  // namespace onestroke
