#pragma once
// Where the built-in data lives, found from the running binary's folder: under the install prefix
// (bin/../share/vialyn) when installed, data/ beside bin/ in a build tree. Only paths relative to the
// binary are used, so an installed copy carries no path of the tree it was built from and can be moved.
// No SDL here: the level tool finds the data the same way.
#include <filesystem>

namespace eng {

// The data folder for a binary in binDir; empty when neither place holds one.
std::filesystem::path DataRootNear(const std::filesystem::path& binDir);
// The running binary's folder, read from the system; empty when it cannot be told.
std::filesystem::path ExecutableDir();

}  // namespace eng
