// The calendar, the fortune wheel and the theme screens through the game binary, each run from a
// fresh data folder and driven by the script's presses as a player's taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "engine/Resources.h"
#include "levelfiles/DailyChallengeLevelMgr.h"
#include "tests/app/VialynRun.h"

namespace {

using nlohmann::json;

class DailyScreensBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    player.emplace(std::string("daily-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(player->Dir()); }

  // Runs a script (one command per entry); every dump it prints, in order.
  std::vector<json> Run(const std::vector<std::string>& lines, const std::string& flags = "") {
    std::string script;
    for (const auto& l : lines) script += l + "\n";
    const vialyn_run::Result r = player->Run("--seed 7 " + flags, script);
    code = r.code;
    // The script's own complaints, for a failing check to show.
    errors.clear();
    std::istringstream in(r.err);
    for (std::string line; std::getline(in, line);)
      if (line.find("run.script:") != std::string::npos) errors += line + "\n";
    return r.Dumps();
  }
  static std::string DayState(const json& dump, int day) { return dump["daily"]["days"][day - 1]["state"]; }

  std::optional<vialyn_run::Player> player;
  int code = -1;
  std::string errors;
};

constexpr const char* kCalendar = "DailyChallengeView/Window/";
// Cell of day d in March 2024, which begins on a Friday (cell 4).
std::string MarchCell(int day) { return std::string(kCalendar) + "Calendar/Day" + std::to_string(3 + day); }

TEST_F(DailyScreensBinary, TheCalendarPlaysTheChosenDayAndLocksTheDaysAfterToday) {
  auto d = Run({"set-date 2024-03-15", "show-panel DailyChallengeView", "frames 2", "dump", "press " + MarchCell(14),
                "dump", "press " + std::string(kCalendar) + "PlayBtn", "wait 0.5", "dump"});
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["daily"]["month"], "March 2024");
  EXPECT_EQ(d[0]["daily"]["selected"], 15);
  EXPECT_EQ(d[0]["daily"]["can_go_back"], false);
  EXPECT_EQ(d[0]["daily"]["can_go_forward"], false);
  EXPECT_EQ(DayState(d[0], 15), "UnLock");
  EXPECT_EQ(DayState(d[0], 16), "Lock");
  EXPECT_EQ(d[1]["daily"]["selected"], 14);
  EXPECT_EQ(d[1]["daily"]["play_needs_ad"], false);  // no advertisement asked for with the default switch
  EXPECT_EQ(d[2]["mode"], "DailyChallenge");
  EXPECT_EQ(d[2]["level"], 14);
  EXPECT_EQ(d[2]["open"], json::array());
  EXPECT_EQ(d[2]["daily"]["days"][13]["played"], true);

}

TEST_F(DailyScreensBinary, TheCalendarNamesMonthsAndWeekdaysInThePlayersLanguageThaiYearFirst) {
  struct Case {
    const char* lang;
    const char* month;
    const char* tuesday;
  };
  for (const Case& c : {Case{"en", "March 2024", "Tu"}, Case{"de", "März 2024", "Di"},
                        Case{"th", "2024 มีนาคม", "อ."}, Case{"ru", "Март 2024", "Вт"}}) {
    SCOPED_TRACE(c.lang);
    auto d = Run({"set-date 2024-03-15", "show-panel DailyChallengeView", "frames 2", "dump daily layout"},
                 std::string("--lang ") + c.lang);
    ASSERT_EQ(code, 0) << errors;
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["daily"]["month"], c.month);
    std::string shown, header;
    for (const auto& item : d[0]["layout"]) {
      const std::string path = item["path"];
      if (path.size() >= 8 && path.compare(path.size() - 8, 8, "MonthTex") == 0) shown = item["text"];
      if (path.size() >= 7 && path.compare(path.size() - 7, 7, "Week/Tu") == 0) header = item["text"];
    }
    EXPECT_EQ(shown, c.month);
    EXPECT_EQ(header, c.tuesday);
  }
}

TEST_F(DailyScreensBinary, WinningTheDayFromTheCalendarMarksItAndFillsTheGem) {
  const LevelData level = DailyChallengeLevelMgr::Instance().GetLevelByDate(DateTime(2024, 3, 15));
  ASSERT_FALSE(level.steps.empty());
  std::vector<std::string> lines{"set-date 2024-03-15", "show-panel DailyChallengeView", "frames 2",
                                 "press " + std::string(kCalendar) + "PlayBtn", "wait 0.5"};
  // Daily levels pour one ball at a time (the balls below the top are hidden), so each step of the
  // stored solution becomes as many pours as the run it moves.
  std::vector<std::vector<int>> tubes;  // bottom first
  for (const auto& t : level.tubes) {
    std::vector<int> balls;
    for (auto it = t.rbegin(); it != t.rend(); ++it)
      if (*it > 0) balls.push_back(*it);
    tubes.push_back(balls);
  }
  const size_t capacity = level.tubes.front().size();
  for (const auto& step : level.steps) {
    auto& from = tubes[step[0]];
    auto& to = tubes[step[1]];
    while (!from.empty() && to.size() < capacity && (to.empty() || to.back() == from.back())) {
      to.push_back(from.back());
      from.pop_back();
      lines.insert(lines.end(), {"tap-tube " + std::to_string(step[0]), "tap-tube " + std::to_string(step[1]), "wait 0.8"});
      if (!from.empty() && from.back() != to.back()) break;
    }
  }
  lines.insert(lines.end(), {"wait 2", "dump", "press Success/NextBtn", "wait 1", "dump"});
  auto d = Run(lines);
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["open"], json::array({"Success"}));
  EXPECT_EQ(d[0]["daily"]["finished"], 0);
  // Going on after the win opens the calendar through the pop-up queue, which marks the day.
  EXPECT_EQ(d[1]["open"], json::array({"DailyChallengeView"}));
  EXPECT_EQ(DayState(d[1], 15), "Finish");
  EXPECT_EQ(d[1]["daily"]["finished"], 1);

  // Still finished on the next run.
  auto again = Run({"set-date 2024-03-15", "dump"});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(DayState(again[0], 15), "Finish");
}

TEST_F(DailyScreensBinary, TheBackKeyInADailyLevelAsksBeforeLeavingItAsTheHomeButtonDoes) {
  auto d = Run({"set-date 2024-03-15", "show-panel DailyChallengeView", "frames 2",
                "press " + std::string(kCalendar) + "PlayBtn", "wait 0.5", "key back", "frames 2", "dump", "key back",
                "frames 2", "dump", "key back", "frames 2", "press QuitView/Box/OkBtn", "wait 0.5", "dump"});
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["open"], json::array({"QuitView"}));
  EXPECT_EQ(d[0]["stack"], json::array({"Main", "Game"}));
  EXPECT_EQ(d[0]["mode"], "DailyChallenge");
  EXPECT_EQ(d[1]["open"], json::array()) << "back on the prompt keeps the level";
  EXPECT_EQ(d[1]["mode"], "DailyChallenge");
  EXPECT_EQ(d[2]["mode"], "Normal");
  EXPECT_EQ(d[2]["level"], 1);
  EXPECT_EQ(d[2]["stack"], json::array({"Main", "Game"}));
}

TEST_F(DailyScreensBinary, WithTheAdvertisementSwitchAPastDayNeedsAnAdvertisementAndTodayDoesNot) {
  auto d = Run({"set-date 2024-03-15", R"(set-remote daily_challenge {"enable":true,"start":1,"month_switch":true,"rv":true})",
                "show-panel DailyChallengeView", "frames 2", "dump", "press " + MarchCell(10), "dump",
                "press " + std::string(kCalendar) + "PlayBtn", "frames 2", "dump"},
               "--ads none");
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["daily"]["play_needs_ad"], false);  // today
  EXPECT_EQ(d[1]["daily"]["play_needs_ad"], true);
  EXPECT_EQ(d[2]["toast"], "No video right now. Try again soon!");
  EXPECT_EQ(d[2]["mode"], "Normal");
  EXPECT_EQ(d[2]["daily"]["days"][9]["played"], false);
}

constexpr const char* kWheelMain = "press FortuneWheelView/Box/MainBtn";

TEST_F(DailyScreensBinary, TheWheelGivesOneFreeSpinThenSpinsForAdvertisementsUntilANewDay) {
  auto d = Run({"set-date 2024-03-15", "show-panel FortuneWheelView", "wait 1", kWheelMain, "wait 2", "dump",
                "wait 4", "dump", kWheelMain, "wait 4", "dump", kWheelMain, "wait 11", "dump", "set-date 2024-03-16",
                kWheelMain, "wait 4", "dump"},
               "--ads ready");
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0]["wheel"]["state"], "Ani");  // turning: the spin is counted at the start
  EXPECT_EQ(d[0]["wheel"]["spins_left"], 3);
  EXPECT_EQ(d[1]["wheel"]["state"], "Claim");
  EXPECT_EQ(d[1]["wheel"]["last_sector"], 6);  // a player's first spin ever
  EXPECT_EQ(d[1]["coins"], 200);               // paid when the wheel stops
  EXPECT_EQ(d[2]["wheel"]["state"], "Spin");
  EXPECT_EQ(d[2]["wheel"]["ad_mark"], true);
  EXPECT_EQ(d[3]["wheel"]["state"], "Claim");  // the advertisement was watched, then the wheel turned
  EXPECT_EQ(d[3]["wheel"]["spins_left"], 2);
  // The next local day restores the day's spins: claiming leads back to the free spin.
  EXPECT_EQ(d[4]["wheel"]["state"], "Free");
  EXPECT_EQ(d[4]["wheel"]["spins_left"], 4);
}

TEST_F(DailyScreensBinary, APaidSpinWithoutAnAdvertisementSpendsNothing) {
  auto d = Run({"show-panel FortuneWheelView", "wait 1", kWheelMain, "wait 6", kWheelMain, "wait 4", kWheelMain,
                "frames 2", "dump"},
               "--ads none");
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["toast"], "No video right now. Try again soon!");
  EXPECT_EQ(d[0]["wheel"]["state"], "Spin");
  EXPECT_EQ(d[0]["wheel"]["spins_left"], 3);
}

constexpr const char* kPages = "ThemeView/Root/Content/ThemeContent/Viewport/Content/";

TEST_F(DailyScreensBinary, BuyingClaimingAndApplyingThemesChangeTheThemesInUseAndSurviveARestart) {
  const std::string theme5 = std::string(kPages) + "Page1/Content/THEME_5";
  auto d = Run({"set-level 20", R"(set-remote theme_ad {"enable":true})", "add-coins 400",
                R"(show-panel ThemeView [false,"THEME_5"])", "wait 1.5", "press " + theme5 + "/BuyButton", "dump",
                "add-coins 100", "press " + theme5 + "/BuyButton", "dump", "press ThemeView/Root/TopArea/Conduit",
                "wait 0.5", "press " + std::string(kPages) + "Page0/Content/TUBE_2/ClaimButton", "wait 6", "dump",
                "press " + std::string(kPages) + "Page0/Content/TUBE_1/UseButton", "dump"},
               "--ads ready");
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 4u);
  // Too few coins: refused, nothing lost.
  EXPECT_EQ(d[0]["coins"], 400);
  EXPECT_EQ(d[0]["themes"]["in_use"]["theme"], "THEME_1");
  EXPECT_FALSE(d[0]["themes"]["owned"].dump().find("THEME_5") != std::string::npos);
  // Bought with exactly its price: in use at once.
  EXPECT_EQ(d[1]["coins"], 0);
  EXPECT_EQ(d[1]["themes"]["in_use"]["theme"], "THEME_5");
  // A track theme offered for an advertisement is claimed and put to use.
  EXPECT_EQ(d[2]["themes"]["in_use"]["tube"], "TUBE_2");
  // An owned theme is applied with its use button.
  EXPECT_EQ(d[3]["themes"]["in_use"]["tube"], "TUBE_1");

  auto after = Run({"dump"});
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["themes"]["in_use"]["theme"], "THEME_5");
  EXPECT_EQ(after[0]["themes"]["in_use"]["tube"], "TUBE_1");
  EXPECT_NE(after[0]["themes"]["owned"].dump().find("TUBE_2"), std::string::npos);
  EXPECT_NE(after[0]["themes"]["owned"].dump().find("THEME_5"), std::string::npos);
  EXPECT_EQ(after[0]["coins"], 0);
}

// The taps that win normal level N (of the first built-in stage) with its stored solution, then Next.
std::vector<std::string> WinAndGoOn(int level) {
  std::vector<std::string> lines;
  const auto stage = eng::Resources::LoadJson("data/stage_01");
  for (const auto& step : (*stage)["levels"][level - 1]["steps"])
    lines.insert(lines.end(), {"tap-tube " + std::to_string(step[0].get<int>()),
                               "tap-tube " + std::to_string(step[1].get<int>()), "wait 0.8"});
  lines.insert(lines.end(), {"wait 2", "press Success/NextBtn", "wait 1", "dump"});
  return lines;
}

TEST_F(DailyScreensBinary, TheUnlockPopUpComesExactlyAtTheLevelOfTheNextTrackTheme) {
  std::vector<std::string> lines{"set-level 8", "wait 0.5"};
  for (int level : {8, 9}) {
    auto win = WinAndGoOn(level);
    lines.insert(lines.end(), win.begin(), win.end());
  }
  auto d = Run(lines);
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 2u);
  // Entering 9: the next track theme comes at 10.
  EXPECT_EQ(d[0]["normal_level"], 9);
  EXPECT_EQ(d[0]["open"], json::array());
  EXPECT_EQ(d[1]["normal_level"], 10);
  EXPECT_EQ(d[1]["open"], json::array({"UnlockThemeView"}));
  EXPECT_EQ(d[1]["themes"]["next_unlock"], "THEME_2");
}

TEST_F(DailyScreensBinary, ASkippedUnlockAboveLevelFiveIsNotOwnedAndTheTrackMovesOn) {
  auto d = Run({"set-level 10", "show-panel UnlockThemeView", "wait 1", "press UnlockThemeView/Skip", "dump"});
  ASSERT_EQ(code, 0) << errors;
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["open"], json::array());
  EXPECT_EQ(d[0]["themes"]["owned"].dump().find("TUBE_2"), std::string::npos);
  EXPECT_EQ(d[0]["themes"]["next_unlock"], "THEME_2");
}

}  // namespace

TEST_F(DailyScreensBinary, InArabicTheCalendarRunsFromTheRightMondayFirst) {
  for (const char* lang : {"en", "ar"}) {
    SCOPED_TRACE(lang);
    auto d = Run({"set-date 2024-03-15", "show-panel DailyChallengeView", "frames 2", "dump layout"},
                 std::string("--lang ") + lang);
    ASSERT_EQ(code, 0) << errors;
    ASSERT_EQ(d.size(), 1u);
    auto x = [&](const std::string& tail) {
      for (const auto& item : d[0]["layout"]) {
        const std::string path = item["path"];
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
          return item["rect"][0].get<double>();
      }
      ADD_FAILURE() << tail << " is not on screen";
      return 0.0;
    };
    const bool rtl = std::string(lang) == "ar";
    // The 1st (a Friday) and the 2nd of March; Monday and Sunday of the header.
    EXPECT_EQ(x("Calendar/Day4") > x("Calendar/Day5"), rtl);
    EXPECT_EQ(x("Week/Mo") > x("Week/Su"), rtl);
  }
}

TEST_F(DailyScreensBinary, InArabicTheThemePagesRunFromTheRightAsTheirTabsDo) {
  for (const char* lang : {"en", "ar"}) {
    SCOPED_TRACE(lang);
    // Half-way through the turn from the tube page to the backgrounds page.
    auto d = Run({"set-level 5", "show-panel Main", "frames 5", "show-panel ThemeView", "wait 1", "dump layout",
                  "press ThemeView/Root/TopArea/Background", "wait 0.1", "dump layout"},
                 std::string("--size 540x960 --lang ") + lang);
    ASSERT_EQ(code, 0) << errors;
    ASSERT_EQ(d.size(), 2u);
    auto x = [](const json& dump) {
      for (const auto& item : dump["layout"]) {
        const std::string path = item["path"];
        if (path.find("/Page0/") != std::string::npos && path.find("/ShowTheme") != std::string::npos)
          return item["rect"][0].get<double>();
      }
      ADD_FAILURE() << "no tube picture on screen";
      return 0.0;
    };
    // The tube page leaves to the left in English and to the right in Arabic.
    if (std::string(lang) == "ar") EXPECT_GT(x(d[1]), x(d[0]) + 50.0);
    else EXPECT_LT(x(d[1]), x(d[0]) - 50.0);
  }
}
