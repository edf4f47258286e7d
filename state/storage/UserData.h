#pragma once
// The player record, stored as "UserData". Members keep zero values by default so that a record read
// from older text leaves absent members at zero (false, 0, empty); CreateNew gives a new player's
// values that do not depend on configuration (the fortune-wheel copies are set by GData).
#include <string>
#include <vector>

#include "core/DateTime.h"

struct UserData {
  std::string CurNormalPlayLevel;   // "{level}-{True|False}": lucky coin still to win on that level
  std::string CurSpecialPlayLevel;
  int LuckyCoinProbCount = 0;
  DateTime LastGameTime;            // UTC date of the last start that counted a new day
  DateTime LastPopRateGameTime;
  bool HasShowRate = false;
  int GapDays = 0;
  bool HasFinishRate = false;
  int Coins = 0;
  int LevelCoinProgress = 0;
  int LevelCoinIndex = 0;
  bool MergeTubeData = false;
  DateTime LastPlayTime;            // local date of the last fortune-wheel day
  bool HasShowFortuneWheel = false;
  int FortuneWheelCount = 0;
  bool NeedHintFortuneWheel = false;
  bool FortuneWheelOpen = false;
  int PlayFortuneWheelTimer = 0;
  bool FortuneWheelPopup = false;
  int FortuneWheelStartLevel = 0;
  bool HintThemeHand = false;
  std::vector<std::string> UnlockTheme;
  std::vector<std::string> CurrentTheme;
  int CoinEnoughHintLevel = 0;
  bool IsNewUser = false;
  bool NewVersionPlayer = false;
  int NonIapCoin = 0;

  // A new player: rating clock from UTC now, fortune-wheel day yesterday (local, 00:00).
  static UserData CreateNew() {
    UserData u;
    u.LastGameTime = DateTime::MinValue();
    u.LastPopRateGameTime = DateTime::UtcNow();
    u.MergeTubeData = true;
    u.LastPlayTime = DateTime::Today().AddDays(-1);
    u.IsNewUser = true;
    u.NewVersionPlayer = true;
    return u;
  }

  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("CurNormalPlayLevel", s.CurNormalPlayLevel);
    v("CurSpecialPlayLevel", s.CurSpecialPlayLevel);
    v("LuckyCoinProbCount", s.LuckyCoinProbCount);
    v("LastGameTime", s.LastGameTime);
    v("LastPopRateGameTime", s.LastPopRateGameTime);
    v("HasShowRate", s.HasShowRate);
    v("GapDays", s.GapDays);
    v("HasFinishRate", s.HasFinishRate);
    v("Coins", s.Coins);
    v("LevelCoinProgress", s.LevelCoinProgress);
    v("LevelCoinIndex", s.LevelCoinIndex);
    v("MergeTubeData", s.MergeTubeData);
    v("LastPlayTime", s.LastPlayTime);
    v("HasShowFortuneWheel", s.HasShowFortuneWheel);
    v("FortuneWheelCount", s.FortuneWheelCount);
    v("NeedHintFortuneWheel", s.NeedHintFortuneWheel);
    v("FortuneWheelOpen", s.FortuneWheelOpen);
    v("PlayFortuneWheelTimer", s.PlayFortuneWheelTimer);
    v("FortuneWheelPopup", s.FortuneWheelPopup);
    v("FortuneWheelStartLevel", s.FortuneWheelStartLevel);
    v("HintThemeHand", s.HintThemeHand);
    v("UnlockTheme", s.UnlockTheme);
    v("CurrentTheme", s.CurrentTheme);
    v("CoinEnoughHintLevel", s.CoinEnoughHintLevel);
    v("IsNewUser", s.IsNewUser);
    v("NewVersionPlayer", s.NewVersionPlayer);
    v("NonIapCoin", s.NonIapCoin);
  }
};
