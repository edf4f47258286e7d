#pragma once
// A form of a board that ignores the order of the tubes and the names of the colours, for hashing
// boards and telling apart deals that are really the same puzzle.

#include <cstdint>
#include <vector>

#include "rules/Board.h"

namespace rules {

// The board with its tubes sorted and its colours renamed 1, 2, ... in order of first appearance.
// Equal results mean the boards are the same puzzle up to tube order and colour names; the form
// is computed by a fixed refinement, so a rare pair of such boards may still get different forms.
Board CanonicalBoard(const Board& board);

// Compact encoding of CanonicalBoard: per tube its capacity, its ball count and its balls.
std::vector<std::uint8_t> CanonicalKey(const Board& board);
std::uint64_t CanonicalHash(const Board& board);

}  // namespace rules
