// The game binary's --autoplay from a fresh data folder: the start-up, the board and the stored
// progress together.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Starts the built game through the shell and judges it by its standard output and exit code
// alone. The test runs it twice on one data folder, and the second run must go on where the first
// one stopped. A code of -1 means that the command could not be started or did not exit normally.
struct ProcessRun {
  std::string out;
  int code = -1;
};

ProcessRun Vialyn(const std::string& args) {
  ProcessRun r;
  // Log text on the error stream is thrown away, because the checks expect the result lines at the
  // very start of the output.
  const std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), static_cast<int>(buf.size()), p) != nullptr) r.out += buf.data();
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(AutoplayBinary, PlaysTheFirstFiftyLevelsFromAFreshFolderAndKeepsTheProgress) {
  const auto dir = std::filesystem::temp_directory_path() / ("vialyn-autoplay-" + std::to_string(getpid()));
  // A folder left by an earlier process with the same id would make the first run begin at a later
  // level.
  std::filesystem::remove_all(dir);
  const std::string data = " --headless --data-dir " + dir.string();

  ProcessRun first = Vialyn("--autoplay 50" + data);
  EXPECT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out.rfind("level 1: won in 1 pours\n", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("level 50: won in "), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("not won"), std::string::npos) << first.out;

  ProcessRun next = Vialyn("--autoplay 1" + data);
  EXPECT_EQ(next.code, 0);
  EXPECT_EQ(next.out.rfind("level 51: won in ", 0), 0u) << next.out;
  std::filesystem::remove_all(dir);
}

}  // namespace
