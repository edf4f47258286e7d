/*
 * Turns taps on the help buttons into game events, rewarded advertisements or the buy pop-up, and
 * keeps the State the screen draws. The buttons do not touch the board: they raise requests such
 * as GE_Undo and GE_CanMove, and the answers come back through the listeners. The counts belong to
 * GData; State is a copy, so it has to be refreshed after they change, and OnChanged then tells
 * the screen.
 */
#include "level/BoosterButtons.h"

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/HintsEvent.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "state/ConfigMgr.h"

namespace {

// No rewarded advertisement: the toast, and the placement reported as not ready.
void AdsNotReady(const std::string& placement) {
  LevelHooks::ShowToast("AdsNotReady");
  BallAnalytics::OnRadsNotReady(placement);
}

}  // namespace

void BoosterButtons::AddListener() {
  // Without this guard a second call would register the handlers twice, and one undo could be
  // charged twice.
  if (_listening) return;
  _listening = true;
  EventMgr::Add(GEvent::GE_GameStart, this, &BoosterButtons::OnGameStart);
  EventMgr::Add(GEvent::GE_UndoResult, this, &BoosterButtons::OnUndo);
  EventMgr::Add(GEvent::GE_AddUndoCount, this, &BoosterButtons::ChangeUndoState);
  EventMgr::Add(GEvent::GE_AddTubeResult, this, [this](bool) { OnAddTube(); });
  EventMgr::Add(GEvent::GE_AddTubeCount, this, [this](int) { OnAddTube(); });
  EventMgr::Add(GEvent::GE_CanMoveResult, this, &BoosterButtons::CanAddTube);
}

void BoosterButtons::RemoveListener() {
  if (!_listening) return;
  _listening = false;
  // Removal goes by target because two of the handlers are lambdas, which cannot be named again
  // here.
  EventMgr::RemoveTarget(this);
}

void BoosterButtons::Report(const std::string& posName) {
  if (UserAction) UserAction(posName);
  else EventMgr::Trigger(HintsEvent::OnUserClickAction, posName);
}

void BoosterButtons::Changed() {
  if (OnChanged) OnChanged();
}

// ---------------------------------------------------------------- undo

void BoosterButtons::OnUndoBtnClick() {
  // Reported before the checks, so a tap during a move still counts as a user action; replay and
  // skip report only after theirs.
  Report("click_undo");
  if (_mgr == nullptr || _mgr->IsMoving()) return;
  auto& data = GData::Instance();
  if (data.UndoNumber() > 0) {
    BallAnalytics::OnUndoBtnClick();
    EventMgr::Trigger(GEvent::GE_Undo);
  } else if (_mgr->VialynOne) {
    RefillUndoByAd();
  } else {
    BallAnalytics::OnShopUnoOrTubeClick("shop_undo_clk");
    if (LevelHooks::OpenBuyBooster) LevelHooks::OpenBuyBooster(BoosterType::Undo, data.MaxUndoStep);
  }
}

void BoosterButtons::RefillUndoByAd() {
  const std::string placement = GData::Instance().UndoTag() ? "undo_new" : "undo_add";
  if (!LevelHooks::RewardAdReady()) {
    LevelHooks::ShowToast("AdsNotReady");
    return;
  }
  // The callback uses this object, which must still be alive when the reward arrives.
  LevelHooks::ShowAd(placement, [this] {
    auto& data = GData::Instance();
    // The reward sets the count to the full number instead of adding to what is left.
    data.SetUndo(data.MaxUndoStep, GetRewardType::WatchAD, "ingame");
    ChangeUndoState();
    BallAnalytics::OnUndoBtnVideoClick();
    if (!data.UndoAdGuide()) data.SetUndoAdGuide(true);
  });
}

void BoosterButtons::OnUndo(bool undone) {
  // An undo is charged here and not at the tap, so a refused one costs nothing.
  if (!undone) return;
  GData::Instance().ReduceUndo(1);
  ChangeUndoState();
}

void BoosterButtons::ChangeUndoState() {
  auto& data = GData::Instance();
  _state.undoCount = data.UndoNumber();
  const bool zero = _state.undoCount <= 0;
  const bool tag = data.UndoTag();
  const bool variantOne = _mgr != nullptr && _mgr->VialynOne;
  // With undos left both flags are off. At zero, without the tag, the separate button shows, and
  // the icon too unless VialynOne is set. With the tag the icon shows, and the separate button
  // only until UndoAdGuide is set.
  _state.undoAdIcon = (!variantOne || tag) && zero;
  _state.undoAdBtn = tag ? zero && !data.UndoAdGuide() : zero;
  Changed();
}

// ---------------------------------------------------------------- extra tube

void BoosterButtons::OnAddTubeBtnClick() {
  // Only asks whether a tube may be added; CanAddTube takes the answer and decides how it is paid
  // for.
  EventMgr::Trigger(GEvent::GE_CanMove);
  Report("click_add_tube");
}

void BoosterButtons::CanAddTube(bool canMove) {
  if (!canMove || _mgr == nullptr) return;
  if (_mgr->AddTubeStepNum() >= _mgr->MaxAddTubeNum()) return;
  auto& data = GData::Instance();
  std::string placement = "tube_add";
  // A new user's free tube is used up front outside the special modes. Otherwise only the
  // placement name changes, which matters just on the advertisement route below.
  if (data.IsNewUser()) {
    if (!GameMgr::IsSpecialMode() && data.FreeAddTubeNum() > 0) {
      AddTubeNow();
      return;
    }
    placement = "tube_add_segment";
  }
  if (!_mgr->VialynOne) {
    if (data.TubeCount() > 0 || data.FreeAddTubeNum() > 0) {
      AddTubeNow();
    } else {
      BallAnalytics::OnShopUnoOrTubeClick("shop_tube_clk");
      if (LevelHooks::OpenBuyBooster) LevelHooks::OpenBuyBooster(BoosterType::Tube, data.TubeBoosterCount);
    }
    return;
  }
  if (!LevelHooks::RewardAdReady()) {
    AdsNotReady(placement);
    return;
  }
  LevelHooks::ShowAd(placement, [this] {
    // The tube is credited before GE_AddTube is raised, so its listeners already see the new
    // count.
    GData::Instance().AddTube(1, GetRewardType::WatchAD, "ingame");
    AddTubeNow();
  });
}

void BoosterButtons::AddTubeNow() {
  BallAnalytics::OnAddTubeBtnClick();
  EventMgr::Trigger(GEvent::GE_AddTube);
}

void BoosterButtons::OnAddTube() {
  RefreshAddTube();
  Changed();
}

void BoosterButtons::RefreshAddTube() {
  auto& data = GData::Instance();
  _state.tubeCount = data.TubeCount();
  bool shown = _state.tubeCount > 0;
  // Follows the payment rule in CanAddTube: with VialynOne set, a player who is not new goes to
  // the advertisement even with stored tubes, so the count is hidden and the icon shown.
  if (_mgr != nullptr && _mgr->VialynOne) shown = shown && !GameMgr::IsSpecialMode() && data.IsNewUser();
  _state.tubeCountShown = shown;
  _state.tubeAdIcon = !shown;
  _state.addTubeInteractable = _mgr == nullptr || _mgr->AddTubeStepNum() < _mgr->MaxAddTubeNum();
  EventMgr::Trigger(HintsEvent::OnAddTubeBtnChanged, _state.addTubeInteractable);
}

// ---------------------------------------------------------------- replay and skip

void BoosterButtons::OnResetBtnClick() {
  if (_mgr == nullptr || _mgr->IsMoving()) return;
  EventMgr::Trigger(GEvent::GE_ResetGame);
  Report("reset");
}

void BoosterButtons::RefreshSkip() {
  // Evaluated only at a game start, so a third replay shows the button at the next start event.
  auto& data = GData::Instance();
  _state.skipShown = GData::Mode() == E_GameMode::Normal && data.NormalLevel() >= data.SkipStartLevel &&
                     _mgr != nullptr && _mgr->SkipReplay() >= 3 && ConfigMgr::SkiplevelConfig().enable;
}

void BoosterButtons::OnSkipBtnClick() {
  if (_mgr == nullptr || _mgr->IsMoving()) return;
  Report("skip");
  BallAnalytics::OnSkipLevelClick(GData::Instance().Level());
  if (!LevelHooks::RewardAdReady()) {
    AdsNotReady("skip_level");
    return;
  }
  LevelHooks::ShowAd("skip_level", [this] {
    // Hidden before GE_Skip is raised, so that the next game start can decide afresh whether to
    // show it.
    _state.skipShown = false;
    Changed();
    EventMgr::Trigger(GEvent::GE_Skip);
  });
}

// ---------------------------------------------------------------- level start

void BoosterButtons::OnGameStart() {
  RefreshAddTube();
  auto& data = GData::Instance();
  // Tops the undos up to the full number at each start, except for players with the tag, who keep
  // what they have.
  if (data.UndoNumber() < data.MaxUndoStep && !data.UndoTag())
    data.SetUndo(data.MaxUndoStep, GetRewardType::LevelSuccess, "");
  RefreshSkip();
  // Comes last: the two refreshes above do not call Changed, so this call redraws their results as
  // well, with the topped-up count.
  ChangeUndoState();
}
