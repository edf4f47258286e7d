#pragma once
// Demonstration playback: plays levels by tapping each level's stored solution, one pour at a
// time, while the player's own taps on tubes are ignored. Reports one line per level.
#include <functional>
#include <string>

class GameMgr;

class AutoPlayer {
 public:
  AutoPlayer() = default;
  ~AutoPlayer() { Stop(); }
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;
  // Longest a level may take before it counts as not won (game seconds).
  static constexpr double LevelTimeLimit = 120.0;

  // Plays `levels` levels from the current one. `print` gets each report line; `done` is called
  // once with whether every level was won.
  void Start(GameMgr* mgr, int levels, std::function<void(const std::string&)> print,
             std::function<void(bool allWon)> done);
  void Stop();
  // Called every frame the playback waits for the next level (or for an open window to go): it
  // moves the result screens and pop-ups on as a player would. Without it the playback raises
  // "next_level" itself once a level is won.
  void SetAdvancer(std::function<void()> advance) { _advance = std::move(advance); }
  // Longest wait for the next level after a win (game seconds).
  static constexpr double AdvanceTimeLimit = 30.0;
  // Advances the playback by one frame of dt game seconds.
  void Tick(float dt);

  bool Running() const { return _running; }
  bool AllWon() const { return _allWon; }
  int Played() const { return _played; }

 private:
  enum class Phase { WaitLevel, WaitIdle, Lifted, WaitEnd, Advancing };
  void BeginLevel();
  void Finish(bool won, const std::string& reason);
  void OnGameEnd(int nextLevel);
  void OnGameStart();

  GameMgr* _mgr = nullptr;
  std::function<void(const std::string&)> _print;
  std::function<void(bool)> _done;
  std::function<void()> _advance;
  bool _running = false;
  bool _allWon = true;
  int _target = 0;
  int _played = 0;
  int _levelNumber = 0;
  size_t _step = 0;
  Phase _phase = Phase::WaitLevel;
  double _levelTime = 0.0;
  double _phaseTime = 0.0;
  bool _won = false;
  int _wonPours = 0;
  bool _newLevel = false;
};
