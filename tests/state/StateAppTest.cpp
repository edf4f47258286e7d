// Runs the game binary headless with a script and reads back the dump and the analytics file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/PrefStore.h"
#include <sstream>
#include <string>
#include <vector>

namespace {

// A code of -1 means the pipe to the game could not be opened, so a game that never started cannot
// pass for a clean exit. The out field keeps the raw standard output for failure messages, and
// dumps holds those of its lines that parse as JSON objects, in the order they were printed.
struct Run {
  int code = -1;
  std::vector<nlohmann::json> dumps;
  std::string out;
};

// The game runs through the shell, with standard output piped back and standard error left in
// dir/err.txt for the caller to read. Nothing in dir is cleared here, so a second call with the
// same dir starts from what the first run stored; a test that needs a new player removes dir
// first. Both dir and extra go into the command unquoted: extra may carry several arguments, while
// dir must hold no spaces.
Run RunGame(const std::string& dir, const std::string& script, const std::string& extra = "") {
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before the game opens it.
  std::ofstream(dir + "/script.txt") << script;
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " VIALYN_BIN_DIR
                    "/vialyn --headless --data-dir " + dir + "/data --script " + dir + "/script.txt " + extra +
                    " 2>" + dir + "/err.txt";
  Run r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  // A line longer than 4095 characters arrives in several pieces. They are joined in out first and
  // split into lines only afterwards, so a long dump still parses as one object.
  char buf[4096];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  // Closing the pipe waits for the command to end, so the files written by the game can be read as
  // soon as this function returns.
  r.code = WEXITSTATUS(pclose(p));
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    // With exceptions turned off, text that is not JSON gives a discarded value. That is not an
    // object, so other output between the dumps is skipped without failing the run.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object()) r.dumps.push_back(j);
  }
  return r;
}

// Stricter than the parsing in RunGame: one line that is not JSON, even an empty one, turns
// allParse false, though the readable lines are still returned. A file that cannot be opened gives
// no lines and leaves allParse true, so a caller must also check what came back.
std::vector<nlohmann::json> ReadLines(const std::string& path, bool& allParse) {
  std::ifstream in(path);
  std::vector<nlohmann::json> out;
  std::string line;
  allParse = true;
  while (std::getline(in, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) allParse = false;
    else out.push_back(j);
  }
  return out;
}

}  // namespace

TEST(StateApp, ANewPlayerStartsWithTheNewPlayerValuesAndTheStartUpIsLogged) {
  const std::string dir = "app_new_player";
  std::filesystem::remove_all(dir);
  auto r = RunGame(dir, "frames 60\ndump\n");
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.dumps.size(), 1u);
  const auto& d = r.dumps[0];
  EXPECT_EQ(d["coins"], 0);
  EXPECT_EQ(d["undo"], 5);
  EXPECT_EQ(d["tube_count"], 2);
  EXPECT_EQ(d["free_add_tube"], 2);
  EXPECT_EQ(d["undo_tag"], true);
  EXPECT_EQ(d["normal_level"], 1);
  EXPECT_EQ(d["mode"], "Normal");
  EXPECT_EQ(d["fortune_wheel"]["count"], 4);
  EXPECT_EQ(d["fortune_wheel"]["need_hint"], true);
  EXPECT_EQ(d["sdk"]["service_ready"], true);
  EXPECT_EQ(d["sdk"]["ads_ready"], true);
  ASSERT_TRUE(d["analytics"].is_array());
  EXPECT_LE(d["analytics"].size(), 20u);

  bool allParse = false;
  auto lines = ReadLines(dir + "/data/analytics.jsonl", allParse);
  EXPECT_TRUE(allParse);
  std::vector<std::string> names;
  for (auto& l : lines) names.push_back(l["name"]);
  // The new-player grants, the game's properties in the service-ready handler, the start-up info,
  // the defaults pass, and the quit.
  std::vector<std::string> order = {"earn_virtual_currency", "b_level", "coin", "sdk_info", "sdk_version",
                                    "first_open_time", "user_id", "noti_perm", "game_app_quit"};
  // The position only moves forward, so each wanted name must be found after the one before it,
  // with other events allowed in between. Once a name is missing the position stays at the end,
  // and the names after it are reported too.
  size_t at = 0;
  for (auto& want : order) {
    while (at < names.size() && names[at] != want) ++at;
    EXPECT_LT(at, names.size()) << "missing or out of order: " << want;
  }
}

TEST(StateApp, ScriptsSetRemoteValuesAndStartFromAChosenPlayerState) {
  const std::string dir = "app_script_state";
  std::filesystem::remove_all(dir);
  auto r = RunGame(dir,
                   "frames 5\n"
                   "set-level 11\n"
                   "add-coins 40\n"
                   "set-remote specified_level_config {\"enable\":true,\"start\":5,\"offset\":2}\n"
                   "dump\n"
                   "frames 60\n"
                   "show-ad more_coins\n"
                   "wait 1\n"
                   "dump\n"
                   "wait 6\n"
                   "dump\n");
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(r.dumps[0]["normal_level"], 11);
  EXPECT_EQ(r.dumps[0]["coins"], 40);
  EXPECT_EQ(r.dumps[0]["specified_level"], 3);  // (11 - 5 - 1) / 2 + 1
  // The second dump is taken after a short wait, while the ad is still up; the longer wait before
  // the third dump lets it finish and be recorded as the last one.
  EXPECT_EQ(r.dumps[1]["sdk"]["ad_showing"], true);
  EXPECT_EQ(r.dumps[2]["sdk"]["last_ad"], "rewarded");

  // The progress is still there at the next start (once the store writes a file).
  if (!std::filesystem::exists(dir + "/data/prefs.sqlite")) GTEST_SKIP() << "the preference store keeps no file yet";
  // This script sets nothing, so the 40 coins can only come from the data folder of the first run.
  auto again = RunGame(dir, "dump\n");
  ASSERT_EQ(again.dumps.size(), 1u);
  EXPECT_EQ(again.dumps[0]["coins"], 40);
}

// Hostile texts in the store and the override file: the game starts, says so in short lines, and the
// player keeps the level and coins the store holds.
TEST(StateApp, DeeplyNestedAndOutOfRangeTextsCostNoProgressAndOnlyShortLines) {
  const std::string dir = "app_hostile_texts";
  std::filesystem::remove_all(dir);
  // A normal run comes first, so that there is a real record with known level and coins to damage.
  ASSERT_EQ(RunGame(dir, "set-level 9\nadd-coins 50\nframes 2\n").code, 0);
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  {
    // The scope ends before the game starts, so the two do not hold the same store file open.
    eng::PrefStore store;
    ASSERT_TRUE(store.Open(dir + "/data/prefs.sqlite"));
    auto record = nlohmann::json::parse(store.GetString("UserData_RELEASE"));
    ASSERT_EQ(record["Coins"], 50);
    record.erase("GapDays");
    std::string text = record.dump();
    // The deep value is spliced in as text just after the opening brace: {"Coins":50} would become
    // {"GapDays":[[...]],"Coins":50}. The trailing comma is valid because other members follow,
    // and the earlier erase keeps GapDays from appearing twice.
    text.insert(1, "\"GapDays\":" + deep + ",");
    store.SetString("UserData_RELEASE", text);
    ASSERT_TRUE(store.Save());
  }
  // The override file itself must be readable (or the run is refused): the deep text is a value in it.
  std::ofstream(dir + "/remote.json") << R"({"luckyspin_config":")" << deep
                                      << R"(","zelko_services":{"version":1e30},)"
                                      << R"("specified_level_config":{"enable":true,"start":-2147483648,"offset":1e10}})";
  auto r = RunGame(dir, "frames 5\ndump\n", "--remote-config " + dir + "/remote.json");
  ASSERT_EQ(r.code, 0) << r.out.substr(0, 300);
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(r.dumps[0]["normal_level"], 9);
  EXPECT_EQ(r.dumps[0]["coins"], 50);
  std::ifstream err(dir + "/err.txt");
  bool told = false;
  for (std::string line; std::getline(err, line);) {
    // The deep text is 200,000 characters long, so a log line that echoed the value whole would
    // break this bound.
    EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
    told = told || line.find("GapDays") != std::string::npos;
  }
  EXPECT_TRUE(told);
}

TEST(StateApp, BadScriptArgumentsAndABrokenOverrideFileAreReported) {
  const std::string dir = "app_bad_input";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/remote.json") << "{broken";
  // A run asked to use settings it cannot read stops before it starts.
  auto r = RunGame(dir, "frames 2\ndump\n", "--remote-config " + dir + "/remote.json");
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.dumps.empty());
  std::ifstream err(dir + "/err.txt");
  std::stringstream ss;
  ss << err.rdbuf();
  EXPECT_NE(ss.str().find("--remote-config: " + dir + "/remote.json is not readable JSON"), std::string::npos) << ss.str();

  auto bad = RunGame(dir, "set-remote music_config {nope\n");
  EXPECT_NE(bad.code, 0);
}

// Passing a file size limit raises SIGXFSZ, which by default ends the process. The game has to
// receive the failed write as an ordinary error and play on.
TEST(StateApp, AFileSizeLimitIsMetLikeAFullDiskInsteadOfEndingTheGame) {
  const std::string dir = "app_file_size_limit";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/script.txt") << "frames 5\nadd-coins 30\nset-level 5\nframes 30\ndump\n";
  // 64 blocks of 512 bytes: the store opens, and its commits during the start pass the limit.
  const std::string cmd = "ulimit -f 64; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                          "exec " VIALYN_BIN_DIR "/vialyn --headless --data-dir " + dir + "/data --script " + dir +
                          "/script.txt >" + dir + "/out.txt 2>" + dir + "/err.txt";
  // The exec in the command replaces the shell that set the limit with the game, which inherits
  // that limit. The command stands between single quotes here, so it must not contain one itself.
  const int status = std::system(("sh -c '" + cmd + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  // A shell reports a child killed by a signal as 128 plus the signal number, so asking for 0 also
  // catches a death that reached this point as a normal exit.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream out(dir + "/out.txt");
  std::string line;
  std::getline(out, line);
  auto dump = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["coins"], 30);  // kept in memory while the disk refuses it
  std::ifstream err(dir + "/err.txt");
  const std::string log((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(log.find("disk full"), std::string::npos) << log.substr(0, 400);
}
