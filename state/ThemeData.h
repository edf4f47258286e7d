#pragma once
// The player's themes: owned ids, the ids in use (one per kind), the theme hints and the outcome of
// the last theme-unlock pop-up.
#include <string>
#include <vector>

#include "state/GameEnums.h"
#include "state/PlayerRecord.h"

class ThemeData {
 public:
  explicit ThemeData(PlayerRecord& record) : record_(record) {}

  const std::vector<std::string>& UnlockThmeList() const { return record_.U().UnlockTheme; }
  void AddUnlockTheme(const std::string& id);
  const std::vector<std::string>& CurrentThemeList() const { return record_.U().CurrentTheme; }
  void ChangeCurrentTheme(ThemeType kind, const std::string& id);
  static std::string GetThemeBoosterName(int kind);
  bool HadShowThemeHand() const { return record_.U().HintThemeHand; }
  void SetHintThemeHandAni() { record_.Set(&UserData::HintThemeHand, true); }
  int CoinEnoughHintLevel() const { return record_.U().CoinEnoughHintLevel; }
  void SetCoinEnoughHintLevel(int value) { record_.Set(&UserData::CoinEnoughHintLevel, value); }
  ::UnlockThemeState GetUnlockThemeState() const { return _unlockThemeState; }
  void SetUnlockThemeState(::UnlockThemeState state) { _unlockThemeState = state; }

 private:
  PlayerRecord& record_;
  ::UnlockThemeState _unlockThemeState = ::UnlockThemeState::None;
};
