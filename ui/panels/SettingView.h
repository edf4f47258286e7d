#pragma once
// The settings screen, displayed over the main screen: sound, music and vibration switches, the
// contact mail, sharing, the terms and privacy pages and the version text.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class Text;
}
class UIToggle;

class SettingView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnResume() override;

  // "70008", the application version and the bundle version.
  static std::string VersionText();

 private:
  void Refresh();
  // The switch at path with the shared switch art; null when the template has none there.
  UIToggle* MakeSwitch(const char* path);
  void OnSound(bool on);
  void OnMusic(bool on);
  void OnVibration(bool on);

  UIToggle* _soundTgl = nullptr;
  UIToggle* _musicTgl = nullptr;
  UIToggle* _vibrationTgl = nullptr;
  eng::Text* _versionTex = nullptr;
};
