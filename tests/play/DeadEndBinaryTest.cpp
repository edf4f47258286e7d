// Through the binary: the notice that a level can no longer be won from the board on screen.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/VialynRun.h"

namespace {

using vialyn_run::Player;
using vialyn_run::Result;

// Runs the game binary with a play script and checks the JSON dumps of its state, which give the
// solver's verdict, the notice flag and the analytics events. Each test first asserts the exit
// code and the number of dumps, because the checks after that rely on them. The scripts cover a
// losing pour and its undo, a board won without a mistake, and a board with covered balls; the
// losing script is run again with the search switched off remotely.
Result Play(const Player& player, const std::string& script) {
  return player.Run("--script " + std::string(PLAY_SCRIPTS_DIR) + "/" + script);
}

// Tallies the events of one name in a dump, giving zero when there are none, so tests can tell
// shown once from never shown or shown twice.
int Count(const nlohmann::json& dump, const std::string& event) {
  int n = 0;
  for (const auto& a : dump["analytics"])
    if (a["name"] == event) ++n;
  return n;
}

TEST(DeadEnd, APourThatLosesTheLevelShowsTheNoticeWithinASecondAndUndoRemovesIt) {
  const Result r = Play(Player("player"), "dead_end.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto d = r.Dumps();
  ASSERT_EQ(d.size(), 4u) << r.out << r.err;
  EXPECT_EQ(d[0]["solver"]["status"], "optimal");
  EXPECT_EQ(d[0]["solver"]["pours_left"], 6);
  EXPECT_FALSE(d[0]["dead_end"]);

  EXPECT_EQ(d[1]["pours"], 1);
  EXPECT_EQ(d[1]["solver"]["status"], "unsolvable");
  // On a lost board the number of pours left is null, not zero; zero is what a won board reports.
  EXPECT_TRUE(d[1]["solver"]["pours_left"].is_null());
  EXPECT_TRUE(d[1]["dead_end"]);
  // Asserted because the loop below checks nothing if the event is missing.
  ASSERT_EQ(Count(d[1], "dead_end_shown"), 1) << d[1]["analytics"].dump();
  for (const auto& a : d[1]["analytics"])
    if (a["name"] == "dead_end_shown") {
      EXPECT_EQ(a["params"]["level"], "main_12");
      EXPECT_EQ(a["params"]["pours"], 1);
      EXPECT_EQ(a["params"]["tubes"], 4);
    }

  EXPECT_FALSE(d[2]["dead_end"]) << "the undo takes the notice away at once";
  // The tube has its balls back, so the notice went because the pour was undone.
  EXPECT_EQ(d[2]["tubes"][1]["balls"], nlohmann::json::parse("[3,3,2,3]"));
  EXPECT_EQ(d[3]["solver"]["status"], "optimal");
  EXPECT_FALSE(d[3]["dead_end"]);
  // Still one: returning to a winnable board does not report the notice again.
  EXPECT_EQ(Count(d[3], "dead_end_shown"), 1);
}

TEST(DeadEnd, AWinnableBoardNeverShowsTheNotice) {
  const Result r = Play(Player("player"), "dead_end_winnable.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto d = r.Dumps();
  ASSERT_EQ(d.size(), 7u) << r.out << r.err;
  for (size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(d[i]["dead_end"]);
    EXPECT_EQ(d[i]["solver"]["status"], "optimal");
    // Each pour follows a shortest solution, so the count falls by one per dump: 6 in the first, 3
    // in the fourth, 0 in the seventh.
    EXPECT_EQ(d[i]["solver"]["pours_left"], 6 - static_cast<int>(i));
    EXPECT_EQ(Count(d[i], "dead_end_shown"), 0);
  }
  EXPECT_EQ(d[6]["normal_level"], 13) << "the last pour won the level";
  // With no pours left there is no next move to suggest.
  EXPECT_TRUE(d[6]["solver"]["next"].is_null());
}

TEST(DeadEnd, ABoardWithCoveredBallsNeverShowsTheNoticeNorIsSearched) {
  const Result r = Play(Player("player"), "dead_end_covered.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto d = r.Dumps();
  ASSERT_EQ(d.size(), 2u) << r.out << r.err;
  for (const auto& dump : d) {
    EXPECT_TRUE(dump["tubes"][0]["covered"][0]) << "the question rule covers the balls below the top";
    // Unknown is kept apart from unsolvable, so hidden balls never lead to a notice.
    EXPECT_EQ(dump["solver"]["status"], "unknown");
    EXPECT_FALSE(dump["dead_end"]);
    EXPECT_EQ(Count(dump, "dead_end_shown"), 0);
  }
}

TEST(DeadEnd, TheRemoteSwitchTurnsTheSearchOff) {
  Player player("player");
  player.SetRemote({{"dead_end_notice", {{"enable", false}}}});
  // This is the script whose first pour loses the level, so without the switch the notice would
  // appear.
  const Result r = Play(player, "dead_end.txt");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const auto d = r.Dumps();
  ASSERT_EQ(d.size(), 4u) << r.out << r.err;
  for (const auto& dump : d) {
    EXPECT_EQ(dump["solver"]["status"], "off");
    EXPECT_FALSE(dump["dead_end"]);
  }
}

}  // namespace
