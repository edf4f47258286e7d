#pragma once
// Ways to deal a board.

#include "rules/Board.h"
#include "tools/Rng.h"

namespace levels {

// Every ball shuffled uniformly over `colours` full tubes of `capacity`, plus `spare` empty tubes.
rules::Board ShuffledDeal(int colours, int capacity, int spare, Rng& rng);

// The sorted board with `swaps` random exchanges of two balls of different colours: a knob for
// how mixed the deal is (a large count comes close to a full shuffle).
rules::Board SwappedDeal(int colours, int capacity, int spare, int swaps, Rng& rng);

}  // namespace levels
