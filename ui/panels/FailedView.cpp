/*
 * Offers a revive or a replay, and settles the price and the way to pay once, in OnEnter.
 * OnContinue follows that choice: with an advertisement, Revive runs from its callback; with
 * coins, right after the purchase. Revive closes the panel and hands control back to the level
 * through SetBoomStep, while OnReplay closes it and asks for a reset by event.
 */
#include "ui/panels/FailedView.h"

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/GameMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "ui/UIMgr.h"
#include "ui/results/LevelResultRules.h"
#include "ui/results/PanelAnim.h"
#include "ui/results/RewardAd.h"
#include "ui/widgets/RtlMirror.h"

static PanelRegistrar<FailedView> failedViewRegistrar(EUIPanel::FailedView);

void FailedView::OnCreate() {
  eng::Node* root = GetNode();
  RegistBtnAndClick(root, "ContinueBtn", [this] { OnContinue(); });
  RegistBtnAndClick(root, "ReplayBtn", [this] { OnReplay(); });
  _continueNode = root->Find("ContinueBtn");
  _replayNode = root->Find("ReplayBtn");
  _adVariant = root->Find("ContinueBtn/AdVariant");
  _coinVariant = root->Find("ContinueBtn/CoinVariant");
  _costTex = RegistCompent<eng::Text>(root, "ContinueBtn/CoinVariant/CostTex");
  _coinTex = RegistCompent<eng::Text>(root, "CoinArea/CoinTex");
  _titleImg = RegistCompent<eng::Image>(root, "Title/TitleImg");
  _titleTex = root->Find("Title/TitleTex");
  RtlMirror::Mirror(_continueNode);
}

void FailedView::OnEnter() {
  BasePanel::OnEnter();
  PanelAnim::TitleIntro(_titleImg, _titleTex);
  for (eng::Node* button : {_continueNode, _replayNode}) {
    if (!button) continue;
    PanelAnim::HideByScale(*button);
    PanelAnim::PopIn(*button, 0.2f);
  }
  const GameMgr* mgr = GameMgr::Current();
  // The price depends on how many coin revives GameMgr has counted; without a manager it is the
  // price for a count of zero.
  costCoinsCount = LevelResultRules::BombContinueCost(mgr ? mgr->BoomReplayByCoinTime : 0);
  // Fixed for this visit: an advertisement that becomes ready while the panel is open changes
  // neither the button nor the payment.
  useCoin = !ZelkoSDK::IsRewardAdReady();
  if (_adVariant) _adVariant->SetActive(!useCoin);
  if (_coinVariant) _coinVariant->SetActive(useCoin);
  if (_costTex) _costTex->SetText(std::to_string(costCoinsCount));
  if (_coinTex) _coinTex->SetText(std::to_string(GData::Instance().Coins()));
}

void FailedView::OnContinue() {
  BallAnalytics::BoomContinueCoin();
  if (!useCoin) {
    BallAnalytics::BoomContinueAd();
    RewardAd::Show("bomb_special", [this] {
      // The revive is logged as earned through the advertisement and at once as spent, because it
      // is used on the spot.
      ZelkoSDK::LogEarnVirtualCurrencyByAds("bomb_revive", 1, 1, "", "store");
      ZelkoSDK::LogSpendVirtualCurrency("bomb_revive", 1, 0, "reward", "", "", "");
      Revive();
    });
    return;
  }
  auto& g = GData::Instance();
  const int price = costCoinsCount;
  if (!g.UseCoins(price)) return;  // too few coins: nothing spent, the panel stays
  const std::string level = BallAnalytics::LevelFix() + std::to_string(g.Level());
  const ZelkoSDK::Props props{"bomb_revive"};
  ZelkoSDK::LogSpendVirtualCurrencyWithProps("coin", &props, price, g.Coins(), level, "bomb_revive_popup");
  ZelkoSDK::LogEarnPropsByVirtualCurrency("coin", &props, "bomb_revive_popup", 1, 1, level);
  ZelkoSDK::LogSpendVirtualCurrency("bomb_revive", 1, 0, "prop", "", level, "bomb_revive_popup");
  // UseCoins has already taken the coins; the event carries only the change, for example -150.
  EventMgr::Trigger(GEvent::ChangeCoins, -price);
  // Counted only after the payment, so coin revives move the next price and revives by
  // advertisement leave it alone.
  if (GameMgr* mgr = GameMgr::Current()) ++mgr->BoomReplayByCoinTime;
  Revive();
}

void FailedView::Revive() {
  UIMgr::Get().Close(EUIPanel::FailedView);
  if (GameMgr* mgr = GameMgr::Current()) mgr->SetBoomStep();
}

void FailedView::OnReplay() {
  BallAnalytics::BoomReplay();
  UIMgr::Get().Close(EUIPanel::FailedView);
  EventMgr::Trigger(GEvent::GE_ResetGame);
}
