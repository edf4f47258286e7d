#pragma once
// A shuffled deal of 15 colours in tubes of 8 with two empty tubes (level arrays, top slot first):
// the dead-end search spends most of the game's budget on it and answers without a proven shortest
// win, so it stands for the longest search a player's board can ask for.
#include "rules/Board.h"

namespace bench {

inline rules::Board HardDeal() {
  return rules::Board::FromLevel({
      {5, 11, 9, 12, 12, 7, 7, 15},   {3, 5, 10, 4, 8, 11, 2, 11},   {6, 13, 13, 14, 12, 8, 10, 2},
      {1, 9, 15, 4, 4, 2, 1, 8},      {15, 13, 1, 3, 7, 6, 2, 1},    {6, 8, 14, 11, 2, 6, 6, 9},
      {9, 12, 6, 3, 2, 9, 8, 5},      {15, 3, 5, 13, 7, 5, 4, 11},   {7, 14, 4, 8, 10, 1, 2, 6},
      {3, 8, 10, 13, 7, 12, 10, 13},  {5, 1, 5, 1, 15, 3, 14, 11},   {14, 7, 9, 12, 12, 13, 3, 11},
      {7, 13, 14, 15, 14, 12, 4, 4},  {9, 5, 15, 14, 1, 15, 2, 10},  {11, 8, 10, 6, 3, 9, 10, 4},
      {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0}});
}

}  // namespace bench
