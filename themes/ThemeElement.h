#pragma once
// One theme of the catalogue, made once per table row: its kind (from the id's prefix), the level
// from which it is available, its price, and its state for the player.
#include <string>

#include "state/GameEnums.h"
#include "themes/ThemeState.h"

class ThemeElement {
 public:
  // Runs RefreshState, so the player record must be loaded first.
  ThemeElement(std::string id, int level, int coins);

  // "TUBE" -> Conduit, "THEME" -> Background, "BALL" -> Color; any other prefix is a tube look.
  static ThemeType KindOf(const std::string& id);
  // The id fragment GData's in-use list is searched by: "TUBE", "THEME" or "BALL".
  static const char* KindKey(ThemeType kind);

  void RefreshState();
  // Coins still needed to own it: 0 when owned or in use.
  int GetNeedCoin() const;
  // On the level-unlock track: handed out on reaching its level, never sold.
  bool IsTrackEntry() const { return level > 0 && coins <= 0; }

  ThemeType theme_type = ThemeType::Conduit;
  std::string id;
  ThemeState state = ThemeState::LockLevel;
  int coins = 0;
  int level = 0;
};
