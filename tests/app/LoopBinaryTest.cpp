// The level loop as a player meets it, through the binary with presses only: the success panel and
// its level-coins bar, the level-coins reward with and without an advertisement, the special-level
// offer, the bomb level's failure panel, the rating flow and the settings.
#include <gtest/gtest.h>

#include <string>

#include "VialynRun.h"

namespace {

using vialyn_run::Player;
using vialyn_run::Result;

// Level 1: pour tube 1 into tube 0, then let the last ball land and the success panel come in.
const char* kWinLevel1 = "tap-tube 1\ntap-tube 0\nwait 3\n";

// Makes a JSON string holding the text, not the parsed object: a remote record's value is itself
// JSON text.
nlohmann::json Record(const char* text) { return nlohmann::json(text); }

// Both runs use the same Player and so the same saved data. The first run dumps before it wins
// level 1; the win and the press on Next only move the saved level to 2 for the second run.
TEST(LoopBinary, AFirstStartGoesStraightIntoLevel1AndALaterOneStopsAtTheMainScreen) {
  Player p("loop_first_screens");
  Result first = p.Run("", "frames 5\ndump\n" + std::string(kWinLevel1) + "press Success/NextBtn\nframes 5\n");
  ASSERT_EQ(first.Dumps().size(), 1u) << first.out << first.err;
  EXPECT_EQ(first.Dumps()[0]["stack"], nlohmann::json::array({"Main", "Game"}));
  EXPECT_EQ(first.Dumps()[0]["level"], 1);
  const nlohmann::json order = {"platform", "logging",   "screen_sleep",      "local_data", "themes",
                                "scene",    "main_screen+game", "pre_services_done", "sdk_init",   "app_start"};
  auto steps = first.Dumps()[0]["startup"];
  // The listed steps must be the first ones, in this order; more steps may follow. The size check
  // also keeps the loop from indexing past the end.
  ASSERT_GE(steps.size(), order.size()) << steps.dump();
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(steps[i], order[i]) << i;
  Result later = p.Run("", "frames 5\ndump\npress Main/PlayBtn\nframes 5\ndump\n");
  auto d = later.Dumps();
  ASSERT_EQ(d.size(), 2u) << later.out << later.err;
  EXPECT_EQ(d[0]["stack"], nlohmann::json::array({"Main"}));
  EXPECT_EQ(d[0]["level"], 2);
  EXPECT_EQ(d[1]["stack"], nlohmann::json::array({"Main", "Game"}));
  EXPECT_EQ(d[1]["tubes"].size(), 3u);
}

TEST(LoopBinary, TheNetworkComingBackIsAnnouncedOnceWithinFiveSeconds) {
  Player p("loop_network");
  // The first dump comes 7 seconds into the outage, the second 5 seconds after the network is
  // back. The last, 10 seconds later, shows that the return is not counted again.
  Result r = p.Run("", "frames 2\nset-network off\nwait 7\ndump\nset-network on\nwait 5\ndump\nwait 10\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 3u) << r.out;
  EXPECT_EQ(d[0]["network"], (nlohmann::json{{"reachable", false}, {"watching", true}, {"returns", 0}}));
  EXPECT_EQ(d[1]["network"], (nlohmann::json{{"reachable", true}, {"watching", false}, {"returns", 1}}));
  EXPECT_EQ(d[2]["network"]["returns"], 1);
}

TEST(LoopBinary, NextOnTheSuccessPanelStartsLevel2AndTheLevelCoinsBarAdvances) {
  Player p("loop_success");
  // With 2 as the first entry of wintimes, one win fills the bar to 1 of 2, so the plain success
  // panel opens and not the reward.
  p.SetRemote({{"getcoins_config", Record(R"({"enable":true,"startlevel":0,"wintimes":[2,3]})")}});
  Result r = p.Run("", std::string(kWinLevel1) + "dump\npress Success/NextBtn\nframes 5\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 2u) << r.out;
  EXPECT_EQ(d[0]["open"], nlohmann::json::array({"Success"}));
  EXPECT_EQ(d[0]["results"]["coin_progress"], 1);
  EXPECT_EQ(d[0]["results"]["coin_need"], 2);
  // The explicit array() matters: an empty json value is null and would not equal an empty list.
  EXPECT_EQ(d[1]["open"], nlohmann::json::array());
  EXPECT_EQ(d[1]["level"], 2);
  EXPECT_EQ(d[1]["tubes"].size(), 3u);  // level 2's board
  EXPECT_EQ(d[1]["pours"], 0);
}

TEST(LoopBinary, AFullBarOpensTheLevelCoinsRewardWhichAnAdvertisementMultiplies) {
  struct Case {
    const char* ads;
    bool paid;
  };
  for (const Case c : {Case{"ready", true}, Case{"none", false}}) {
    Player p(std::string("loop_level_coins_") + c.ads);
    // Here the first entry is 1, so a single win fills the bar and LevelCoinView opens in place of
    // the success panel.
    p.SetRemote({{"getcoins_config", Record(R"({"enable":true,"startlevel":0,"wintimes":[1,2]})")}});
    // The dumps show the panel after the win, the state 2 frames after the claim, and the state 9
    // seconds later, when an advertisement has had time to finish and pay.
    Result r = p.Run(std::string("--ads ") + c.ads,
                     std::string(kWinLevel1) + "dump\npress LevelCoinView/Box/ClaimBtn\nframes 2\ndump\nwait 9\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    auto d = r.Dumps();
    ASSERT_EQ(d.size(), 3u) << r.out;
    EXPECT_EQ(d[0]["open"], nlohmann::json::array({"LevelCoinView"})) << c.ads;
    if (c.paid) {
      const int coins = d[2]["coins"];
      // The totals are 40 times 2, 3, 4 or 5; the test accepts each of them, since it does not fix
      // which multiplier comes up.
      EXPECT_TRUE(coins == 80 || coins == 120 || coins == 160 || coins == 200) << coins;
      EXPECT_EQ(d[2]["open"], nlohmann::json::array()) << "the reward leads on to the next level";
      EXPECT_EQ(d[2]["level"], 2);
    } else {
      // Read from the early dump, right after the press, while the message is still up.
      EXPECT_EQ(d[1]["toast"], "No video right now. Try again soon!");
      EXPECT_EQ(d[2]["coins"], 0);
      EXPECT_EQ(d[2]["open"], nlohmann::json::array({"LevelCoinView"})) << "the panel stays for Continue";
    }
  }
}

// Special levels have their own numbering: entering from normal level 6 gives special level 1,
// while skipping stays on normal level 6.
TEST(LoopBinary, TheSpecialLevelOfferedAtItsOffsetIsPlayedOrSkipped) {
  struct Case {
    const char* press;
    const char* mode;
    int level;
  };
  for (const Case c : {Case{"SpecifiedView/Box/EnterBtn", "Specified", 1}, Case{"SpecifiedView/SkipBtn", "Normal", 6}}) {
    Player p("loop_special");
    Result r = p.Run("", std::string("set-level 6\nframes 60\ndump\npress ") + c.press + "\nframes 5\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    auto d = r.Dumps();
    ASSERT_EQ(d.size(), 2u) << r.out;
    EXPECT_EQ(d[0]["open"], nlohmann::json::array({"SpecifiedView"}));
    EXPECT_EQ(d[1]["open"], nlohmann::json::array()) << c.press;
    EXPECT_EQ(d[1]["mode"], c.mode) << c.press;
    EXPECT_EQ(d[1]["level"], c.level) << c.press;
  }
}

TEST(LoopBinary, ConfirmingTheQuitOfASpecialLevelReportsItAndReturnsToTheNormalLevel) {
  Player p("loop_quit");
  // The taps on tubes 0 and 4 make one pour before the quit, so the level is left as one already
  // begun. The panel is opened by command and only its OK button is pressed.
  Result r = p.Run("", "set-level 6\nframes 30\npress SpecifiedView/Box/EnterBtn\nframes 5\ntap-tube 0\ntap-tube 4\n"
                       "wait 1\nshow-panel QuitView\nframes 5\npress QuitView/Box/OkBtn\nframes 5\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 1u) << r.out;
  EXPECT_EQ(d[0]["mode"], "Normal");
  EXPECT_EQ(d[0]["level"], 6);
  bool failReported = false;
  // The three conditions must hold for the same record. The name is tested first, so the
  // parameters are looked up only on level_end records; on a const json, operator[] needs the key
  // to exist.
  for (const auto& a : d[0]["analytics"])
    failReported |= a["name"] == "level_end" && a["params"]["result"] == "fail" && a["params"]["level_name"] == "S_1";
  EXPECT_TRUE(failReported) << "the special level left after a pour: " << d[0]["analytics"].dump();
}

TEST(LoopBinary, ALostBombLevelContinuesForRisingCoinPricesOrIsReplayed) {
  Player p("loop_bomb");
  // Special levels are bomb levels with a budget of two pours.
  p.SetRemote({{"bomb_config", Record(R"({"enable":true,"start":1,"offset":1,"guide_step":"1-2","step":"4-6-2"})")}});
  // Two pours, 0 to 4 and 1 to 5, use up the whole budget without solving the board.
  const std::string lose1 = "tap-tube 0\ntap-tube 4\nwait 1\ntap-tube 1\ntap-tube 5\nwait 2\n";
  // Played on the board that lose1 left, after the continue has given two more pours; on a fresh
  // board these taps would mean something else.
  const std::string lose2 = "tap-tube 2\ntap-tube 0\nwait 1\ntap-tube 2\ntap-tube 1\nwait 2\n";
  // The back key waits for the player's choice.
  Result r = p.Run("--ads none", "set-level 6\nframes 30\npress SpecifiedView/Box/EnterBtn\nframes 5\nadd-coins 500\n" +
                                     lose1 + "dump\npress FailedView/ContinueBtn\nframes 5\ndump\n" + lose2 +
                                     "key back\nframes 2\ndump\npress FailedView/ReplayBtn\nframes 5\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 4u) << r.out;
  EXPECT_EQ(d[0]["open"], nlohmann::json::array({"FailedView"}));
  EXPECT_EQ(d[0]["boom"]["lost"], true);
  EXPECT_EQ(d[0]["results"]["continue_cost"], 150);
  // 500 - 150 = 350. The second loss asks for 200, and as the test replays instead of paying, the
  // coins stay at 350 to the end.
  EXPECT_EQ(d[1]["coins"], 350);
  EXPECT_EQ(d[1]["boom"]["pours_left"], 2);
  EXPECT_EQ(d[2]["results"]["continue_cost"], 200);
  // The back key was pressed just before this dump, and the panel is still open.
  EXPECT_EQ(d[2]["open"], nlohmann::json::array({"FailedView"}));
  EXPECT_EQ(d[3]["open"], nlohmann::json::array());
  EXPECT_EQ(d[3]["coins"], 350) << "a replay costs nothing";
  EXPECT_EQ(d[3]["pours"], 0);
  EXPECT_EQ(d[3]["boom"]["pours_left"], 2);
}

TEST(LoopBinary, TheBackKeyOnAResultPanelMovesOnRatherThanStrandingTheBoard) {
  Player p("loop_back");
  // On the success panel back is Next once Next has come in (the bomb test covers the failure panel).
  Result r = p.Run("", std::string(kWinLevel1) + "key back\nframes 5\ndump\n");
  ASSERT_EQ(r.Dumps().size(), 1u) << r.out << r.err;
  EXPECT_EQ(r.Dumps()[0]["open"], nlohmann::json::array());
  EXPECT_EQ(r.Dumps()[0]["level"], 2);
  EXPECT_EQ(r.Dumps()[0]["pours"], 0);
}

TEST(LoopBinary, ALowRatingMailsTheFeedbackAndFiveStarsStartTheReview) {
  const std::string rate = "Rate/Root/";
  struct Case {
    std::string stars;
    bool mail;
  };
  // A low star opens a page for text, so the script waits 40 frames before typing and one more
  // before submitting. Five stars need no further press.
  for (const Case& c : {Case{"press " + rate + "EnterNode/Stars/Star2\nframes 40\ntype too hard\nframes 1\npress " +
                                 rate + "FeedbackNode/SubmitBtn\n",
                             true},
                        Case{"press " + rate + "EnterNode/Stars/Star5\n", false}}) {
    Player p("loop_rate");
    // With these values the rating panel is up right after the first win, where the script presses
    // a star at once.
    p.SetRemote({{"app_rater", Record(R"({"gap_days":1,"last_pop_gap_days":7,"finish_games":0,"iar_pop_levels":0})")}});
    Result r = p.Run("", std::string(kWinLevel1) + c.stars + "wait 1\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err << r.out;
    auto d = r.Dumps();
    ASSERT_EQ(d.size(), 1u) << r.out;
    EXPECT_EQ(d[0]["rate"]["state"], 3) << "the thanks page";
    // The conversion throws unless the field holds a string, so it must be one even when no mail
    // was opened.
    const std::string url = d[0]["links"]["opened"];
    // rfind at position 0 tests for a prefix, and comparing it with c.mail covers both cases in
    // one check. In the encoded text %3A is a colon, %20 a space and %0A a line end, so the
    // subject ends in the star count, 2.
    EXPECT_EQ(url.rfind("mailto:support@example.com?subject=Vialyn%20Puzzle%20-%20RateStar%3A2&body=too%20hard%0A", 0) == 0,
              c.mail)
        << url;
    EXPECT_EQ(d[0]["links"]["reviews"], c.mail ? 0 : 1);
  }
}

// Mirroring turns x into 540 - x, so the close button at 85 moves to 455. The same tap at 419
// gives five stars in English and one in Arabic, and in Arabic a tap at 85 hits nothing and leaves
// the panel waiting with no stars.
TEST(LoopBinary, InArabicTheRatingPanelIsMirroredTheFirstStarOnTheRightAndCloseTopRight) {
  // Taps at the places of a 540 x 960 screen: the right end of the star row and the top corners.
  struct Case {
    const char* lang;
    const char* tap;
    nlohmann::json rate;  // null: the panel closed
  };
  const Case cases[] = {
      {"en", "tap 419 517", {{"state", 3}, {"stars", 5}}},
      {"ar", "tap 419 517", {{"state", 2}, {"stars", 1}}},
      {"ar", "tap 455 268", nullptr},
      {"en", "tap 85 268", nullptr},
      {"ar", "tap 85 268", {{"state", 1}, {"stars", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.tap);
    Player p("loop_rate_rtl");
    // The size is fixed because the taps are screen coordinates; at another size they would land
    // elsewhere.
    Result r = p.Run(std::string("--size 540x960 --lang ") + c.lang,
                     std::string("set-level 5\nshow-panel Main\nframes 5\nshow-panel Rate\nwait 1\n") + c.tap +
                         "\nwait 1\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err << r.out;
    ASSERT_EQ(r.Dumps().size(), 1u) << r.out;
    EXPECT_EQ(r.Dumps()[0]["rate"], c.rate);
  }
}

TEST(LoopBinary, TheMainScreenOffersTheFortuneWheelOncePerRaisedHint) {
  Player p("loop_wheel");
  // The first back key leaves the game for the main screen, where the wheel opens; the second
  // closes it. The script then enters the game and comes back through Game/SettingBtn, to reach
  // the main screen a second time.
  Result r = p.Run("", "set-level 12\nframes 5\nkey back\nframes 5\ndump\nkey back\nwait 2\npress Main/PlayBtn\n"
                       "frames 5\npress Game/SettingBtn\nframes 5\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 2u) << r.out;
  EXPECT_EQ(d[0]["stack"], nlohmann::json::array({"Main"}));
  EXPECT_EQ(d[0]["open"], nlohmann::json::array({"FortuneWheelView"}));
  // The hint is already cleared while the wheel is still open, which is why the second visit does
  // not open it.
  EXPECT_EQ(d[0]["fortune_wheel"]["need_hint"], false);
  EXPECT_EQ(d[1]["stack"], nlohmann::json::array({"Main"}));
  EXPECT_EQ(d[1]["open"], nlohmann::json::array()) << "back on the main screen the wheel does not come again";
}

TEST(LoopBinary, SettingsSwitchesSurviveARestartAndTheBackKeyOnTheMainScreenQuits) {
  Player p("loop_settings");
  // Past level 1, whose player starts in the game over the main screen.
  ASSERT_EQ(p.Run("", "set-level 2\n").code, 0);
  const std::string tgl = "press Setting/Box/Switches/";
  // Two dumps are asked for but one is expected: the first back key closes the settings, the
  // second quits before the last dump can run.
  Result r = p.Run("", "show-panel Main\nframes 5\npress Main/SettingBtn\nframes 5\n" + tgl + "SoundRow/SoundTgl\n" + tgl +
                           "MusicRow/MusicTgl\n" + tgl + "VibrationRow/VibrationTgl\nkey back\nframes 2\ndump\n"
                           "key back\nframes 2\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = r.Dumps();
  ASSERT_EQ(d.size(), 1u) << "the second back key left the game: " << r.out;
  EXPECT_EQ(d[0]["stack"], nlohmann::json::array({"Main"}));
  // Each switch is pressed once, so music, now on, had been off, while sound and vibration had
  // been on. The last field records that the player chose the music setting.
  const nlohmann::json want = {{"sound", false}, {"music", true}, {"vibration", false}, {"player_change_music", true}};
  EXPECT_EQ(d[0]["settings"], want);
  // The player's own music choice outlives a remote default that says otherwise.
  p.SetRemote({{"music_config", Record(R"({"enable":false})")}});
  // The remote default turns music off, yet the same values are expected as before the restart.
  Result again = p.Run("", "set-level 3\nframes 5\ndump\n");
  ASSERT_EQ(again.Dumps().size(), 1u) << again.out;
  EXPECT_EQ(again.Dumps()[0]["settings"], want);
}

}  // namespace
