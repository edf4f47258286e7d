#pragma once
// Screen facts the game asks for: size, safe area, and the screen-sleep rule.
#include "engine/RectTransform.h"

namespace eng {

class Screen {
 public:
  static int Width();
  static int Height();
  // The part of the screen free of notches and rounded corners, in pixels (y down); the whole screen on desktops.
  static RectF SafeArea();
  // Keep the display awake (true) or let it sleep by the system's rule.
  static void SetKeepAwake(bool awake);
  static bool KeepAwake();
};

}  // namespace eng
