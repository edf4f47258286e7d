#pragma once
// The board in the game binary: the level controller in the scene, its script commands and dump
// fields, and the demonstration playback behind --autoplay.
#include <iosfwd>

class GameMgr;

namespace app {

// Creates the level controller under the scene root and adds "tap-tube N" and the board's dump
// fields to the script driver. The level itself starts with "Start_game".
GameMgr* InstallBoard(bool vialynOne);

// Plays `levels` levels from the current one by their stored solutions, printing one line per
// level to out; frames run until the playback ends (or maxFrames when >= 0). Returns the exit
// code: 0 when every level was won.
int RunAutoplay(int levels, std::ostream& out, long maxFrames = -1);

}  // namespace app
