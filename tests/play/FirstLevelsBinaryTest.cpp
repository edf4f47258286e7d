// Through the binary, as a player: the first three levels from a fresh folder, and a bomb level
// lost when its budget runs out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct Played {
  int code = -1;
  std::vector<nlohmann::json> dumps;
  std::string out;
};

Played Vialyn(const std::string& script, const std::string& extra = "") {
  const auto dir = std::filesystem::absolute("player");
  std::filesystem::remove_all(dir);
  const std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn --headless --data-dir " + dir.string() + extra +
                          " --script " + PLAY_SCRIPTS_DIR + "/" + script + " 2>&1";
  Played r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 1 << 16> buf{};
  while (fgets(buf.data(), static_cast<int>(buf.size()), p) != nullptr) {
    const std::string line = buf.data();
    r.out += line;
    if (!line.empty() && line.front() == '{') r.dumps.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::vector<int> Capacities(const nlohmann::json& dump) {
  std::vector<int> out;
  for (const auto& t : dump["tubes"]) out.push_back(t["capacity"]);
  return out;
}

TEST(FirstLevels, AFreshPlayerWinsTheFirstThreeLevelsUsingUndoTheExtraTubeAndReplay) {
  const Played r = Vialyn("first_levels.txt");
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.dumps.size(), 4u) << r.out;
  const auto& level2 = r.dumps[0];
  EXPECT_EQ(level2["normal_level"], 3);  // level 2 won
  EXPECT_EQ(level2["undo"], 4);          // one undo spent; a new player's charges are not refilled
  EXPECT_EQ(level2["pours"], 4);
  EXPECT_EQ(level2["open"], nlohmann::json::array({"Success"}));

  const auto& extra = r.dumps[1];  // a new player's first extra slot: a free use
  EXPECT_EQ(Capacities(extra), (std::vector<int>{4, 4, 4, 1}));
  EXPECT_EQ(extra["free_add_tube"], 1);
  EXPECT_EQ(extra["tube_count"], 1);

  const auto& replayed = r.dumps[2];  // the replay rebuilt the level without the extra slot
  EXPECT_EQ(Capacities(replayed), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(replayed["pours"], 0);

  const auto& end = r.dumps[3];
  EXPECT_EQ(end["normal_level"], 4);
  EXPECT_EQ(end["coins"], 0);
  EXPECT_EQ(end["undo"], 4);
  EXPECT_EQ(end["tube_count"], 1);
  EXPECT_EQ(end["free_add_tube"], 1);
  EXPECT_TRUE(end["guide"].is_null());
  EXPECT_EQ(end["game_desc"], "");
}

TEST(FirstLevels, ABombLevelIsLostWhenItsBudgetRunsOut) {
  std::filesystem::create_directories("rc");
  const auto rc = std::filesystem::absolute("rc/bomb.json");
  FILE* f = std::fopen(rc.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(R"({"bomb_config": {"enable": true, "start": 5, "offset": 5, "guide_step": "5-2", "step": "4-6-25"}})", f);
  std::fclose(f);
  const Played r = Vialyn("bomb_budget.txt", " --remote-config " + rc.string());
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.dumps.size(), 3u) << r.out;
  struct Want {
    int left;
    std::string shown;
    bool lost;
  };
  const std::vector<Want> want = {{2, "2", false}, {1, "1", false}, {0, "0", true}};
  for (size_t i = 0; i < want.size(); ++i) {
    const auto& boom = r.dumps[i]["boom"];
    EXPECT_EQ(r.dumps[i]["mode"], "Boom") << i;
    EXPECT_EQ(boom["colour"], 2) << i;
    EXPECT_EQ(boom["pours_left"], want[i].left) << i;
    EXPECT_EQ(boom["shown"], want[i].shown) << i;
    EXPECT_EQ(boom["lost"], want[i].lost) << i;
  }
  EXPECT_TRUE(r.dumps[2]["selected"].is_null());  // the lost board took no tap
  EXPECT_EQ(r.dumps[2]["open"], nlohmann::json::array({"FailedView"}));
}

}  // namespace
