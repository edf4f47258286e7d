/*
 * Shows a bobbing hand when the player pauses. A level start or a click arms one delayed check;
 * when it fires, CanShowHint decides, and the hand appears or stays hidden. The shown flag and the
 * last puzzle id limit repeats within a session, while the number of showings is kept in the
 * preferences. Init has to find the nodes before there is a hand to show.
 */
#include "ui/panels/UIAdsHint.h"

#include "core/EventMgr.h"
#include "core/HintsEvent.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/NodeTweens.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "state/GData.h"

namespace {
bool VariantOne() { return GameMgr::Current() != nullptr && GameMgr::Current()->VialynOne; }
int ShownNum() { return eng::PrefStore::Get().GetInt(UIAdsHint::ShownNumKey, 0); }
void SetShownNum(int n) {
  eng::PrefStore::Get().SetInt(UIAdsHint::ShownNumKey, n);
  eng::PrefStore::Get().Save();
}
}  // namespace

void UIAdsHint::Init(HintType type) {
  _type = type;
  _root = GetNode()->Find("Root");
  _hand = GetNode()->Find("Root/Hand");
  // Equal ids make CanShowHint refuse with SameLevel at the latest, so no hand appears before a
  // level start has supplied an id.
  _lastPuzzleId = _curPuzzleId = "-1";
  _maxHintLimit = 2;
  _hintDelayTime = 3.f;
  _hasShowHint = false;
  _hasInited = true;
  _addTubeEnabled = true;
  // The position is taken before Hide, which writes _handStartPos back to the hand; in the other
  // order the hand would jump to the default origin.
  if (_hand != nullptr) _handStartPos = _hand->LocalPosition();
  Hide();
}

void UIAdsHint::OnEnable() {
  // A second enable without a disable between would register the handlers twice.
  if (_listening) return;
  _listening = true;
  EventMgr::Add(HintsEvent::OnLevelStart, this, &UIAdsHint::OnLevelStart);
  EventMgr::Add(HintsEvent::OnAddTubeBtnChanged, this, [this](bool enabled) { _addTubeEnabled = enabled; });
  EventMgr::Add(HintsEvent::OnLevelEnd, this, [this] {
    Hide();
    _hasShowHint = false;
  });
  EventMgr::Add(HintsEvent::OnMainPlay, this, [this] {
    _hasShowHint = false;
    Hide();
  });
  EventMgr::Add(HintsEvent::OnUserClickAction, this, &UIAdsHint::OnUserClick);
}

void UIAdsHint::OnDisable() {
  StopCheck();
  if (_listening) EventMgr::RemoveTarget(this);
  _listening = false;
}

void UIAdsHint::OnLevelStart(std::string puzzleId) {
  _curPuzzleId = std::move(puzzleId);
  if (!_hasShowHint) StartCheck();
}

void UIAdsHint::OnUserClick(std::string action) {
  // Each click takes the hand away and, until a hint has been shown, restarts the full wait,
  // because StartCheck cancels the pending check. A "reset" only clears the flag and arms nothing
  // itself.
  Hide();
  if (action == "reset") {
    _hasShowHint = false;
  } else if (!_hasShowHint) {
    StartCheck();
  }
}

bool UIAdsHint::Showing() const { return _root != nullptr && _root->ActiveSelf(); }

void UIAdsHint::Hide() {
  _bob.Kill();
  if (_root != nullptr) _root->SetActive(false);
  if (_hand != nullptr) _hand->SetLocalPosition(_handStartPos);
}

void UIAdsHint::StopCheck() {
  if (_check.Valid()) eng::RoutineMgr::Get().Stop(_check);
  _check = {};
}

void UIAdsHint::StartCheck() {
  StopCheck();
  _check = eng::RoutineMgr::Get().Delay(_hintDelayTime, [this] { Check(); }, eng::Target(this, LifeToken()));
}

CheckHintResult UIAdsHint::CanShowHint() const {
  auto& data = GData::Instance();
  if (_hasShowHint) return CheckHintResult::HasShown;
  if (data.NormalLevel() < VideoStartLevel) return CheckHintResult::NotAdsLevel;
  if (_lastPuzzleId == _curPuzzleId) return CheckHintResult::SameLevel;
  if (!_addTubeEnabled) return CheckHintResult::AdButtonNotEnabled;
  // These players skip the count limit and the test for an available tube. Check then marks them
  // as new-version players and stores a count of 2, which equals _maxHintLimit, so their next
  // check ends in ReachLimitCount.
  if (!data.NewVersionPlayer() && !VariantOne()) return CheckHintResult::Ok;
  if (ShownNum() >= _maxHintLimit) return CheckHintResult::ReachLimitCount;
  if (!data.IsNewUser()) return CheckHintResult::OldVersionUser;
  if (data.FreeAddTubeNum() > 0 || LevelHooks::RewardAdReady()) return CheckHintResult::Ok;
  return CheckHintResult::Others;
}

void UIAdsHint::Check() {
  _check = {};
  const CheckHintResult result = CanShowHint();
  // Others means only that neither a free tube nor an advertisement is ready now, which can
  // change, so the check polls again after the delay. The other refusals wait for a new event.
  if (result == CheckHintResult::Others) {
    StartCheck();
    return;
  }
  if (result != CheckHintResult::Ok) {
    Hide();
    return;
  }
  _hasShowHint = true;
  if (_root != nullptr) _root->SetActive(true);
  if (!VariantOne()) _handEndY = _oldLayout ? -75.f : 150.f;
  if (_hand != nullptr) {
    _hand->SetLocalPosition(_handStartPos);
    // The loop has no end of its own; Hide kills it and puts the hand back at its start.
    _bob = eng::Tweens::LocalMoveY(*_hand, _handEndY, 0.5f).SetEase(eng::Ease::OutSine).SetLoops(-1, eng::LoopType::Yoyo);
  }
  auto& data = GData::Instance();
  if (data.NewVersionPlayer() || VariantOne()) {
    SetShownNum(ShownNum() + 1);
  } else {
    data.SetNewVersionPlayer(true);
    SetShownNum(2);
  }
  _lastPuzzleId = _curPuzzleId;
}
