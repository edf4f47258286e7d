#pragma once
// Pays the lucky coin when its colour is gathered ("lucky_coin"): a random number of coins from
// the lucky-coin setting, and, when a coin counter is on screen, the coin flight to it. A level
// won by that very pour ends only when the flight has landed.
#include <functional>

#include "engine/Math.h"

class GameMgr;

class LuckyCoinReward {
 public:
  using Flight = std::function<void(eng::Vec3 from, int oldCoins, int newCoins, int icons, std::function<void()> done)>;

  explicit LuckyCoinReward(GameMgr* mgr) : _mgr(mgr) {}
  ~LuckyCoinReward() { RemoveListener(); }
  LuckyCoinReward(const LuckyCoinReward&) = delete;
  LuckyCoinReward& operator=(const LuckyCoinReward&) = delete;

  void AddListener();
  void RemoveListener();
  void DoLuckyCoinAni(eng::Vec3 position);

  // Plays the flight; unset while no coin counter is on screen (then nothing waits).
  Flight PlayFlight;
  int LastPaid() const { return _lastPaid; }

 private:
  GameMgr* _mgr = nullptr;
  bool _listening = false;
  int _lastPaid = 0;
};
