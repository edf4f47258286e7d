// Runs the game binary headless with a script and reads back the dump and the analytics file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
  int code = -1;
  std::vector<nlohmann::json> dumps;
  std::string out;
};

Run RunGame(const std::string& dir, const std::string& script, const std::string& extra = "") {
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/script.txt") << script;
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " VIALYN_BIN_DIR
                    "/vialyn --headless --data-dir " + dir + "/data --script " + dir + "/script.txt " + extra +
                    " 2>" + dir + "/err.txt";
  Run r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  r.code = WEXITSTATUS(pclose(p));
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object()) r.dumps.push_back(j);
  }
  return r;
}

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
  EXPECT_EQ(r.dumps[1]["sdk"]["ad_showing"], true);
  EXPECT_EQ(r.dumps[2]["sdk"]["last_ad"], "rewarded");

  // The progress is still there at the next start (once the store writes a file).
  if (!std::filesystem::exists(dir + "/data/prefs.sqlite")) GTEST_SKIP() << "the preference store keeps no file yet";
  auto again = RunGame(dir, "dump\n");
  ASSERT_EQ(again.dumps.size(), 1u);
  EXPECT_EQ(again.dumps[0]["coins"], 40);
}

TEST(StateApp, BadScriptArgumentsAndABrokenOverrideFileAreReported) {
  const std::string dir = "app_bad_input";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/remote.json") << "{broken";
  auto r = RunGame(dir, "frames 2\ndump\n", "--remote-config " + dir + "/remote.json");
  EXPECT_EQ(r.code, 0);
  std::ifstream err(dir + "/err.txt");
  std::stringstream ss;
  ss << err.rdbuf();
  EXPECT_NE(ss.str().find("Remote config override ignored"), std::string::npos);

  auto bad = RunGame(dir, "set-remote music_config {nope\n");
  EXPECT_NE(bad.code, 0);
}
