/*
 * Tests a short list of relative places for a data folder and reads the running binary's folder
 * from Linux's /proc link, turning filesystem errors into empty paths.
 */
#include "engine/DataRoot.h"

#include <system_error>

namespace fs = std::filesystem;

namespace eng {

fs::path DataRootNear(const fs::path& binDir) {
  if (binDir.empty()) return {};
  std::error_code ec;
  for (const char* rel : {VIALYN_INSTALL_DATA_REL, "../data"}) {
    const fs::path dir = (binDir / rel).lexically_normal();
    if (fs::is_directory(dir, ec)) return dir;
  }
  return {};
}

fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

}  // namespace eng
