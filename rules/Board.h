#pragma once
// The board as a plain value: what a level is, without any picture of it.
// The game's tubes and the level tool both decide every rule on this value.

#include <cstddef>
#include <vector>

namespace rules {

// A ball colour is an int from 1; level arrays use 0 (or less) for an empty slot.
using Colour = int;
constexpr Colour kNoColour = 0;

struct Tube {
  int capacity = 0;
  std::vector<Colour> balls;  // bottom ball first, top ball last

  int Count() const { return static_cast<int>(balls.size()); }
  int Free() const { return capacity - Count(); }
  bool IsEmpty() const { return balls.empty(); }
  Colour Top() const { return balls.empty() ? kNoColour : balls.back(); }

  // A level tube array: element 0 is the top slot, its length the capacity. Empty slots are
  // skipped, so balls always rest on the bottom as they do on screen.
  static Tube FromLevelArray(const std::vector<int>& slots);
  std::vector<int> ToLevelArray() const;

  bool operator==(const Tube&) const = default;
};

struct Board {
  std::vector<Tube> tubes;

  static Board FromLevel(const std::vector<std::vector<int>>& levelTubes);
  std::vector<std::vector<int>> ToLevel() const;

  std::size_t TubeCount() const { return tubes.size(); }
  int MaxCapacity() const;
  int BallCount() const;
  // Balls per colour, indexed by colour (entry 0 unused); sized to the largest colour + 1.
  std::vector<int> ColourCounts() const;
  // Number of distinct colours on the board.
  int ColourKinds() const;

  bool operator==(const Board&) const = default;
};

}  // namespace rules
