/*
 * Runs the coin reward between two levels: a swinging pointer picks the multiplier, and the player
 * claims the multiplied coins through an advertisement or takes the plain amount. OnEnter resets
 * the state, Update moves the pointer, and OnClaim and OnContinue both go through RewardAnimation
 * into Collect, which pays and then asks for the next level. busyTime is the shared lock: while it
 * is above zero, neither button does anything.
 */
#include "ui/panels/LevelCoinsView.h"

#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Target.h"
#include "engine/tween/TweenMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/results/LevelResultRules.h"
#include "ui/results/PanelAnim.h"
#include "ui/results/RewardAd.h"
#include "ui/widgets/TweenHelper.h"

static PanelRegistrar<LevelCoinsView> levelCoinsViewRegistrar(EUIPanel::LevelCoinView);

namespace {
constexpr float kPointerY = -35.f;
std::string Plus(int coins) { return "+" + std::to_string(coins); }
}  // namespace

void LevelCoinsView::OnCreate() {
  eng::Node* root = GetNode();
  _pointer = root->Find("Box/Pointer");
  _reward = root->Find("Box/Reward");
  _rewardTex = RegistCompent<eng::Text>(root, "Box/Reward/RewardTex");
  _claimTex = RegistCompent<eng::Text>(root, "Box/ClaimBtn/Text");
  _titleTex = RegistCompent<eng::Text>(root, "Box/TitleTex");
  _coinTex = RegistCompent<eng::Text>(root, "CoinArea/CoinTex");
  RegistBtnAndClick(root, "Box/ClaimBtn", [this] { OnClaim(); });
  RegistBtnAndClick(root, "Box/ContinueBtn", [this] { OnContinue(); });
  _claimNode = root->Find("Box/ClaimBtn");
  _continueNode = root->Find("Box/ContinueBtn");
}

void LevelCoinsView::OnEnter() {
  BasePanel::OnEnter();
  busyTime = 0.f;
  coinsNumberChangeAble = true;
  if (_reward) _reward->SetLocalScale({1.f, 1.f, 1.f});
  multiple = 0;  // so the first step writes the texts
  _pointerTime = 0.0;
  _pointerRunning = true;
  SetMultiple(1);

  if (_claimNode && _continueNode) {
    eng::Node* claim = _claimNode;
    eng::Node* cont = _continueNode;
    PanelAnim::HideByScale(*claim);
    PanelAnim::HideByScale(*cont);
    // Claim starts to grow at 0.3 s and Continue at 0.8 s. The endless pulse is started only once
    // Claim has its full size, so the two scale tweens don't compete for the same node.
    eng::Tweens::Scale(*claim, 1.f, 0.1f).SetDelay(0.3f).OnComplete([claim] {
      eng::Tweens::NewSequence(eng::TargetOf(*claim))
          .Append(eng::Tweens::Scale(*claim, 1.1f, 0.5f))
          .Append(eng::Tweens::Scale(*claim, 1.f, 0.5f))
          .SetLoops(-1);
    });
    eng::Tweens::Scale(*cont, 1.f, 0.1f).SetDelay(0.8f);
  }
  if (_coinTex) _coinTex->SetText(std::to_string(GData::Instance().Coins()));
  // The title the success panel showed, carried over as the first parameter.
  if (_titleTex) _titleTex->SetText(LocalizedText::Lookup(Param<std::string>(0).value_or("70005")));
}

void LevelCoinsView::OnExit() {
  StopPointer();
  StopPulse();
  BasePanel::OnExit();
}

void LevelCoinsView::Update(float dt) {
  // Counted down before the pointer check, so the lock still runs out after Claim has stopped the
  // pointer.
  if (busyTime > 0.f) busyTime = std::max(0.f, busyTime - dt);
  if (!_pointerRunning) return;
  _pointerTime += dt;
  _pointerX = LevelResultRules::PointerX(_pointerTime);
  if (_pointer && _pointer->Rect()) _pointer->Rect()->SetAnchoredPosition({_pointerX, kPointerY});
  // After Continue the pointer keeps swinging, but the texts must stay at the plain reward, so the
  // flag holds them still.
  if (coinsNumberChangeAble) SetMultiple(LevelResultRules::MultiplierAt(_pointerX));
}

bool LevelCoinsView::OnBackKey() {
  // OnContinue returns early while busy, yet the key still counts as handled.
  OnContinue();
  return true;
}

void LevelCoinsView::SetMultiple(int m) {
  // Update calls this on every swinging frame, so the texts are rewritten only when the multiplier
  // changes. With a base of 40, m = 3 writes "+120" and "x3".
  if (m == multiple) return;
  multiple = m;
  if (_rewardTex) _rewardTex->SetText(Plus(LevelResultRules::LevelCoinsBase * m));
  if (_claimTex) _claimTex->SetText(LocalizedText::Lookup("70056") + " x" + std::to_string(m));
}

void LevelCoinsView::StopPulse() {
  if (_claimNode) {
    eng::TweenMgr::Get().KillTarget(_claimNode);
    // A pulse killed halfway leaves the button at some size between 1 and 1.1, so the scale is put
    // back.
    _claimNode->SetLocalScale({1.f, 1.f, 1.f});
  }
}

void LevelCoinsView::OnClaim() {
  if (busyTime > 0.f) return;
  BallAnalytics::OnCoinsClaimClick();
  StopPulse();
  StopPointer();
  const int m = multiple;
  // The pointer has already stopped here. With no advertisement ready nothing is paid and the lock
  // stays open, so another tap on Claim tries again with the same multiplier.
  if (!ZelkoSDK::IsRewardAdReady()) {
    RewardAd::NotReady("more_coins");
    return;
  }
  RewardAnimation(m, [this, m] { RewardAd::Show("more_coins", [this, m] { Collect(m); }); });
}

void LevelCoinsView::OnContinue() {
  if (busyTime > 0.f) return;
  if (_continueNode) {
    eng::Node* n = _continueNode;
    eng::Tweens::NewSequence(eng::TargetOf(*n)).Append(eng::Tweens::Scale(*n, 0.9f, 0.1f)).Append(eng::Tweens::Scale(*n, 1.f, 0.1f));
  }
  BallAnalytics::OnCoinsCollectClick();
  StopPulse();
  coinsNumberChangeAble = false;
  RewardAnimation(1, [this] { Collect(1); });
}

void LevelCoinsView::RewardAnimation(int m, std::function<void()> then) {
  // The 1 s lock outlasts the two 0.3 s tweens, so the callback runs after about 0.6 s with the
  // buttons still blocked.
  busyTime = std::max(0.f, busyTime) + 1.f;
  if (_rewardTex) _rewardTex->SetText(Plus(LevelResultRules::LevelCoinsBase * m));
  if (!_reward) {
    // Without the node there is no tween to wait for, but the payout must still go ahead.
    if (then) then();
    return;
  }
  eng::Node* r = _reward;
  eng::Tweens::NewSequence(eng::TargetOf(*r))
      .Append(eng::Tweens::Scale(*r, 1.05f, 0.3f))
      .Append(eng::Tweens::Scale(*r, 1.f, 0.3f))
      .AppendCallback([then = std::move(then)] {
        if (then) then();
      });
}

void LevelCoinsView::Collect(int m) {
  auto& g = GData::Instance();
  const int before = g.Coins();
  const int coins = LevelResultRules::LevelCoinsBase * m;
  // The coins are credited before any of them fly, so the animation only shows a change already
  // made. From a balance of 100, m = 2 adds 80 and the text counts up to 180.
  g.AddCoins(coins, GetRewardType::LevelSuccess);
  ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete("coin", coins, g.Coins(), "", "store");
  // After Continue about 0.4 s of the lock is left, so this extends it to about 3.4 s.
  busyTime = std::max(0.f, busyTime) + 3.f;
  const int after = g.Coins();
  // Captures nothing, so it doesn't depend on the panel that it closes.
  auto finish = [] {
    UIMgr::Get().Close(EUIPanel::LevelCoinView);
    EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
  };
  // With no balance text to fly to, the flow moves on at once instead of leaving the player on
  // this panel.
  if (!_coinTex) {
    finish();
    return;
  }
  // The balance counts up once the first coin has flown to it; the panel goes when the last is in.
  eng::Node* icon = GetNode()->Find("CoinArea");
  TweenHelper::CollectCoinAni(Layer(), before, after, GetNode(), _coinTex, icon ? icon : _coinTex->GetNode(),
                              [this, finish] { DelayDo(0.2f, finish); });
}
