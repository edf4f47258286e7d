#pragma once
// Whether a level's tube arrays make a playable level, with a reason when they do not.

#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/PourRules.h"

namespace rules {

struct LevelLimits {
  int maxTubes = 32;
  int maxCapacity = 16;
  int maxColour = 64;
};

// Empty text when the level is playable: at least one tube and one ball, every capacity at least
// 1, every colour value within limits, and every colour's balls fitting into the largest tube
// (a colour that cannot gather in one tube can never be finished).
std::string CheckLevel(const std::vector<std::vector<int>>& levelTubes, const LevelLimits& limits = {});

// A level fit to be played: CheckLevel's tests, and not already won at its start. The level tool
// checks shipped levels with it and the game checks downloaded ones.
std::string CheckPlayableLevel(const std::vector<std::vector<int>>& levelTubes);

// Empty text when the level has the shape the level files give every level: all tubes of one size
// and every colour with exactly that many balls, so each colour fills one tube. A colour short of a
// full tube (or over it) can never be gathered.
std::string CheckColoursFillTubes(const std::vector<std::vector<int>>& levelTubes);

// Replays a solution on the level. Empty text when every pour is allowed and the board ends
// solved; otherwise what went wrong and at which pour.
std::string CheckSolution(const std::vector<std::vector<int>>& levelTubes, const std::vector<Move>& steps);

}  // namespace rules
