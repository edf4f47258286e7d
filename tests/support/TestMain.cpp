// Test entry point: CTest runs every test case as its own process, many at once, all from the same
// working folder. Each process moves into a fresh scratch folder of its own, so tests that write
// relative paths never meet another test's files. The folder is removed when the run passes.
// Every process (and every binary it starts) gets the same surroundings, also when a test binary is
// run by hand: no display and no sound card, the software renderer (byte-identical pictures), web
// requests to the loopback address only, the game's texts in English whatever the locale, the
// source tree's data (test binaries live outside bin/, where the game looks for it), and a player's
// data folder inside the scratch folder, so no test reads or writes the real player's files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

int main(int argc, char** argv) {
  for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", "dummy"}, std::pair{"SDL_AUDIODRIVER", "dummy"},
                                    std::pair{"SDL_RENDER_DRIVER", "software"},
                                    std::pair{"VIALYN_NET_LOOPBACK_ONLY", "1"}, std::pair{"LC_ALL", "C"},
                                    std::pair{"VIALYN_RESOURCES", VIALYN_DATA_DIR}})
    setenv(name, value, 1);
  ::testing::InitGoogleMock(&argc, argv);
  std::string pattern = (std::filesystem::current_path() / "run-XXXXXX").string();
  const char* scratch = mkdtemp(pattern.data());
  if (scratch == nullptr || chdir(scratch) != 0) {
    std::cerr << "cannot make a scratch folder under " << std::filesystem::current_path() << "\n";
    return 2;
  }
  setenv("XDG_DATA_HOME", (std::filesystem::path(scratch) / "xdg-data").c_str(), 1);
  const int result = RUN_ALL_TESTS();
  if (result == 0) {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(scratch).parent_path(), ec);
    std::filesystem::remove_all(scratch, ec);
  }
  return result;
}
