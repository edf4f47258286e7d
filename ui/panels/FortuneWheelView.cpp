/*
 * Shows the wheel on behalf of the shared FortuneWheel model, which keeps the state and decides
 * what comes next. OnEnter hooks three callbacks into the model: OnChanged redraws from its Face,
 * OnTurn spins to a sector and OnClaim plays the reward. The animations report back with EndTurn
 * or EndClaim, and so do the early returns, because that is how the view tells the model it is
 * done. OnExit takes away the callbacks and the timer, which all hold this panel.
 */
#include "ui/panels/FortuneWheelView.h"

#include "core/CalculagraphHelper.h"
#include "daily/FortuneWheel.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/widgets/TweenHelper.h"
#include "ui/results/PanelAnim.h"

static PanelRegistrar<FortuneWheelView> fortuneWheelViewRegistrar(EUIPanel::FortuneWheelView);

namespace {
FortuneWheel& Model() { return FortuneWheel::Instance(); }
std::string L(const std::string& key) { return LocalizedText::Lookup(key); }
// Adds a canvas group to a node that has none, so that a button or panel can fade together with
// its children; a null node gives null.
eng::CanvasGroup* Group(eng::Node* n) { return n ? n->GetOrAddComponent<eng::CanvasGroup>() : nullptr; }
}  // namespace

void FortuneWheelView::OnCreate() {
  eng::Node* root = GetNode();
  _box = root->Find("Box");
  if (!_box) return;
  _wheel = _box->Find("WheelArea/Wheel");
  _mainBtn = _box->Find("MainBtn");
  _closeBtn = _box->Find("CloseBtn");
  _coinArea = _box->Find("CoinArea");
  _adMark = _box->Find("MainBtn/AdMark");
  _bottom = _box->Find("BottomText");
  _coinPanel = _box->Find("CoinPanel");
  _rewardItem = _box->Find("RewardItem");
  _wheelGroup = Group(_box->Find("WheelArea"));
  _pointerGroup = Group(_box->Find("WheelArea/Pointer"));
  _mainLabel = RegistCompent<eng::Text>(_box, "MainBtn/Label");
  _timerText = RegistCompent<eng::Text>(_box, "TimerText");
  _bottomText = RegistCompent<eng::Text>(_box, "BottomText");
  _coinText = RegistCompent<eng::Text>(_box, "CoinArea/Text");
  _amountText = RegistCompent<eng::Text>(_box, "CoinPanel/Amount");
  _rewardCount = RegistCompent<eng::Text>(_box, "RewardItem/Count");
  RegistBtnAndClick(_box, "MainBtn", [this] { OnMain(); });
  RegistBtnAndClick(_box, "CloseBtn", [this] { OnClose(); });
  Model().OnCreated();
}

void FortuneWheelView::OnEnter() {
  BasePanel::OnEnter();
  const bool bySelf = Param<bool>(0).value_or(false);
  auto& model = Model();
  // The callbacks are set before Show, so that a change the model reports while showing already
  // reaches this view.
  model.OnTurn = [this](int sector) { Turn(sector); };
  model.OnClaim = [this](int sector) { Claim(sector); };
  model.OnChanged = [this] { Redraw(); };
  model.Show(bySelf);
  PopIn();
  CalculagraphHelper::Instance().AddCalulagraph(TimerId, -1, 1.0, [this] { RefreshTimer(); });
  RefreshCoins();
}

void FortuneWheelView::OnExit() {
  CalculagraphHelper::Instance().RemoveCalculapraph(TimerId);
  auto& model = Model();
  // Hide runs while the callbacks are still set. They are cleared after it because the model is
  // shared, and callbacks left in it would call into a closed panel.
  model.Hide();
  model.OnTurn = nullptr;
  model.OnClaim = nullptr;
  model.OnChanged = nullptr;
  BasePanel::OnExit();
}

void FortuneWheelView::PopIn() {
  // An earlier turn leaves the wheel at its target angle; each opening starts from zero again.
  if (_wheel) _wheel->SetLocalRotation(0.f);
  if (_box) PanelAnim::PopInNow(*_box);
  for (eng::Node* n : {_mainBtn, _coinArea}) {
    if (!n) continue;
    n->SetLocalScale({0.3f, 0.3f, 1.f});
    eng::Tweens::Scale(*n, 1.f, 0.25f);
  }
  if (_closeBtn) {
    _closeBtn->SetLocalScale({0.f, 0.f, 1.f});
    eng::Tweens::Scale(*_closeBtn, 1.f, 0.3f).SetDelay(0.3f);
  }
}

void FortuneWheelView::Redraw() {
  const WheelFace& face = Model().Face();
  // During the claim FadeWheel animates this alpha, and setting it here as well would make the
  // wheel jump.
  if (_wheelGroup && Model().State() != FortuneState::ClaimAni) _wheelGroup->SetAlpha(face.wheelAlpha);
  if (_mainBtn) _mainBtn->SetActive(face.mainButton);
  if (_mainLabel) _mainLabel->SetText(L(face.buttonKey));
  if (_adMark) _adMark->SetActive(face.adMark);
  if (_bottom) _bottom->SetActive(face.bottomText);
  if (_bottomText) _bottomText->SetText(L("AttemptsOver") + " " + L("TryTommorrow"));
  if (auto* b = _closeBtn ? _closeBtn->GetComponent<eng::Button>() : nullptr) b->SetInteractable(face.closeEnabled);
  // Turn faded the close button out. It comes back here with the claim, while the main button
  // returns at the end of the turn.
  if (Model().State() == FortuneState::ClaimAni && _closeBtn) {
    if (auto* g = Group(_closeBtn)) eng::Tweens::Fade(*g, 1.f, 0.2f);
  }
  RefreshTimer();
}

void FortuneWheelView::RefreshTimer() {
  if (!_timerText) return;
  const std::string left = Model().Countdown();
  // A running countdown wins over the face's text; with neither of them the old text stays.
  if (!left.empty()) _timerText->SetText(L("FreeTimer") + " " + left);
  else if (!Model().Face().timerKey.empty()) _timerText->SetText(L(Model().Face().timerKey));
}

void FortuneWheelView::RefreshCoins() {
  if (_coinText) _coinText->SetText(std::to_string(GData::Instance().Coins()));
}

void FortuneWheelView::OnMain() {
  if (!Model().PressMain()) UIMgr::Get().ShowToast(L("AdsNotReady"));
}

bool FortuneWheelView::OnBackKey() {
  OnClose();
  return true;
}

void FortuneWheelView::OnClose() {
  // The model may refuse, and then the panel stays open. The close button and the back key both
  // come through here.
  if (Model().Close()) UIMgr::Get().Close(EUIPanel::FortuneWheelView);
}

void FortuneWheelView::Turn(int sector) {
  // With nothing to spin the turn ends at once, so the model is not left waiting for the
  // animation.
  if (!_wheel) {
    Model().EndTurn();
    return;
  }
  eng::TweenMgr::Get().KillTarget(_wheel);
  for (eng::Node* n : {_mainBtn, _closeBtn})
    if (auto* g = Group(n)) eng::Tweens::Fade(*g, 0.f, 0.2f);
  // The sequence belongs to the wheel, so the kill above also drops an unfinished one. EndTurn
  // comes after TurnSeconds plus the 0.2 s in which the main button fades back in.
  eng::Tweens::NewSequence(eng::TargetOf(*_wheel))
      .Append(eng::Tweens::Rotate(*_wheel, FortuneWheel::TargetAngle(sector), FortuneWheel::TurnSeconds))
      .Append(eng::Tweens::Fade(*Group(_mainBtn), 1.f, 0.2f))
      .AppendCallback([] { Model().EndTurn(); });
}

void FortuneWheelView::FadeWheel(float alpha, float seconds) {
  if (_wheelGroup) eng::Tweens::Fade(*_wheelGroup, alpha, seconds);
  if (_pointerGroup) eng::Tweens::Fade(*_pointerGroup, alpha, seconds);
}

void FortuneWheelView::Claim(int sector) {
  if (sector < 0 || sector >= static_cast<int>(WheelSectors.size())) {
    Model().EndClaim();
    return;
  }
  if (WheelSectors[sector].RewardType == PropertyType::Coin) ClaimCoins(sector);
  else ClaimBooster(sector);
}

void FortuneWheelView::ClaimCoins(int sector) {
  const int amount = WheelSectors[sector].Count;
  auto* group = Group(_coinPanel);
  if (!_coinPanel || !group) {
    Model().EndClaim();
    return;
  }
  _coinPanel->SetActive(true);
  _coinPanel->SetLocalScale({0.3f, 0.3f, 1.f});
  group->SetAlpha(0.f);
  if (_amountText) _amountText->SetText("+" + std::to_string(amount));
  // The balance read here already holds the reward, so the counter starts at the balance less the
  // amount: 520 with a reward of 20 counts from 500 to 520.
  const int balance = GData::Instance().Coins();
  eng::Tweens::Scale(*_coinPanel, 1.f, 0.3f);
  eng::Tweens::Fade(*group, 1.f, 0.2f);
  FadeWheel(0.f, 0.2f);
  // Waits out the 0.3 s scale-in, so the coins leave a panel of full size.
  DelayDo(0.3f, [this, group, balance, amount] {
    eng::Node* icon = _coinArea ? _coinArea->Find("Coin") : nullptr;
    TweenHelper::CollectCoinAni(Layer(), balance - amount, balance, _coinPanel, _coinText,
                                icon ? icon : _coinPanel, [this, group] {
                                  eng::Tweens::Scale(*_coinPanel, 0.f, 0.3f);
                                  eng::Tweens::Fade(*group, 0.f, 0.3f);
                                  FadeWheel(1.f, 0.3f);
                                  // The panel is switched off only after its 0.3 s shrink, and
                                  // EndClaim comes last, when the wheel has faded in again.
                                  DelayDo(0.3f, [this] {
                                    _coinPanel->SetActive(false);
                                    RefreshCoins();
                                    Model().EndClaim();
                                  });
                                });
  });
}

void FortuneWheelView::ClaimBooster(int sector) {
  auto* group = Group(_rewardItem);
  if (!_rewardItem || !group || !_wheel) {
    Model().EndClaim();
    return;
  }
  // The sector's picture comes off the wheel where it stopped (under the pointer) and grows in the centre.
  eng::Node* from = _wheel->Find("Sector" + std::to_string(sector));
  _rewardItem->SetActive(true);
  if (from) _rewardItem->SetPosition(from->Position());
  _rewardItem->SetLocalScale({1.f, 1.f, 1.f});
  group->SetAlpha(1.f);
  if (_rewardCount) _rewardCount->SetText("+" + std::to_string(WheelSectors[sector].Count));
  eng::Node* label = _rewardItem->Find("Label");
  if (label) label->SetLocalScale({1.f, 1.f, 1.f});
  eng::Tweens::LocalMove(*_rewardItem, {0.f, 110.f, 0.f}, 0.5f);
  eng::Tweens::Scale(*_rewardItem, 3.f, 0.5f);
  // The label shrinks inside the growing picture: 3 x 0.415 = 1.245, so the text ends only about a
  // quarter larger than it began.
  if (label) eng::Tweens::Scale(*label, 0.415f, 0.5f);
  FadeWheel(0.f, 0.5f);
  // The shrink begins at 0.8 + 0.3 + 0.3 = 1.4 s, well after the 0.5 s growth. EndClaim follows
  // 0.5 s later, at 1.9 s, when the label's own 0.5 s shrink is over too.
  eng::Tweens::NewSequence(eng::TargetOf(*_rewardItem))
      .AppendInterval(0.8f)
      .Append(eng::Tweens::Scale(*_rewardItem, 3.f, 0.3f))
      .AppendInterval(0.3f)
      .AppendCallback([this, group, label] {
        eng::Tweens::Scale(*_rewardItem, 0.f, 0.3f);
        eng::Tweens::Fade(*group, 0.f, 0.3f);
        if (label) eng::Tweens::Scale(*label, 0.f, 0.5f);
        FadeWheel(1.f, 0.3f);
      })
      .AppendInterval(0.5f)
      .AppendCallback([this] {
        _rewardItem->SetActive(false);
        Model().EndClaim();
      });
}
