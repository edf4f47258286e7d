#pragma once
// Whether the board on screen can still be won, asked of the solver on a worker thread so that no
// frame ever waits for it. A newer board cancels the search still running for an older one; the
// main thread takes the answer once a frame.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "rules/Board.h"
#include "rules/PourRules.h"
#include "rules/Solver.h"

enum class SolverState { Off, Running, Optimal, Unsolvable, Unknown };
const char* SolverStateName(SolverState state);

struct SolverAnswer {
  SolverState status = SolverState::Off;
  int poursLeft = -1;        // the shortest win's length, when known
  rules::Move next{-1, -1};  // the first pour of a win, when one was found
  // Proven: no win from here, or on a bomb level too few pours left to gather the bomb colour.
  // Never a guess.
  bool deadEnd = false;
};

// The answer for one board; runs the search (on whichever thread calls it).
SolverAnswer EvaluateBoard(const rules::Board& board, const rules::SolveOptions& options);

class DeadEndWatch {
 public:
  DeadEndWatch();
  ~DeadEndWatch();
  DeadEndWatch(const DeadEndWatch&) = delete;
  DeadEndWatch& operator=(const DeadEndWatch&) = delete;

  // Searches this board; until its answer comes the status is Running.
  void Ask(const rules::Board& board);
  // The board is not to be searched (the switch is off, balls are hidden, a pour is in flight):
  // a running search is dropped and this is the answer.
  void Set(SolverAnswer answer);
  // Main thread, once a frame: takes a finished answer for the latest board. True when one came.
  bool Poll();
  const SolverAnswer& Answer() const { return _answer; }

  // Limits of one search; the game keeps them small enough for a phone.
  rules::SolveOptions options;

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::thread _worker;  // started at the first question
  std::optional<rules::Board> _job;
  std::uint64_t _jobGen = 0;
  std::optional<SolverAnswer> _done;
  std::uint64_t _doneGen = 0;
  bool _quit = false;
  std::atomic<bool> _cancel{false};
  // Main thread only.
  std::uint64_t _gen = 0;
  SolverAnswer _answer;
};
