#pragma once
// The player's persistent data folder (preference store, downloaded maps, logs).
#include <string>

namespace eng {

class Paths {
 public:
  // Default: $XDG_DATA_HOME/vialyn, else ~/.local/share/vialyn. Created on first use.
  static const std::string& DataDir();
  // Points the data folder elsewhere (the --data-dir flag, tests) and creates it; false if it cannot be made.
  static bool SetDataDir(const std::string& dir);
  // Whether the folder was set (SetDataDir succeeded): what is only worth keeping for a player's own
  // runs, not for code that never chose a folder, waits for this.
  static bool Chosen();
  // DataDir() joined with a relative name.
  static std::string InDataDir(const std::string& relative);
  static void ResetForTests();
};

}  // namespace eng
