#pragma once
// What the level controller needs from the screens and the theme catalogue when it moves on to the
// next level, without depending on them: the layers above fill these in at start-up. Unset entries
// leave out what they stand for (no pop-ups queued, nothing counted as open).
#include <functional>

// The pop-ups a level change can bring up, each queued with its panel's own weight.
enum class DuePopup { DailyChallenge, UnlockTheme, Specified, ThemeHint };

struct LevelFlow {
  // Queues a pop-up; `onOpen` (may be empty) runs when the queue opens it.
  std::function<void(DuePopup popup, std::function<void()> onOpen)> Queue;
  // Opens the queued pop-ups one after another.
  std::function<void()> RunQueue;
  // Panels opened as windows and still open; taps on the board are ignored while there are any.
  std::function<int()> OpenWindowCount;
  // The theme next to unlock exists and unlocks at this level.
  std::function<bool(int level)> ThemeUnlocksAt;
  // The theme table says a theme hint is due (a theme the coins would buy).
  std::function<bool()> NeedHintTheme;
};
