// The board half of the helps: undo, the extra tube, replay and skip.
#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/SafeMath.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "rules/PlayRules.h"
#include "state/ConfigMgr.h"

// Reverts pours, adds tubes, and replays or skips the level, keeping the rule state in _board
// matched with the tube objects. Undo pops the newest record and hands it to UndoStep, which
// reverts the pour in the rules first and then on the tubes. AddTube likewise changes both sides,
// and _stepTube carries a partly grown tube from one call to the next. Undo and AddTube end by
// calling WatchBoard on the changed board.
void GameMgr::UndoStep(const RecordStep& record_step) {
  TubeData* origin = GetTube(record_step.OriginTube);
  TubeData* target = GetTube(record_step.TargetTube);
  if (origin == nullptr || target == nullptr) return;
  const bool armed = _board.bombArmed && _boomStepData;
  if (_boomStepData) _board.bombGrant = _boomStepData->CurrentStep;
  const bool given = rules::UndoPlayPour(_board, {record_step.OriginTube, record_step.TargetTube},
                                         record_step.ChangeCount);
  target->Undo(origin, record_step.ChangeCount);
  if (armed && given) RaiseBombLeft();
}

void GameMgr::CancelAllSelected() {
  for (TubeData* t : _tubes)
    if (t->IsSelected()) t->CancelSelect(true);
}

void GameMgr::Undo() {
  if (IsMoving()) {
    EventMgr::Trigger(GEvent::GE_UndoResult, false);
    return;
  }
  if (_record.empty()) {
    EventMgr::Trigger(GEvent::GE_UndoResult, false);
    LevelHooks::ShowToast("70070");
    return;
  }
  // Within the lock time a tap is dropped without raising GE_UndoResult.
  if (lockClickUndo) return;
  CancelAllSelected();
  SetCurrentTubeEmpty();
  // Copied rather than referenced, since pop_back destroys the record that UndoStep still has to
  // read.
  const RecordStep last = _record.back();
  _record.pop_back();
  ++undoStepNum;
  // The pour given back to the bomb is announced after the count of undos has moved.
  UndoStep(last);
  WatchBoard();
  EventMgr::Trigger(GEvent::GE_UndoResult, true);
  lockClickUndo = true;
  Delay(ClickProtectTime, [this] { lockClickUndo = false; });
}

void GameMgr::CanAddTube() { EventMgr::Trigger(GEvent::GE_CanMoveResult, !IsMoving()); }

// The limit counts ball slots, not tubes: with a capacity of 4 and a configured value of 2 it is
// 8, and with the setting disabled it is 4.
int GameMgr::MaxAddTubeNum() const {
  const ValueConfig c = ConfigMgr::CustomAdTubeConfig();
  return _capacity * (c.enable ? c.value : 1);
}

void GameMgr::AddTube() {
  // Boards with no tubes, lost bomb levels and balls in flight take no extra tube.
  if (_tubes.empty() || _capacity <= 0 || IsMoving() || addEmptyTubeNum >= MaxAddTubeNum()) return;
  SetCurrentTubeEmpty();
  auto& data = GData::Instance();
  const bool bySlot = data.IsNewUser() && !IsSpecialMode();
  addEmptyTubeNum += bySlot ? 1 : _capacity;
  data.UseTube(1);
  // A remainder of 0 stands for a full tube: with capacity 4, counts 1 to 4 give sizes 1 to 4, and
  // 5 starts over at 1.
  const int n = addEmptyTubeNum % _capacity == 0 ? _capacity : addEmptyTubeNum % _capacity;
  auto* growing = dynamic_cast<TubeData*>(_stepTube);
  if (growing != nullptr) {
    if (const int i = IndexOf(growing); i >= 0 && i < static_cast<int>(_board.tubes.size()))
      _board.tubes[static_cast<size_t>(i)].capacity = n;
    growing->SetCapacity(n);
    growing->SetPos(growing->BottomPos());
  } else {
    growing = PoolMgr::Instance().GetObject<TubeData>(TubeParentTran);
    growing->InjectGameManager(this);
    growing->SetAutoStep(_autoStepping);
    // Taken before the push below, so the index equals the place the tube gets in _tubes.
    growing->SetBoardIndex(static_cast<int>(_tubes.size()));
    _board.tubes.push_back(rules::Tube{n, {}});
    growing->SetCapacity(n);
    _stepTube = growing;
    _tubes.push_back(growing);
    // One more tube can shift the whole layout, so the old tubes and their balls are placed again
    // too.
    const auto positions = ComputeTubePos(static_cast<int>(_tubes.size()), _curSkin);
    for (size_t i = 0; i < _tubes.size() && i < positions.size(); ++i) {
      _tubes[i]->SetPos(eng::Vec3{positions[i], 0.f});
      _tubes[i]->UpdateBallsPos();
    }
  }
  growing->SetSize({_curSkin.TubeWidth, ComputeTubeHeight(n)});
  // A full tube is let go here, so the next call builds a new one.
  if (n == _capacity) _stepTube = nullptr;
  WatchBoard();
  EventMgr::Trigger(GEvent::GE_AddTubeResult, true);
}

void GameMgr::ResetGame() {
  if (lockClickReset || _record.empty()) return;
  isReplayed = true;
  SetLevelReplayed(Level());
  GetEndDuration();
  BallAnalytics::OnLevelReplay(Level(), _levelData.puzzle_id, _duration, sumStep, addEmptyTubeNum, undoStepNum);
  BallAnalytics::OnRePlayBtnClick();
  ForceResetGame();
  lockClickReset = true;
  Delay(ClickProtectTime, [this] { lockClickReset = false; });
}

void GameMgr::ForceResetGame() {
  // The level being played, not a fresh look-up: a level file refreshed meanwhile must not swap it.
  const LevelData level = _levelData;
  Clear(true);
  StartGameWith(level);
}

void GameMgr::SkipLevel() {
  // Before the first pour the clock has not started and the duration is still 0.
  if (sumStep > 0) GetEndDuration();
  // Sent before SetLevel, so skipping level 7 reports 7 and not 8.
  BallAnalytics::OnLevelEnd(Level(), _levelData.puzzle_id, "true", "skip", _duration, sumStep, addEmptyTubeNum,
                            undoStepNum);
  SetLevel(SatAdd(Level(), 1));
  EnterNextLevel(E_GameMode::Normal);
}
