#pragma once
// The board as a plain value: what a level is, without any picture of it.
// The game's tubes and the level tool both decide every rule on this value.

#include <cstddef>
#include <utility>
#include <vector>

namespace rules {

// A ball colour is an int from 1; level arrays use 0 (or less) for an empty slot.
using Colour = int;
constexpr Colour kNoColour = 0;

struct Tube {
  Tube() = default;
  Tube(int capacity_, std::vector<Colour> balls_) : capacity(capacity_), balls(std::move(balls_)) {}

  int capacity = 0;
  std::vector<Colour> balls;  // bottom ball first, top ball last
  // Marks of the special rules, bottom first; a ball past the end of a list is unmarked. A covered
  // ball hides its colour from the player; a full one belongs to a finished tube and keeps its
  // cover state for good.
  std::vector<bool> covered;
  std::vector<bool> full;

  int Count() const { return static_cast<int>(balls.size()); }
  int Free() const { return capacity - Count(); }
  bool IsEmpty() const { return balls.empty(); }
  Colour Top() const { return balls.empty() ? kNoColour : balls.back(); }
  bool IsCovered(int k) const { return k >= 0 && k < static_cast<int>(covered.size()) && covered[static_cast<std::size_t>(k)]; }
  bool IsFull(int k) const { return k >= 0 && k < static_cast<int>(full.size()) && full[static_cast<std::size_t>(k)]; }
  void SetCovered(int k, bool on);
  void SetFull(int k, bool on);
  // Moves the top ball with its marks onto `to`.
  void MoveTopTo(Tube& to);

  // A level tube array: element 0 is the top slot, its length the capacity. Empty slots are
  // skipped, so balls always rest on the bottom as they do on screen.
  static Tube FromLevelArray(const std::vector<int>& slots);
  std::vector<int> ToLevelArray() const;

  bool operator==(const Tube&) const = default;
};

struct Board {
  std::vector<Tube> tubes;

  // What the special rules add to normal play (all off for a plain deal).
  bool daily = false;     // a pour moves one ball, unless the balls below belong to a finished tube
  bool question = false;  // a pour stops before a covered ball; a tube's new top is uncovered as it lands
  Colour bombColour = kNoColour;
  bool bombArmed = false;
  int bombLeft = 0;   // pours left while armed
  int bombGrant = 0;  // the budget last granted; an undo never gives back more than that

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
