/*
 * Runs a pop-up whose watch button shows either the coin reward or a countdown. OnEnter reads the
 * parameters, sets the button's face from ThemeTimer and subscribes to RefreshADTimer, which then
 * drives RefreshTimer until OnExit unsubscribes. A press adds no coins here: once the
 * advertisement pays, ThemeADReward is triggered and its listeners take over.
 */
#include "ui/panels/ADCoinsView.h"

#include <cstdio>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Text.h"
#include "level/LevelHooks.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeTimer.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/results/PanelAnim.h"

static PanelRegistrar<ADCoinsView> adCoinsViewRegistrar(EUIPanel::ADCoinsView);

// Minutes don't roll over into hours: 75 gives "01:15" and 3600 gives "60:00". Negative input
// counts as 0, and even the largest int fits the buffer.
std::string ADCoinsView::TimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

void ADCoinsView::OnCreate() {
  eng::Node* root = GetNode();
  _reward = root->Find("Box/WatchBtn/Reward");
  _timer = root->Find("Box/WatchBtn/Timer");
  _rewardTex = RegistCompent<eng::Text>(root, "Box/WatchBtn/Reward/Amount");
  _timerTex = RegistCompent<eng::Text>(root, "Box/WatchBtn/Timer");
  RegistBtnAndClick(root, "Box/WatchBtn", [this] { OnWatchBtnClick(); });
  RegistBtnAndClick(root, "Box/CloseBtn", [] { UIMgr::Get().Close(EUIPanel::ADCoinsView); });
}

void ADCoinsView::OnEnter() {
  BasePanel::OnEnter();
  // Without a first parameter the type of the previous opening stays, while a missing index falls
  // back to 0.
  if (auto type = Param<int>(0)) _themeType = static_cast<ThemeType>(*type);
  _themeIndex = Param<int>(1).value_or(0);
  if (_rewardTex) _rewardTex->SetText("+" + std::to_string(ThemeConfig::Instance().ADCoins));
  const auto& timer = ThemeTimer::Instance();
  RefreshTimer(timer.IsDownTiming() ? timer.CountDown() : 0);
  // The flag keeps a repeated OnEnter from subscribing twice.
  if (!_listening) EventMgr::Add(GEvent::RefreshADTimer, this, &ADCoinsView::RefreshTimer);
  _listening = true;
  if (eng::Node* box = GetNode()->Find("Box")) PanelAnim::PopInNow(*box);
}

void ADCoinsView::OnExit() {
  if (_listening) EventMgr::RemoveTarget(this);
  _listening = false;
  BasePanel::OnExit();
}

void ADCoinsView::RefreshTimer(int seconds) {
  if (seconds > 0 && _timerTex) _timerTex->SetText(TimeText(seconds));
  if (_reward) _reward->SetActive(seconds <= 0);
  if (_timer) _timer->SetActive(seconds > 0);
}

void ADCoinsView::OnWatchBtnClick() {
  // The countdown only swaps the button's face and doesn't disable it, so a press during the
  // cool-down has to be turned down here.
  if (ThemeTimer::Instance().IsDownTiming()) return;
  BallAnalytics::OnPopupADBtnClick(_themeType, _themeIndex);
  if (!LevelHooks::RewardAdReady()) {
    LevelHooks::ShowToast("AdsNotReady");
    return;
  }
  UIMgr::Get().Close(EUIPanel::ADCoinsView);
  // The callback captures nothing from the view, which has already been closed by the time it
  // runs.
  LevelHooks::ShowAd("popup_getcoins", [] { EventMgr::Trigger(GEvent::ThemeADReward); });
}
