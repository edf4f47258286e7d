/*
 * Drives the main screen: play, settings and theme buttons, the level and coin texts, and a
 * showcase picture fitted between the logo and the level text. OnEnter and OnResume both pass
 * through BecameActive, which refreshes the texts and may open the fortune wheel. Between OnEnter
 * and OnExit the coin text also follows the coin-change event, and LateUpdate refits the picture.
 */
#include "ui/panels/MainView.h"

#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/HintsEvent.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

static PanelRegistrar<MainView> mainViewRegistrar(EUIPanel::Main);

void MainView::OnCreate() {
  eng::Node* root = GetNode();
  RegistBtnAndClick(root, "SettingBtn", [this] { OnSettingClick(); });
  RegistBtnAndClick(root, "PlayBtn", [this] { OnPlayClick(); });
  RegistBtnAndClick(root, "ThemeBtn", [this] { OnThemeClick(); });
  _levelTex = RegistCompent<eng::Text>(root, "LevelTex");
  _coinTex = RegistCompent<eng::Text>(root, "CoinArea/CoinTex");
  _themeHandObj = root->Find("ThemeBtn/ThemeHand");
  // Needs the hand node found just above. The hand shows until the theme button has been tapped
  // for the first time.
  ShowThemeHand(!GData::Instance().HadShowThemeHand());
  _showcase = std::make_unique<MainShowcase>(root->Find("Showcase"));
  _logo = root->Find("Logo");
  _showcaseNode = root->Find("Showcase");
}

void MainView::LateUpdate(float) { FitShowcase(); }

void MainView::FitShowcase() {
  if (_logo == nullptr || _showcaseNode == nullptr || _levelTex == nullptr || _showcaseNode->Rect() == nullptr) return;
  // Edges in the screen's space (canvas units from its centre, y up).
  auto edge = [](eng::Node* n, bool top) {
    // The rectangle is relative to the node's own position, with r.y as its lower edge. A node at
    // y = 500 with r.y = -50, h = 100 and scale 1 has its edges at 450 and 550.
    const eng::RectF r = n->Rect()->LocalRect();
    return n->LocalPosition().y + (top ? r.y + r.h : r.y) * n->LocalScale().y;
  };
  constexpr float kMargin = 30.f;
  const float above = edge(_logo, false) - kMargin, below = edge(_levelTex->GetNode(), true) + kMargin;
  const float height = _showcaseNode->Rect()->LocalRect().h;
  // Guards the division below against a rectangle without height.
  if (height <= 0.f) return;
  // The picture shrinks to fit but is never enlarged. With above = 400, below = -300 and height =
  // 1000 the scale is 0.7 and the centre lies at y = 50. Under 0.3 it stops shrinking, even if the
  // gap is smaller.
  const float scale = std::clamp((above - below) / height, 0.3f, 1.f);
  const eng::Vec2 pos{0.f, (above + below) * 0.5f};
  // This runs every frame, so position and scale are written only when they differ.
  if (_showcaseNode->Rect()->AnchoredPosition() != pos) _showcaseNode->Rect()->SetAnchoredPosition(pos);
  if (_showcaseNode->LocalScale().x != scale) _showcaseNode->SetLocalScale({scale, scale, 1.f});
}

void MainView::OnEnter() {
  BasePanel::OnEnter();
  // The event's number is ignored; the balance is read afresh from GData. OnExit removes this
  // subscription.
  EventMgr::Add(GEvent::ChangeCoins, this, [this](int) { RefreshCoins(); });
  BecameActive();
}

void MainView::OnResume() {
  BasePanel::OnResume();
  BecameActive();
}

void MainView::OnExit() {
  EventMgr::RemoveTarget(this);
  BasePanel::OnExit();
}

void MainView::BecameActive() {
  DelayDo(5.f, [] { BallAnalytics::ShowHomePage(); });
  auto& g = GData::Instance();
  if (_levelTex) _levelTex->SetText(LocalizedText::Lookup("70001") + " " + std::to_string(g.Level()));
  RefreshCoins();
  const GameMgr* mgr = GameMgr::Current();
  // With no current GameMgr this is false, so the wheel may still be offered.
  const bool variantOne = mgr && mgr->VialynOne;
  // The wheel offers itself once per raised hint, and only where the wheel exists.
  if (!variantOne && g.FortuneWheelOpen() && g.NormalLevel() >= g.FortuneWheelStartLevel() &&
      g.NeedHintFortuneWheel() && g.FortuneWheelPopup() && PanelRegistry::Has(EUIPanel::FortuneWheelView)) {
    UIMgr::Get().Open(EUIPanel::FortuneWheelView, nlohmann::json::array({true}));
    // BecameActive runs again on resume, so without clearing the hint a return to this screen
    // could open the wheel again.
    g.SetNeedHintFortuneWheel(false);
    DelayDo(5.f, [] { BallAnalytics::OnSpinPop(); });
  }
}

void MainView::RefreshCoins() {
  if (_coinTex) _coinTex->SetText(std::to_string(GData::Instance().Coins()));
}

void MainView::OnPlayClick() {
  BallAnalytics::OnPlayBtnClick();
  UIMgr::Get().Display(EUIPanel::Game);
  EventMgr::Trigger(HintsEvent::OnMainPlay);
}

void MainView::OnSettingClick() {
  BallAnalytics::OnSettingBtnClick();
  UIMgr::Get().Display(EUIPanel::Setting);
}

void MainView::OnThemeClick() {
  auto& g = GData::Instance();
  // Read before the flag is set below, because ThemeView is also told whether this is the first
  // visit by this button.
  const bool first = !g.HadShowThemeHand();
  if (first) {
    ShowThemeHand(false);
    g.SetHintThemeHandAni();
  }
  UIMgr::Get().Open(EUIPanel::ThemeView, nlohmann::json::array({first}));
  BallAnalytics::OnThemeBtnClick();
}

void MainView::ShowThemeHand(bool show) {
  if (!_themeHandObj) return;
  // The bobbing loops without end, so it is stopped before the hand is hidden or a new loop
  // starts.
  eng::TweenMgr::Get().KillTarget(_themeHandObj);
  _themeHandObj->SetActive(show);
  if (!show || !_themeHandObj->Rect()) return;
  const eng::Vec2 at = _themeHandObj->Rect()->AnchoredPosition();
  // Moves 40 units down and back, one way in 0.5 s.
  eng::Tweens::AnchorPosY(*_themeHandObj, at.y - 40.f, 0.5f).SetEase(eng::Ease::OutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

bool MainView::OnBackKey() {
  // Quits only when this is the top panel; otherwise the key is reported as not handled.
  if (UIMgr::Get().TopPanel() != this) return false;
  eng::Engine::Get().RequestQuit();
  return true;
}
