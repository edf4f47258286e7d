/*
 * Tests level arrays and answers in text: empty when the test passes, otherwise the first fault
 * found. CheckPlayableLevel builds on CheckLevel, while CheckColoursFillTubes looks at the shape
 * alone and applies no limits. CheckSolution replays pours on a board of its own and leaves the
 * level as it was.
 */
#include "rules/LevelCheck.h"

#include <algorithm>

namespace rules {

std::string CheckLevel(const std::vector<std::vector<int>>& levelTubes, const LevelLimits& limits) {
  if (levelTubes.empty()) return "level has no tubes";
  if (static_cast<int>(levelTubes.size()) > limits.maxTubes)
    return "level has " + std::to_string(levelTubes.size()) + " tubes (at most " +
           std::to_string(limits.maxTubes) + ")";
  // The raw arrays are checked before a Board is built, because ColourCounts sizes its list by the
  // largest colour and a huge value would make it allocate that much.
  for (std::size_t i = 0; i < levelTubes.size(); ++i) {
    const auto& t = levelTubes[i];
    if (t.empty()) return "tube " + std::to_string(i) + " has no slots";
    if (static_cast<int>(t.size()) > limits.maxCapacity)
      return "tube " + std::to_string(i) + " has " + std::to_string(t.size()) + " slots (at most " +
             std::to_string(limits.maxCapacity) + ")";
    // Zero and negative values pass, as they stand for empty slots.
    for (int v : t)
      if (v > limits.maxColour)
        return "tube " + std::to_string(i) + " holds colour " + std::to_string(v) + " (at most " +
               std::to_string(limits.maxColour) + ")";
  }
  const Board board = Board::FromLevel(levelTubes);
  if (board.BallCount() == 0) return "level has no balls";
  const auto counts = board.ColourCounts();
  const int largest = board.MaxCapacity();
  // The limit is the largest single tube, not the sum of slots: with two tubes of 4, five balls of
  // one colour are refused though 8 slots exist.
  for (std::size_t c = 1; c < counts.size(); ++c)
    if (counts[c] > largest)
      return "colour " + std::to_string(c) + " has " + std::to_string(counts[c]) +
             " balls but the largest tube holds " + std::to_string(largest);
  return {};
}

std::string CheckPlayableLevel(const std::vector<std::vector<int>>& levelTubes) {
  if (std::string fault = CheckLevel(levelTubes); !fault.empty()) return fault;
  if (IsSolved(Board::FromLevel(levelTubes))) return "level is won before the first pour";
  return {};
}

std::string CheckColoursFillTubes(const std::vector<std::vector<int>>& levelTubes) {
  if (levelTubes.empty()) return "level has no tubes";
  const std::size_t capacity = levelTubes.front().size();
  for (std::size_t i = 1; i < levelTubes.size(); ++i)
    if (levelTubes[i].size() != capacity)
      return "tube " + std::to_string(i) + " has " + std::to_string(levelTubes[i].size()) + " slots, tube 0 " +
             std::to_string(capacity);
  const auto counts = Board::FromLevel(levelTubes).ColourCounts();
  // Colour numbers may have gaps, so a count of 0 is skipped. With tubes of 4, both 3 and 8 balls
  // of a colour are refused.
  for (std::size_t c = 1; c < counts.size(); ++c)
    if (counts[c] != 0 && static_cast<std::size_t>(counts[c]) != capacity)
      return "colour " + std::to_string(c) + " has " + std::to_string(counts[c]) + " balls, a tube holds " +
             std::to_string(capacity);
  return {};
}

std::string CheckSolution(const std::vector<std::vector<int>>& levelTubes, const std::vector<Move>& steps) {
  Board board = Board::FromLevel(levelTubes);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // A list that goes on after the win is refused too. Pours are numbered from 0 in the messages.
    if (IsSolved(board)) return "solved before pour " + std::to_string(i) + " of " + std::to_string(steps.size());
    // A return of 0 covers both a refused pour and a tube number that does not exist.
    if (ApplyPour(board, steps[i]) == 0)
      return "pour " + std::to_string(i) + " (" + std::to_string(steps[i].origin) + " -> " +
             std::to_string(steps[i].target) + ") is not allowed";
  }
  if (!IsSolved(board)) return "not solved after " + std::to_string(steps.size()) + " pours";
  return {};
}

}  // namespace rules
