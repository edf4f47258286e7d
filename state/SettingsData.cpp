/*
 * Keeps one settings record in memory for reads and writes it through to storage on changes, so
 * every access goes through Setting().
 */
#include "state/SettingsData.h"

#include "state/storage/StorageTool.h"

LocalSetting& SettingsData::Setting() {
  if (!_setting) {
    _setting = std::make_unique<LocalSetting>();
    // Loading fails for absent and unreadable text alike; the first values then replace whatever
    // was stored.
    if (!StorageTool::LoadClassFromPlayerPrefs(Name, *_setting)) {
      *_setting = LocalSetting::CreateNew();
      StorageTool::SaveClassToPlayerPrefs(Name, *_setting);
    }
  }
  return *_setting;
}

void SettingsData::Set(bool LocalSetting::*member, bool value) {
  Setting().*member = value;
  StorageTool::SaveClassToPlayerPrefs(Name, Setting());
}

void SettingsData::SetPlayerChangeMusic(bool value) {
  if (Setting().PlayerChangeMusic == value) return;
  Set(&LocalSetting::PlayerChangeMusic, value);
}

void SettingsData::OpenVibration() {
  if (Vibration() && mediumVibration_) mediumVibration_();
}
