#pragma once
// The settings record "LocalSetting": made with its first values on first use, saved at every change.
#include <functional>
#include <memory>

#include "state/storage/LocalSetting.h"

class SettingsData {
 public:
  static constexpr const char* Name = "LocalSetting";

  explicit SettingsData(const std::function<void()>& mediumVibration) : mediumVibration_(mediumVibration) {}

  LocalSetting& Setting();
  bool Sound() { return Setting().Sound; }
  void SetSound(bool on) { Set(&LocalSetting::Sound, on); }
  bool Music() { return Setting().Music; }
  void SetMusic(bool on) { Set(&LocalSetting::Music, on); }
  bool Vibration() { return Setting().Vibration; }
  void SetVibration(bool on) { Set(&LocalSetting::Vibration, on); }
  bool PlayerChangeMusic() { return Setting().PlayerChangeMusic; }
  // Saves only when the value changes.
  void SetPlayerChangeMusic(bool value);
  // One medium-impact vibration when vibration is on.
  void OpenVibration();

 private:
  void Set(bool LocalSetting::*member, bool value);

  const std::function<void()>& mediumVibration_;
  std::unique_ptr<LocalSetting> _setting;
};
