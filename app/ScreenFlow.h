#pragma once
// How the screens and the level loop meet in the binary: what the level controller asks of the
// screens and the theme track (open windows, the pop-up queue, theme unlocks), and the playback's
// way through the result screens and pop-ups.

namespace app {

// One step of a player moving on: presses Next on the success panel, Continue on the level-coins
// reward, declines or closes any other pop-up on top, and Play on the main screen. Presses only
// buttons a tap would reach, so it waits out their entrance animations.
void MoveScreensOn();

}  // namespace app
