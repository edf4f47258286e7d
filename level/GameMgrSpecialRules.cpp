// The special rules decided when a level starts: the bomb, the question rule and the lucky coin.
#include <algorithm>
#include <vector>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/GameMgr.h"
#include "rules/PlayRules.h"
#include "state/ConfigMgr.h"
#include "state/LevelCycle.h"

// ---------------------------------------------------------------- bomb

void GameMgr::SetupBoom() {
  const E_GameMode mode = GData::Mode();
  if (mode == E_GameMode::Boom && _boomStepData) {
    // A replay of the bomb level: the same colour, the full budget again.
    _boomStepData->Reset();
    _board.bombArmed = true;
    BoomReplayByCoinTime = 0;
    _board.bombLeft = _boomStepData->GetPlaySteps();
    _board.bombGrant = _boomStepData->CurrentStep;
    return;
  }
  _boomStepData.reset();
  _board.bombArmed = false;
  _board.bombColour = rules::kNoColour;
  if (!IsSpecialMode()) return;
  const ::BoomConfig config = ConfigMgr::BoomConfig();
  const int level = Level();
  if (!config.enable || !OnLevelCycle(level, config.start, config.offset) || ballPoolDict.empty()) return;
  auto steps = std::make_unique<BoomStepData>(config.guide_step, config.step);
  const int colors = static_cast<int>(ballPoolDict.size());
  const int sections = _levelData.tubes.empty() ? 0 : static_cast<int>(_levelData.tubes.front().size());
  const int budget = steps->GetDefaultStep(level, colors, sections);
  // A level with no budget at all could not take a single pour: it stays an ordinary special level.
  if (budget <= 0) {
    eng::Log::Error("GameMgr: bomb level " + std::to_string(level) + " has no pour budget; played without a bomb");
    return;
  }
  GData::ChangeGameMode(E_GameMode::Boom);
  _boomStepData = std::move(steps);
  _board.bombArmed = true;
  BoomReplayByCoinTime = 0;
  _board.bombColour = ballPoolDict[static_cast<size_t>(level % colors)].first;
  _board.bombLeft = budget;
  _board.bombGrant = _boomStepData->CurrentStep;
}

void GameMgr::ChangeBoomStep(int change_step) {
  if (!_boomStepData) return;
  _board.bombGrant = _boomStepData->CurrentStep;
  if (rules::ChangeBombLeft(_board, change_step)) RaiseBombLeft();
}

void GameMgr::RaiseBombLeft() {
  EventMgr::Trigger(GEvent::GE_ChangeStep, _board.bombLeft);
  if (_board.bombLeft <= 0) BallAnalytics::BoomOver(UseSteps(), Level());
}

void GameMgr::SetBoomStep() {
  if (!_board.bombArmed || !_boomStepData) return;
  _board.bombLeft = 0;
  ChangeBoomStep(_boomStepData->GetPlaySteps());
  WatchBoard();  // the new pours may be enough again
}

// ---------------------------------------------------------------- question rule

bool GameMgr::IsQuestionMode(int level) {
  const ::SpecifiedLevelConfig c = ConfigMgr::QuestionRuleConfig();
  if (!c.enable || level < c.start) return false;
  return OnLevelCycle(level, c.start, c.offset);
}

// ---------------------------------------------------------------- lucky coin

void GameMgr::LuckyCoin() {
  const LuckCoinConfig config = ConfigMgr::LuckyCoinConfig();
  auto& data = GData::Instance();
  if (!config.enable || VialynOne || data.NormalLevel() < config.start) return;
  if (!data.IsLuckyCoinCurLevel()) {
    _luckyCoinIndex = GetLuckyCoinBall(config);
    if (_luckyCoinIndex < 0) {
      if (data.LuckyCoinProbCount() > 12) {
        _luckyCoinIndex = GetLuckyCoinBallIndex();
        data.SetLuckyCoinProbCount(0);
      } else {
        data.SetLuckyCoinProbCount(data.LuckyCoinProbCount() + 1);
      }
    } else {
      data.SetLuckyCoinProbCount(0);
    }
    // The count's setter has saved the player record already.
    data.SetLucyCoinData(_luckyCoinIndex > 0);
  } else if (data.CurLevelLucky()) {
    // The coin of a replayed level comes back, possibly on another colour.
    _luckyCoinIndex = GetLuckyCoinBallIndex();
  }
}

int GameMgr::GetLuckyCoinBall(const LuckCoinConfig& config) {
  auto& data = GData::Instance();
  if (data.NormalLevel() == config.start) return GetLuckyCoinBallIndex();
  const float r = eng::Random::Get().Value01();
  const float p = data.Coins() < config.limit ? config.probability : config.limit_prob;
  return r <= p ? GetLuckyCoinBallIndex() : -1;
}

int GameMgr::GetLuckyCoinBallIndex() {
  // The ball set in use names its coin colour.
  const int preferred = _ballColors.coin_index;
  const int bomb = _board.bombArmed ? _board.bombColour : -1;
  const auto has = [this](int colour) {
    return std::any_of(ballPoolDict.begin(), ballPoolDict.end(), [colour](const auto& e) { return e.first == colour; });
  };
  if (preferred > 0 && preferred != bomb && has(preferred)) return preferred;
  int most = 0;
  for (const auto& [colour, n] : ballPoolDict)
    if (colour != bomb) most = std::max(most, n);
  std::vector<int> candidates;
  for (const auto& [colour, n] : ballPoolDict)
    if (colour != bomb && n == most) candidates.push_back(colour);
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(eng::Random::Get().Range(0, static_cast<int>(candidates.size())))];
}
