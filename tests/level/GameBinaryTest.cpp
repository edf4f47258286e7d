// The game binary with the board: --autoplay and the script driver's board commands, each from a
// fresh data folder, so the start-up, the board and the stored progress are checked together.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

struct ProcessRun {
  std::string out;
  int code = -1;
};

ProcessRun Vialyn(const std::string& args, const std::string& stdinText = "") {
  ProcessRun r;
  std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn " + args + " 2>&1";
  if (!stdinText.empty()) cmd = "printf '" + stdinText + "' | " + cmd;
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
  std::filesystem::remove_all(dir);
  const std::string data = " --headless --data-dir " + dir.string();

  ProcessRun first = Vialyn("--autoplay 50" + data);
  EXPECT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("level 1: won in 1 pours\n"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("level 50: won in "), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("not won"), std::string::npos) << first.out;

  ProcessRun next = Vialyn("--autoplay 1" + data);
  EXPECT_EQ(next.code, 0);
  EXPECT_NE(next.out.find("level 51: won in "), std::string::npos) << next.out;
  std::filesystem::remove_all(dir);
}

TEST(BoardScript, TapTubePoursAndDumpShowsTheBoard) {
  const auto dir = std::filesystem::temp_directory_path() / ("vialyn-script-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string args = "--headless --data-dir " + dir.string() + " --script -";
  // Level 1: two tubes of two balls of colour 1.
  ProcessRun r = Vialyn(args, "tap-tube 1\\nwait 0.2\\ndump\\ntap-tube 0\\nwait 0.6\\ndump\\n");
  ASSERT_EQ(r.code, 0) << r.out;
  const auto lifted = r.out.find(R"("selected":1)");
  EXPECT_NE(lifted, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"("tubes":[{"balls":[1,1],"capacity":4,"covered":[false,false]})"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"("pours":1)", lifted), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"({"balls":[1,1,1,1],"capacity":4)", lifted), std::string::npos) << r.out;

  // The won level was stored: the next run opens on the main screen, and Play shows level 2, of
  // three tubes.
  ProcessRun bad = Vialyn(args, "press UIRoot/Normal/Main/PlayBtn\\ntap-tube 7\\n");
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.out.find("tap-tube: no tube 7 (the board has 3)"), std::string::npos) << bad.out;
  std::filesystem::remove_all(dir);
}

// The dump lines of a run, in order.
std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  size_t at = 0;
  while (at < out.size()) {
    size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    at = end + 1;
  }
  return dumps;
}

TEST(BoardScript, SetLevelReplacesTheBoardInPlayWithTheChosenLevel) {
  const auto dir = std::filesystem::temp_directory_path() / ("vialyn-setlevel-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string args = "--headless --data-dir " + dir.string() + " --script -";
  // A lifted ball and a pour on level 1 must not survive the jump.
  ProcessRun jump = Vialyn(args, "tap-tube 1\\nwait 0.2\\nset-level 12\\nframes 2\\ndump\\n");
  ASSERT_EQ(jump.code, 0) << jump.out;
  // The board a fresh start on the stored level 12 builds once Play is pressed (past the fortune
  // wheel, which offers its free spin on the day's first start from level 9 on).
  ProcessRun fresh = Vialyn(args, "frames 40\\npress UIRoot/Mask/FortuneWheelView/Box/CloseBtn\\nframes 40\\n"
                                  "press UIRoot/Normal/Main/PlayBtn\\ndump\\n");
  ASSERT_EQ(fresh.code, 0) << fresh.out;
  const auto a = Dumps(jump.out);
  const auto b = Dumps(fresh.out);
  ASSERT_EQ(a.size(), 1u) << jump.out;
  ASSERT_EQ(b.size(), 1u) << fresh.out;
  EXPECT_EQ(a[0]["normal_level"], 12);
  EXPECT_EQ(a[0]["tubes"], b[0]["tubes"]);
  EXPECT_TRUE(a[0]["selected"].is_null());
  EXPECT_EQ(a[0]["pours"], 0);
  std::filesystem::remove_all(dir);
}

TEST(BoardScript, NumbersPastTheIntRangeAreRefusedRatherThanWrapped) {
  const auto dir = std::filesystem::temp_directory_path() / ("vialyn-bignum-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string args = "--headless --data-dir " + dir.string() + " --script -";
  struct Case {
    const char* line;  // each would land on a small number once narrowed to an int
    const char* error;
  };
  const Case cases[] = {
      {"tap-tube 4294967296", "tap-tube: no tube 4294967296"},
      {"set-level 4294967297", "set-level: the level is too large"},
      {"add-coins 4294967295", "add-coins: the amount is too large"},
  };
  for (const auto& c : cases) {
    ProcessRun r = Vialyn(args, std::string(c.line) + "\\ndump\\n");
    EXPECT_NE(r.code, 0) << c.line;
    EXPECT_NE(r.out.find(c.error), std::string::npos) << c.line << "\n" << r.out;
    EXPECT_TRUE(Dumps(r.out).empty()) << c.line;  // the script stops at the refused line
  }
  ProcessRun after = Vialyn(args, "dump\\n");
  const auto d = Dumps(after.out);
  ASSERT_EQ(d.size(), 1u) << after.out;
  EXPECT_EQ(d[0]["normal_level"], 1);
  EXPECT_EQ(d[0]["coins"], 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
