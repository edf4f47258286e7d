#pragma once
// The skin and ball colours the board uses until the theme catalogue takes them over: the first
// entry of "config/Skins" and the set in "config/SkinBallColors", read once.
#include "board/SkinConfig.h"

class SkinCatalog {
 public:
  static const SkinConfig& DefaultSkin();
  static const SkinBallColors& DefaultBallColors();
  // Replace the loaded values (tests, theme changes).
  static void SetDefaultSkin(const SkinConfig& skin);
  static void SetDefaultBallColors(const SkinBallColors& colors);
  static void ResetForTests();
};
