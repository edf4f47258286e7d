#pragma once
// What the result screens read of the theme catalogue: the themes that unlock by level, in the
// order they unlock. Filled in by the theme layer at start-up; empty, no progress is shown.
#include <functional>
#include <optional>
#include <string>

struct ThemeTrackEntry {
  std::string id;
  int level = 0;          // unlock level
  int previousLevel = 0;  // level at which the theme before it unlocked
  std::string thumb;      // picture resource, may be empty
};

struct ThemeTrack {
  // The theme to be unlocked next, and the one after it.
  static inline std::function<std::optional<ThemeTrackEntry>()> NextToUnlock;
  static inline std::function<std::optional<ThemeTrackEntry>()> AfterNext;
  // Level of the last theme that unlocks by level (0: none).
  static inline std::function<int()> LastLevelThemeLevel;
  // Coin price of every theme together.
  static inline std::function<int()> TotalCoinPrice;
};
