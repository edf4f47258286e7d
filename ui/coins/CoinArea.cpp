/*
 * Displays the coin balance and animates its changes. While enabled it listens for two events:
 * ChangeCoins counts the number up or down, and ShowCoinArea makes one panel's counter visible by
 * opacity. GData holds the real balance; the number here is only what is currently drawn.
 */
#include "ui/coins/CoinArea.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "state/GData.h"
#include "ui/coins/CoinAreaMgr.h"

void CoinArea::Awake() {
  eng::Node* n = GetNode();
  _group = n->GetOrAddComponent<eng::CanvasGroup>();
  if (eng::Node* t = n->Find("CoinTex")) _text = t->GetComponent<eng::Text>();
  _icon = n->Find("Icon");
  _add = n->FindOptional("Add");  // a counter may come without its add button
}

void CoinArea::Init(EUIPanel panel) {
  _panel = panel;
  _inited = true;
  CoinAreaMgr::Get().AddPanel(panel);
  if (_add != nullptr) _add->SetActive(false);
  if (_text != nullptr) {
    if (eng::RectTransform* r = _text->GetNode()->Rect()) {
      r->SetAnchorMin({0.5f, 0.5f});
      r->SetAnchorMax({0.5f, 0.5f});
      r->SetPivot({0.5f, 0.5f});
      r->SetAnchoredPosition({36.f, 0.f});
      r->SetSize({200.f, 90.f});
    }
  }
}

// Opacity counts too, because a counter hidden by OnShowCoinArea keeps its node active.
bool CoinArea::Shown() const { return GetNode()->ActiveInHierarchy() && _group != nullptr && _group->Alpha() > 0.f; }

eng::Node* CoinArea::CoinIcon() const { return _icon != nullptr ? _icon : GetNode(); }

void CoinArea::OnEnable() {
  // Jumps straight to the current balance, which covers changes made while this was disabled and
  // not listening.
  Show(GData::Instance().Coins());
  if (_group != nullptr) _group->SetAlpha(1.f);
  // Keeps a repeated enable from subscribing twice.
  if (_listening) return;
  _listening = true;
  EventMgr::Add(GEvent::ChangeCoins, this, &CoinArea::OnChangeCoins);
  EventMgr::Add(GEvent::ShowCoinArea, this, &CoinArea::OnShowCoinArea);
}

void CoinArea::OnDisable() {
  _count.Kill();
  if (_listening) EventMgr::RemoveTarget(this);
  _listening = false;
  if (_inited) CoinAreaMgr::Get().RemovePanel(_panel);
}

void CoinArea::OnShowCoinArea(EUIPanel panel) {
  // Only the opacity changes, so a hidden counter stays subscribed and can reappear on a later
  // event.
  if (_group != nullptr) _group->SetAlpha(panel == _panel ? 1.f : 0.f);
}

void CoinArea::OnChangeCoins(int change) {
  // Stops a count still running, or two tweens would write different numbers in turn.
  _count.Kill();
  const int to = GData::Instance().Coins();
  // GData must already include the change: with a balance of 150 and a change of 50, the count
  // starts at 100 and ends at 150.
  Show(to - change);
  // Shared by both callbacks, so it outlives this call for as long as the tween holds them.
  auto value = std::make_shared<float>(static_cast<float>(to - change));
  _count = eng::Tweens::To([value] { return *value; },
                           [this, value](const float& v) {
                             *value = v;
                             Show(static_cast<int>(std::lround(v)));
                           },
                           static_cast<float>(to), CountTime, eng::Target(this, LifeToken()));
}

void CoinArea::Show(int coins) {
  _shown = coins;
  if (_text != nullptr) _text->SetText(std::to_string(coins));
}
