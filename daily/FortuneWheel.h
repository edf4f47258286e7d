#pragma once
// The daily fortune wheel's rules, apart from its pictures: the draw, the free and the paid spins of
// the day, the states of the panel and what its parts show in each, the grant of the reward, the
// countdown to the next local midnight and the once-a-day self-opening. The panel plays the
// animations and calls back at their ends (EndTurn, EndClaim).
#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Single.h"
#include "daily/WheelReward.h"

// What the panel's parts show; each state changes some of them and keeps the rest.
struct WheelFace {
  bool showTimer = false;       // the countdown runs
  std::string timerKey;         // localization key of the timer text while no countdown runs
  bool bottomText = false;      // "AttemptsOver" "TryTommorrow"
  bool mainButton = true;
  std::string buttonKey = "FreeSpin";
  bool adMark = false;
  float wheelAlpha = 1.f;
  bool closeEnabled = true;
};

class FortuneWheel : public Single<FortuneWheel> {
  friend class Single<FortuneWheel>;

 public:
  static constexpr int FirstSpinSector = 6;  // a player's very first spin pays 200 coins
  static constexpr const char* AdPlacement = "luckyspin";
  static constexpr float TurnSeconds = 5.f;

  // The sector r lands on: the first whose running sum of weights exceeds r; sector 0 if none does.
  // Negative weights count as 0.
  static int GetRandomResult(const std::vector<float>& weights, float r);
  // A draw with the configured weights and the game's random generator, with the first-spin rule.
  int Draw() const;
  // Rotation of the wheel at the end of a turn to `sector`: six turns and the sector's offset.
  static float TargetAngle(int sector) { return -(2160.f + 45.f * static_cast<float>(sector)); }

  // The wheel's panel is created: the first time ever, its first close is reported.
  void OnCreated();
  // The panel is shown; `openedBySelf` when the main screen opened it.
  void Show(bool openedBySelf);
  void Hide();
  bool Shown() const { return _shown; }

  // The main button. Free spins turn at once, paid ones after a watched advertisement; without an
  // advertisement ready nothing is spent and false comes back (the panel shows "AdsNotReady").
  bool PressMain();
  // The turn's animation ended: the reward is granted, the panel waits for the claim tap.
  void EndTurn();
  // The claim animation ended (for boosters the in-game counters are told), back to the day's state.
  void EndClaim();
  // A new local day while the panel is open.
  void OnNewDay();
  // The close button: false while a turn runs.
  bool Close();

  // "Xh Ym Zs" to the next midnight while the countdown runs; empty (and the countdown stops) after it.
  std::string Countdown();

  FortuneState State() const { return _state; }
  const WheelFace& Face() const { return _face; }
  int LastSector() const { return _sector; }
  bool FirstOpen() const { return _firstOpen; }
  bool OpenedBySelf() const { return _openedBySelf; }
  bool AwaitingAd() const { return _awaitingAd; }
  const DateTime& OpenDate() const { return _openDate; }

  // Starts the turn's animation to a sector (the panel sets it).
  std::function<void(int sector)> OnTurn;
  // Starts the claim animation (the panel sets it).
  std::function<void(int sector)> OnClaim;
  // The state changed (the panel redraws).
  std::function<void()> OnChanged;

  // Whether the main screen opens the wheel by itself now (once a day, from the start level).
  static bool ShouldSelfOpen(bool variantOne);

 private:
  FortuneWheel() = default;
  FortuneState DayState() const;
  void ChangeState(FortuneState state);
  void BeginTurn(int sector);
  void Grant() const;

  FortuneState _state = FortuneState::None;
  WheelFace _face;
  int _sector = -1;
  DateTime _openDate;
  bool _firstOpen = false;
  bool _openedBySelf = false;
  bool _awaitingAd = false;
  bool _shown = false;
};
