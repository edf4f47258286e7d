/*
 * Shows the stored sound, music and vibration settings as switches and writes each change straight
 * back to GData. Each Switch keeps its own copy of the state, which Refresh reloads whenever the
 * panel is entered or resumed. The other buttons hand over to the mail, share and SDK pages.
 */
#include "ui/panels/SettingView.h"

#include "analytics/BallAnalytics.h"
#include "core/BuildInfo.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/rating/MailMgr.h"
#include "ui/rating/Share.h"

static PanelRegistrar<SettingView> settingViewRegistrar(EUIPanel::Setting);

namespace {
// The knob rests at +50 when on and -50 when off.
constexpr float kKnobX = 50.f;
const eng::Color kOnColour = eng::Color::FromRgb(0x2FAF68);
const eng::Color kOffColour = eng::Color::FromRgb(0x5B6585);
}  // namespace

void SettingView::OnCreate() {
  eng::Node* root = GetNode();
  RegistBtnAndClick(root, "Box/CloseBtn", [] { UIMgr::Get().Back(); });
  RegistBtnAndClick(root, "Box/ContactBtn", [] {
    BallAnalytics::OnContactBtnClick();
    MailMgr::SendContactMail();
  });
  // The share flow reports the press itself.
  RegistBtnAndClick(root, "Box/ShareBtn", [] { Share::MoreShare(); });
  RegistBtnAndClick(root, "Box/TermsBtn", [] { ZelkoSDK::OpenTermsPage(); });
  RegistBtnAndClick(root, "Box/PrivacyBtn", [] { ZelkoSDK::OpenPrivacyPage(); });
  _soundTgl.node = root->Find("Box/Switches/SoundRow/SoundTgl");
  _musicTgl.node = root->Find("Box/Switches/MusicRow/MusicTgl");
  _vibrationTgl.node = root->Find("Box/Switches/VibrationRow/VibrationTgl");
  if (_soundTgl.node) RegistBtnAndClick(_soundTgl.node, "", [this] { OnSound(); });
  if (_musicTgl.node) RegistBtnAndClick(_musicTgl.node, "", [this] { OnMusic(); });
  if (_vibrationTgl.node) RegistBtnAndClick(_vibrationTgl.node, "", [this] { OnVibration(); });
  _versionTex = RegistCompent<eng::Text>(root, "Box/VersionTex");
}

void SettingView::OnEnter() {
  BasePanel::OnEnter();
  Refresh();
}

void SettingView::OnResume() {
  BasePanel::OnResume();
  Refresh();
}

std::string SettingView::VersionText() {
  return LocalizedText::Lookup("70008") + " " + ZelkoSDK::AppVersion() + " " + BuildInfo::BundleVersion;
}

// Loads the switches through Show rather than the click handlers, so nothing is stored or reported
// as a press. The page view is logged on each call, on resuming as well as on entering.
void SettingView::Refresh() {
  BallAnalytics::ShowSettingPage();
  auto& g = GData::Instance();
  Show(_soundTgl, g.Sound());
  Show(_vibrationTgl, g.Vibration());
  Show(_musicTgl, g.Music());
  if (_versionTex) _versionTex->SetText(VersionText());
}

// Records the state even when the node is missing, then sets the colour at once and slides the
// knob over 0.12 s.
void SettingView::Show(Switch& s, bool on) {
  s.on = on;
  if (!s.node) return;
  if (auto* img = s.node->GetComponent<eng::Image>()) img->SetColor(on ? kOnColour : kOffColour);
  if (eng::Node* knob = s.node->Find("Knob")) eng::Tweens::AnchorPosX(*knob, on ? kKnobX : -kKnobX, 0.12f);
}

void SettingView::OnSound() {
  // Show flips _soundTgl.on itself, so it has to come first: the two lines below store and report
  // the new value. The other two switches work the same way.
  Show(_soundTgl, !_soundTgl.on);
  GData::Instance().SetSound(_soundTgl.on);
  BallAnalytics::OnAudioBtnClick(_soundTgl.on);
}

void SettingView::OnMusic() {
  Show(_musicTgl, !_musicTgl.on);
  auto& g = GData::Instance();
  g.SetMusic(_musicTgl.on);
  // Marked whichever way the switch went, so turning music off counts as a player's change too.
  g.SetPlayerChangeMusic(true);
  BallAnalytics::OnMusicBtnClick(_musicTgl.on);
}

void SettingView::OnVibration() {
  Show(_vibrationTgl, !_vibrationTgl.on);
  GData::Instance().SetVibration(_vibrationTgl.on);
  BallAnalytics::OnVibrationBtnClick(_vibrationTgl.on);
}
