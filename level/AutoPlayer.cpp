/*
 * Plays stored solutions by sending taps to GameMgr, driven by one Tick per frame. A pour takes
 * two taps on different ticks: WaitIdle checks the step and lifts the source tube, then Lifted
 * taps the target and returns to WaitIdle. The game's events only set flags, which a later Tick
 * acts on. Every result goes through Finish, which either ends the run or enters Advancing until a
 * new level has started.
 */
#include "level/AutoPlayer.h"

#include "board/GameDefine.h"
#include "board/TubeData.h"
#include "rules/PlayRules.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/SafeMath.h"
#include "level/GameMgr.h"

void AutoPlayer::Start(GameMgr* mgr, int levels, std::function<void(const std::string&)> print,
                       std::function<void(bool)> done) {
  _mgr = mgr;
  _print = std::move(print);
  _done = std::move(done);
  _target = levels;
  _played = 0;
  _allWon = true;
  _running = mgr != nullptr && levels > 0;
  // With nothing to play, done is called at once and reports success if a manager was given, so
  // zero levels count as all won.
  if (!_running) {
    if (_done) _done(mgr != nullptr);
    return;
  }
  EventMgr::Add(GEvent::GE_GameEnd, this, &AutoPlayer::OnGameEnd);
  EventMgr::Add(GEvent::GE_GameStart, this, &AutoPlayer::OnGameStart);
  _newLevel = false;
  _mgr->SetAutoStepping(true);
  if (_mgr->Tubes().empty()) {
    // No level is built yet (the main screen shows): the first one starts when the screens move on.
    _phase = Phase::Advancing;
    _phaseTime = 0.0;
  } else {
    BeginLevel();
  }
}

// Ends the run without calling done; a second call does nothing, so the destructor can call it
// after a finished run.
void AutoPlayer::Stop() {
  if (!_running) return;
  _running = false;
  EventMgr::Remove(GEvent::GE_GameEnd, this, &AutoPlayer::OnGameEnd);
  EventMgr::Remove(GEvent::GE_GameStart, this, &AutoPlayer::OnGameStart);
  if (_mgr) _mgr->SetAutoStepping(false);
}

void AutoPlayer::BeginLevel() {
  _levelNumber = _mgr->Level();
  _step = 0;
  _levelTime = 0.0;
  _phaseTime = 0.0;
  _won = false;
  _wonPours = 0;
  _phase = Phase::WaitIdle;
  // Tubes of a freshly built level come out of the pool without the playback flag.
  _mgr->SetAutoStepping(true);
}

void AutoPlayer::OnGameEnd(int /*nextLevel*/) {
  // The pour count is taken here because the report is only printed on the next Tick.
  if (!_running || _phase == Phase::Advancing) return;
  _won = true;
  _wonPours = _mgr->SumStep();
}

void AutoPlayer::OnGameStart() {
  if (_running && _phase == Phase::Advancing) _newLevel = true;
}

void AutoPlayer::Finish(bool won, const std::string& reason) {
  ++_played;
  if (won) {
    _print("level " + std::to_string(_levelNumber) + ": won in " + std::to_string(_wonPours) + " pours");
  } else {
    _allWon = false;
    _print("level " + std::to_string(_levelNumber) + ": not won: " + reason);
  }
  if (_played >= _target) {
    // Stopping first means the callback already sees Running() as false.
    Stop();
    if (_done) _done(_allWon);
    return;
  }
  // Set before GE_Next is raised, because OnGameStart ignores a start that arrives in any other
  // phase.
  _phase = Phase::Advancing;
  _phaseTime = 0.0;
  if (won && !_advance) {
    EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
  } else if (!won) {
    // Move past a level the playback could not finish, as a skip would.
    _mgr->SetLevel(SatAdd(_mgr->Level(), 1));
    EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
  }
}

void AutoPlayer::Tick(float dt) {
  if (!_running || _mgr == nullptr) return;
  _levelTime += dt;
  _phaseTime += dt;

  if (_phase == Phase::Advancing) {
    // A start seen while the game is paused stays flagged, and the level begins once the pause
    // ends.
    if (_newLevel && !_mgr->IsPause()) {
      _newLevel = false;
      BeginLevel();
    } else if (_phaseTime > AdvanceTimeLimit) {
      Finish(false, "the next level did not start");
    } else if (_advance) {
      _advance();
    }
    return;
  }

  // Tested before the time limit, so a win on the last frame still counts.
  if (_won) {
    Finish(true, "");
    return;
  }
  // A window over the board (a pop-up the level brought up) takes the taps, and a board not built
  // yet waits for its screen: move the screens on first.
  if (_mgr->IsPause() || _mgr->Tubes().empty()) {
    if (_advance) _advance();
    return;
  }
  if (_levelTime > LevelTimeLimit) {
    Finish(false, "timed out after " + std::to_string(static_cast<int>(LevelTimeLimit)) + " s");
    return;
  }

  const auto& steps = _mgr->CurrentLevelDesc().steps;
  switch (_phase) {
    case Phase::WaitIdle: {
      if (_mgr->IsOnMoving()) return;
      if (_step >= steps.size()) {
        // The last tap reset _phaseTime, so the win event gets a second to arrive.
        if (_phaseTime > 1.0) Finish(false, steps.empty() ? "the level has no steps" : "board not solved after its steps");
        return;
      }
      const auto& s = steps[_step];
      TubeData* from = s.size() >= 2 ? _mgr->GetTube(s[0]) : nullptr;
      TubeData* to = s.size() >= 2 ? _mgr->GetTube(s[1]) : nullptr;
      if (from == nullptr || to == nullptr || from == to) {
        Finish(false, "step " + std::to_string(_step + 1) + " names no pair of tubes");
        return;
      }
      if (rules::PlayPourCount(_mgr->BoardValue(), s[0], s[1]) <= 0) {
        Finish(false, "step " + std::to_string(_step + 1) + " (" + std::to_string(s[0]) + " -> " +
                          std::to_string(s[1]) + ") is refused");
        return;
      }
      // Another held tube is tapped first to release it; a source already held is not tapped
      // again.
      if (_mgr->CurrentTube() != nullptr && _mgr->CurrentTube() != from) _mgr->OnTubeClick(_mgr->CurrentTube());
      if (_mgr->CurrentTube() == nullptr) _mgr->OnTubeClick(from);
      _phase = Phase::Lifted;
      _phaseTime = 0.0;
      return;
    }
    case Phase::Lifted: {
      if (_phaseTime < BoardTiming::MoveUpSpeed) return;
      const auto& s = steps[_step];
      _mgr->OnTubeClick(_mgr->GetTube(s[1]));
      // Counted at the tap; WaitIdle then holds the next step until the pour stops moving.
      ++_step;
      _phase = Phase::WaitIdle;
      _phaseTime = 0.0;
      return;
    }
    default:
      return;
  }
}
