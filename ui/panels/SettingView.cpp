/*
 * Connects the settings widgets to the stored settings in both directions. Refresh copies the
 * values from GData into the switches on every enter and resume; a press goes the other way,
 * through OnSound, OnMusic or OnVibration, which store the new value and then report it to
 * analytics. The buttons need no panel state and call their services directly.
 */
#include "ui/panels/SettingView.h"

#include "analytics/BallAnalytics.h"
#include "core/BuildInfo.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/rating/MailMgr.h"
#include "ui/rating/Share.h"
#include "ui/widgets/UIToggle.h"
#include "ui/widgets/RtlMirror.h"

static PanelRegistrar<SettingView> settingViewRegistrar(EUIPanel::Setting);

void SettingView::OnCreate() {
  eng::Node* root = GetNode();
  // Goes back through the panel stack instead of closing this panel by its id.
  RegistBtnAndClick(root, "Box/CloseBtn", [] { UIMgr::Get().Back(); });
  RegistBtnAndClick(root, "Box/ContactBtn", [] {
    BallAnalytics::OnContactBtnClick();
    MailMgr::SendContactMail();
  });
  // The share flow reports the press itself.
  RegistBtnAndClick(root, "Box/ShareBtn", [] { Share::MoreShare(); });
  RegistBtnAndClick(root, "Box/TermsBtn", [] { ZelkoSDK::OpenTermsPage(); });
  RegistBtnAndClick(root, "Box/PrivacyBtn", [] { ZelkoSDK::OpenPrivacyPage(); });
  _soundTgl = MakeSwitch("Box/Switches/SoundRow/SoundTgl");
  _musicTgl = MakeSwitch("Box/Switches/MusicRow/MusicTgl");
  _vibrationTgl = MakeSwitch("Box/Switches/VibrationRow/VibrationTgl");
  if (_soundTgl) _soundTgl->OnClick.Add([this](bool on) { OnSound(on); });
  if (_musicTgl) _musicTgl->OnClick.Add([this](bool on) { OnMusic(on); });
  if (_vibrationTgl) _vibrationTgl->OnClick.Add([this](bool on) { OnVibration(on); });
  _versionTex = RegistCompent<eng::Text>(root, "Box/VersionTex");
  RtlMirror::Mirror(root->Find("Box"));
}

void SettingView::OnEnter() {
  BasePanel::OnEnter();
  Refresh();
}

// Reads the settings again, so a value changed while the panel was paused shows correctly.
void SettingView::OnResume() {
  BasePanel::OnResume();
  Refresh();
}

std::string SettingView::VersionText() {
  return LocalizedText::Lookup("70008") + " " + ZelkoSDK::AppVersion() + " " + BuildInfo::BundleVersion;
}

// Uses AddComponent for the toggle, so call it once per node: a second call would add another
// UIToggle. Callers must allow for null.
UIToggle* SettingView::MakeSwitch(const char* path) {
  eng::Node* node = GetNode()->Find(path);
  if (node == nullptr) return nullptr;
  // The switch's own picture follows its state.
  auto* look = node->GetOrAddComponent<UIToggleItem>();
  look->_onSpt = eng::Resources::LoadTexture("ui/art/toggle_on");
  look->_offSpt = eng::Resources::LoadTexture("ui/art/toggle_off");
  node->GetOrAddComponent<eng::Image>();
  return node->AddComponent<UIToggle>();
}

void SettingView::Refresh() {
  // Sits in Refresh, so the page is reported on each resume as well as on entering.
  BallAnalytics::ShowSettingPage();
  auto& g = GData::Instance();
  // Setting a switch never calls its handler.
  if (_soundTgl) _soundTgl->SetIsOn(g.Sound());
  if (_vibrationTgl) _vibrationTgl->SetIsOn(g.Vibration());
  if (_musicTgl) _musicTgl->SetIsOn(g.Music());
  if (_versionTex) _versionTex->SetText(VersionText());
}

void SettingView::OnSound(bool on) {
  GData::Instance().SetSound(on);
  BallAnalytics::OnAudioBtnClick(on);
}

void SettingView::OnMusic(bool on) {
  auto& g = GData::Instance();
  g.SetMusic(on);
  // Only music carries this extra mark. It is set here and not in Refresh, so showing the stored
  // value does not count as the player's change.
  g.SetPlayerChangeMusic(true);
  BallAnalytics::OnMusicBtnClick(on);
}

void SettingView::OnVibration(bool on) {
  GData::Instance().SetVibration(on);
  BallAnalytics::OnVibrationBtnClick(on);
}
