#pragma once
// The skin and the ball colours the board builds with: the first entry of "config/Skins" (read
// once), whose tube look and ball colours the theme catalogue replaces with the themes in use.
// Without a catalogue the balls take the built-in set.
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
