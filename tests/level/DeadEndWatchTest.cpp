// The dead-end answer for a board, and the worker that searches for it without holding up frames.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench/HardDeal.h"
#include "level/DeadEndWatch.h"
#include "rules/PlayRules.h"

namespace {

rules::Board Level(std::vector<std::vector<int>> bottomFirst, int capacity = 4) {
  rules::Board b;
  for (auto& t : bottomFirst) b.tubes.push_back(rules::Tube{capacity, std::move(t)});
  return b;
}

// A winnable board whose shortest win is 6 pours, and the board one careless pour makes of it.
const rules::Board kWinnable = Level({{1, 1, 1, 2}, {3, 3, 2, 3}, {1, 3, 2, 2}, {}});
const rules::Board kLost = Level({{1, 1, 1, 2}, {3, 3, 2}, {1, 3, 2, 2}, {3}});

rules::Board WithBomb(rules::Board b, int colour, int left) {
  b.bombArmed = true;
  b.bombColour = colour;
  b.bombLeft = left;
  b.bombGrant = left;
  return b;
}

bool WaitFor(DeadEndWatch& w, double seconds = 5.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (w.Poll()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace

TEST(DeadEndAnswer, IsADeadEndOnlyWhenProven) {
  rules::SolveOptions tiny;
  tiny.maxExpanded = 1;  // runs out at once
  const struct {
    const char* name;
    rules::Board board;
    rules::SolveOptions options;
    SolverState status;
    int poursLeft;
    bool deadEnd;
  } cases[] = {
      {"winnable", kWinnable, {}, SolverState::Optimal, 6, false},
      {"no win left", kLost, {}, SolverState::Unsolvable, -1, true},
      {"won", Level({{1, 1}, {2, 2}}, 2), {}, SolverState::Optimal, 0, false},
      {"bomb with enough pours left", WithBomb(kWinnable, 3, 6), {}, SolverState::Optimal, 6, false},
      // Gathering the 1s (two runs, one at a tube's bottom) may take a single pour and defuse it.
      {"bomb: a longer win, but the bomb colour may still be gathered", WithBomb(kWinnable, 1, 5), {},
       SolverState::Optimal, 6, false},
      // The 3s lie in three runs: two pours at least, one is left.
      {"bomb: too few pours left to gather its colour", WithBomb(kWinnable, 3, 1), {}, SolverState::Optimal, 6, true},
      {"search out of budget", kLost, tiny, SolverState::Unknown, -1, false},
      {"a board the search does not take (capacity 9)", Level({{1, 2, 1, 2, 1, 2, 1, 2, 1}, {2, 1, 2, 1, 2, 1, 2, 1, 2}, {}}, 9),
       {}, SolverState::Unknown, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SolverAnswer a = EvaluateBoard(c.board, c.options);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.poursLeft, c.poursLeft);
    EXPECT_EQ(a.deadEnd, c.deadEnd);
  }
  const SolverAnswer a = EvaluateBoard(kWinnable, {});
  rules::Board b = kWinnable;
  EXPECT_GT(rules::PlayPour(b, a.next.origin, a.next.target), 0) << "the first pour of the win is allowed";
}

TEST(DeadEndWatch, AnswersForTheLatestBoardOnly) {
  DeadEndWatch w;
  EXPECT_EQ(w.Answer().status, SolverState::Off);
  w.Ask(kWinnable);
  EXPECT_EQ(w.Answer().status, SolverState::Running);
  // Asked again before the first answer was taken: only the second board's answer is given.
  w.Ask(kLost);
  ASSERT_TRUE(WaitFor(w));
  EXPECT_EQ(w.Answer().status, SolverState::Unsolvable);
  EXPECT_TRUE(w.Answer().deadEnd);

  // An answer set meanwhile is not overwritten by the search it dropped.
  w.Ask(kWinnable);
  SolverAnswer off;
  w.Set(off);
  EXPECT_FALSE(WaitFor(w, 0.2));
  EXPECT_EQ(w.Answer().status, SolverState::Off);
}

TEST(DeadEndAnswer, ACancelledSearchKnowsNothing) {
  std::atomic<bool> stop{true};
  rules::SolveOptions options;
  options.cancel = &stop;
  const SolverAnswer a = EvaluateBoard(kLost, options);
  EXPECT_EQ(a.status, SolverState::Unknown);
  EXPECT_FALSE(a.deadEnd);
}

TEST(DeadEndWatch, ANewBoardTakesOverFromALongSearchAndTheWatchStopsWithOneRunning) {
  // A long search.
  const rules::Board hard = bench::HardDeal();
  DeadEndWatch w;
  w.options.maxSeconds = 600;
  w.options.maxExpanded = 1'000'000'000;
  w.Ask(hard);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  w.Ask(kLost);
  ASSERT_TRUE(WaitFor(w, 30.0));
  EXPECT_EQ(w.Answer().status, SolverState::Unsolvable);
  w.Ask(hard);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Leaving the scope cancels the search and joins the thread.
}
