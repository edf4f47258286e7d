#pragma once
// The settings screen, displayed over the main screen: sound, music and vibration switches, the
// contact mail, sharing, the terms and privacy pages and the version text.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class Text;
}

class SettingView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnResume() override;

  // "70008", the application version and the bundle version.
  static std::string VersionText();

 private:
  struct Switch {
    eng::Node* node = nullptr;
    bool on = false;
  };
  void Refresh();
  // Shows a switch's state without acting on it.
  static void Show(Switch& s, bool on);
  void OnSound();
  void OnMusic();
  void OnVibration();

  Switch _soundTgl, _musicTgl, _vibrationTgl;
  eng::Text* _versionTex = nullptr;
};
