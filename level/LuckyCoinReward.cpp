/*
 * Answers the lucky-coin event by crediting a random number of coins straight away; the flight
 * that follows is only display, but it can hold back the end of a won level.
 */
#include "level/LuckyCoinReward.h"

#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Random.h"
#include "level/GameMgr.h"
#include "state/ConfigMgr.h"

void LuckyCoinReward::AddListener() {
  if (_listening) return;
  _listening = true;
  EventMgr::Add(GEvent::GE_LuckyCoin, this, &LuckyCoinReward::DoLuckyCoinAni);
}

void LuckyCoinReward::RemoveListener() {
  if (!_listening) return;
  _listening = false;
  EventMgr::RemoveTarget(this);
}

void LuckyCoinReward::DoLuckyCoinAni(eng::Vec3 position) {
  const LuckCoinConfig config = ConfigMgr::LuckyCoinConfig();
  int low = config.coins.empty() ? 0 : config.coins[0];
  int high = config.coins.size() > 1 ? config.coins[1] : low;
  if (high < low) std::swap(low, high);
  // Range leaves out its upper bound, hence the + 1: a setting of {5, 10} can pay 10, {5} pays
  // exactly 5, and an empty one pays 0.
  const int coins = eng::Random::Get().Range(low, high + 1);
  auto& data = GData::Instance();
  const int before = data.Coins();
  data.AddCoins(coins, GetRewardType::LuckyCoin);
  _lastPaid = coins;
  BallAnalytics::OnLuckyCoinCollect();
  if (!PlayFlight) return;
  if (_mgr != nullptr && _mgr->AllFull()) _mgr->DelayGameOver = true;
  GameMgr* mgr = _mgr;
  PlayFlight(position, before, data.Coins(), coins / 2, [mgr] {
    // The level may have changed during the flight, so mgr is compared with the current controller
    // before it is dereferenced.
    if (mgr == nullptr || GameMgr::Current() != mgr || !mgr->DelayGameOver) return;
    mgr->DelayGameOver = false;
    mgr->EndGame();
  });
}
