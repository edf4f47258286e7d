/*
 * Runs the pop-up that offers the theme screen to a player with enough coins. Entering stores the
 * current level as the hint level and reports the pop-up. Both answers close it: accepting stops
 * the pop-scene queue and opens the theme screen, while declining lets the queue run on.
 */
#include "ui/panels/ThemeHintView.h"

#include "analytics/BallAnalytics.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "themes/ThemeElement.h"
#include "ui/PopSceneManager.h"
#include "ui/UIMgr.h"
#include "ui/panels/ThemeView.h"

static PanelRegistrar<ThemeHintView> themeHintViewRegistrar(EUIPanel::ThemeHintView);

void ThemeHintView::OnCreate() {
  eng::Node* bg = GetNode()->Find("Bg");
  RegistBtnAndClick(bg, "Button", [this] { OnAccept(); });
  RegistBtnAndClick(bg, "LaterBtn", [this] { OnLater(); });
  _later = bg ? bg->Find("LaterBtn") : nullptr;
}

void ThemeHintView::OnEnter() {
  BasePanel::OnEnter();  // the texts "70109", "70108", "70107" come with the template
  if (_later) {
    // A tween left from an earlier opening would fight the reset scale, so it goes first; the
    // button then grows in after one second.
    eng::TweenMgr::Get().KillTarget(_later);
    _later->SetLocalScale({0.f, 0.f, 1.f});
    eng::Tweens::Scale(*_later, 1.f, 0.1f).SetDelay(1.f);
  }
  auto& g = GData::Instance();
  g.SetCoinEnoughHintLevel(g.Level());
  BallAnalytics::CoinsEnoughHintPop();
}

void ThemeHintView::OnAccept() {
  BallAnalytics::EnoughCoinsToThemeClick();
  UIMgr::Get().Close(EUIPanel::ThemeHintView);
  PopSceneManager::Get().Stop();
  const ThemeElement* theme = TableMgr::GetInstance().GetNeedHintTheme();
  // ThemeView::OnEnter reads these by position, so a null holds the id's place when no theme is
  // found.
  UIMgr::Get().Open(EUIPanel::ThemeView, nlohmann::json::array({false, theme ? nlohmann::json(theme->id) : nlohmann::json(),
                                                                 ThemeView::FromHint}));
}

bool ThemeHintView::OnBackKey() {
  OnLater();
  return true;
}

void ThemeHintView::OnLater() {
  BallAnalytics::EnoughCoinsLaterClick();
  UIMgr::Get().Close(EUIPanel::ThemeHintView);
  PopSceneManager::Get().Run();
}
