// Through the binary, as a player: the first three levels from a fresh folder, and a bomb level
// lost when its budget runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/VialynRun.h"

namespace {

using vialyn_run::Player;
using vialyn_run::Result;

// One of the play scripts, from a fresh data folder.
Result Play(const Player& player, const std::string& script) {
  return player.Run("--script " + std::string(PLAY_SCRIPTS_DIR) + "/" + script);
}

std::vector<int> Capacities(const nlohmann::json& dump) {
  std::vector<int> out;
  for (const auto& t : dump["tubes"]) out.push_back(t["capacity"]);
  return out;
}

TEST(FirstLevels, AFreshPlayerWinsTheFirstThreeLevelsUsingUndoTheExtraTubeAndReplay) {
  const Result r = Play(Player("player"), "first_levels.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto dumps = r.Dumps();
  ASSERT_EQ(dumps.size(), 4u) << r.out << r.err;
  const auto& level2 = dumps[0];
  EXPECT_EQ(level2["normal_level"], 3);  // level 2 won
  EXPECT_EQ(level2["undo"], 4);          // one undo spent; a new player's charges are not refilled
  EXPECT_EQ(level2["pours"], 4);
  EXPECT_EQ(level2["open"], nlohmann::json::array({"Success"}));

  const auto& extra = dumps[1];  // a new player's first extra slot: a free use
  EXPECT_EQ(Capacities(extra), (std::vector<int>{4, 4, 4, 1}));
  EXPECT_EQ(extra["free_add_tube"], 1);
  EXPECT_EQ(extra["tube_count"], 1);

  const auto& replayed = dumps[2];  // the replay rebuilt the level without the extra slot
  EXPECT_EQ(Capacities(replayed), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(replayed["pours"], 0);

  const auto& end = dumps[3];
  EXPECT_EQ(end["normal_level"], 4);
  EXPECT_EQ(end["coins"], 0);
  EXPECT_EQ(end["undo"], 4);
  EXPECT_EQ(end["tube_count"], 1);
  EXPECT_EQ(end["free_add_tube"], 1);
  EXPECT_TRUE(end["guide"].is_null());
  EXPECT_EQ(end["game_desc"], "");
}

TEST(FirstLevels, ABombLevelIsLostWhenItsBudgetRunsOut) {
  Player player("player");
  const char* bomb = R"({"enable": true, "start": 5, "offset": 5, "guide_step": "5-2", "step": "4-6-25"})";
  player.SetRemote({{"bomb_config", nlohmann::json::parse(bomb)}});
  const Result r = Play(player, "bomb_budget.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto dumps = r.Dumps();
  ASSERT_EQ(dumps.size(), 3u) << r.out << r.err;
  struct Want {
    int left;
    std::string shown;
    bool lost;
  };
  const std::vector<Want> want = {{2, "2", false}, {1, "1", false}, {0, "0", true}};
  for (size_t i = 0; i < want.size(); ++i) {
    const auto& boom = dumps[i]["boom"];
    EXPECT_EQ(dumps[i]["mode"], "Boom") << i;
    EXPECT_EQ(boom["colour"], 2) << i;
    EXPECT_EQ(boom["pours_left"], want[i].left) << i;
    EXPECT_EQ(boom["shown"], want[i].shown) << i;
    EXPECT_EQ(boom["lost"], want[i].lost) << i;
  }
  EXPECT_TRUE(dumps[2]["selected"].is_null());  // the lost board took no tap
  EXPECT_EQ(dumps[2]["open"], nlohmann::json::array({"FailedView"}));
}

}  // namespace
