#pragma once
// The board the frame benchmarks play on: 12 colours of 4 in 12 tubes and two empty tubes; tube 0
// holds a run of 4 that can pour back and forth between itself and tube 12.
#include "levelfiles/LevelData.h"

namespace bench {

inline LevelData FourteenTubes() {
  LevelData d;
  d.puzzle_id = "bench-14";
  d.tubes = {{1, 1, 1, 1},    {2, 3, 4, 5},    {3, 4, 5, 6},   {4, 5, 6, 7},    {5, 6, 7, 8},
             {6, 7, 8, 9},    {7, 8, 9, 10},   {8, 9, 10, 11}, {9, 10, 11, 12}, {10, 11, 12, 2},
             {11, 12, 2, 3},  {12, 2, 3, 4},   {0, 0, 0, 0},   {0, 0, 0, 0}};
  return d;
}

}  // namespace bench
