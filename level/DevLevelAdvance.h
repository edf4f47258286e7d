#pragma once
// Development path until the level result screens exist: a won level goes on to the next normal
// level once its last ball has landed (a short pause after "game_end"), with no success panel.
// The result screens take over "game_end" and remove this.
class DevLevelAdvance {
 public:
  static constexpr float PauseAfterWin = 0.5f;
  static void Install();
  static void Uninstall();
  static bool Installed();
};
