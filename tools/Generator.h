#pragma once
// Makes the shipped level sets: solvable deals, scored and ordered so that difficulty rises
// smoothly with the level number. Every level is derived from (seed, set, level number) alone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/LevelFiles.h"
#include "rules/Solver.h"

namespace levels {

struct Difficulty {
  int colours = 0;
  int capacity = 0;
  int tubes = 0;
  int length = 0;      // pours of the shipped solution
  int lowerBound = 0;  // blocks - colours
  int gap = 0;         // length - lowerBound
  std::int64_t expanded = 0;
  std::int64_t deadEnds = 0;
  bool shortest = false;
  double score = 0;
};

// Score of a solved deal: solution length, pours above the block bound, and the search's effort
// (boards expanded, dead ends met).
Difficulty Measure(const rules::Board& board, const rules::SolveResult& solved);

// Budget of pours a bomb level gets by default, from the guide table for its level number or
// the (colours, capacity) table; 0 when neither has an entry.
int DefaultBombBudget(int specifiedLevel, int colours, int capacity);
// The (colours, capacity) pairs of the default bomb table.
const std::vector<std::pair<int, int>>& BombTablePairs();

struct GenerateOptions {
  std::uint64_t seed = 1;
  int count = 0;          // levels to make (0: the set's default)
  int stageSize = 0;      // levels per stage file (0: the set's default)
  std::string updateAt = "1766448000000";
  std::function<void(const std::string&)> progress;  // one line per stage, may be empty
};

struct LevelSet {
  Map map;
  std::vector<Stage> stages;
  std::vector<Difficulty> difficulty;  // one per level, in play order
};

LevelSet GenerateNormal(const GenerateOptions& options);
LevelSet GenerateSpecified(const GenerateOptions& options);
LevelSet GenerateDaily(const GenerateOptions& options);

}  // namespace levels
