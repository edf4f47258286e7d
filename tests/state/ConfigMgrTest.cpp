/*
 * Checks how ConfigMgr turns texts into typed records. A property reads the remote text for its
 * key, falls back to the built-in default when there is none or it is unusable, and reports a bad
 * text in the engine log. Remote values are supplied through SetOverride, and the following read
 * picks them up. Reading the wheel configuration has a further effect: its switches are copied
 * into the player record held by GData, so those tests depend on whether the record is loaded
 * before or after the read.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/state/StateFixture.h"

using ConfigMgrTest = StateFixture;

TEST_F(ConfigMgrTest, EveryKeyHasAParsableDefaultAndPropertiesReturnThemWithoutRemoteValues) {
  const auto& defaults = ConfigMgr::Defaults();
  EXPECT_EQ(defaults.size(), 21u);
  // accept() only checks the syntax and does not throw, so a broken default is reported with its
  // key.
  for (auto& [key, text] : defaults) EXPECT_TRUE(nlohmann::json::accept(text)) << key;

  auto special = ConfigMgr::SpecifiedLevelConfig();
  EXPECT_TRUE(special.enable);
  EXPECT_EQ(special.start, 5);
  EXPECT_EQ(special.offset, 5);
  // Count() is the sum of the two entries in times, 1 + 3.
  EXPECT_EQ(ConfigMgr::FortuneWheelConfig().Count(), 4);
  EXPECT_EQ(ConfigMgr::LevelCoinsConfig().wintimes, (std::vector<int>{4, 6}));
  EXPECT_EQ(ConfigMgr::KeepWakeConfig().interval_time, 10);
  EXPECT_EQ(ConfigMgr::MapDesc().start_level, 100);
  EXPECT_EQ(ConfigMgr::MapDesc().update_at, "1766448000000");
  EXPECT_NE(ConfigMgr::SpecifiedMapDesc().url.find(".example.com/"), std::string::npos);
  EXPECT_EQ(ConfigMgr::AppRater().last_pop_gap_days, 7);
  EXPECT_EQ(ConfigMgr::LuckyCoinConfig().coins, (std::vector<int>{10, 20}));
  EXPECT_FLOAT_EQ(ConfigMgr::LuckyCoinConfig().limit_prob, 0.05f);
  EXPECT_EQ(ConfigMgr::BoomConfig().step.substr(0, 7), "4-6-25,");
  EXPECT_EQ(ConfigMgr::QuestionRuleConfig().offset, 3);
  EXPECT_EQ(ConfigMgr::CustomAdTubeConfig().value, 2);
  EXPECT_EQ(ConfigMgr::EnoughCoinsConfig().cdlevels, 50);
  EXPECT_EQ(ConfigMgr::DailyChallengeConfig().start, 15);
  EXPECT_FALSE(ConfigMgr::OldGameUIConfig().enable);
  EXPECT_TRUE(ConfigMgr::DeadEndConfig().enable);
  EXPECT_EQ(ConfigMgr::EmailTitle(), "Vialyn Puzzle -");
  ASSERT_EQ(ConfigMgr::EmailAddress().size(), 1u);
  EXPECT_NE(ConfigMgr::EmailAddress()[0].find("@example.com"), std::string::npos);
  // A key with neither a remote text nor a default gives no record at all.
  EXPECT_FALSE(ConfigMgr::GetRemtoConfig<ModuleConfig>("no_such_key").has_value());
}

TEST_F(ConfigMgrTest, RemoteTextsAreReadByMemberNameAndBrokenOnesFallBackToTheDefault) {
  auto& remote = ZelkoSDK::Runtime().remote;

  remote.SetOverride("keep_wake_config", R"({"enable":true})");
  auto wake = ConfigMgr::KeepWakeConfig();
  EXPECT_TRUE(wake.enable);
  EXPECT_EQ(wake.keep_wake_time, 600);
  // The default text says 10, but a remote text replaces it as a whole. Members it leaves out take
  // the record's own initial values, here 60, and are not filled from the default text.
  EXPECT_EQ(wake.interval_time, 60);

  remote.SetOverride("music_config", R"({"enable":true,"x":1})");
  // Members that the record does not know are ignored.
  EXPECT_TRUE(ConfigMgr::MusicConfig().enable);

  // Cut off, a text for a bool, an array in place of an object, and a text for a number. In each
  // case the whole default record is used, including the members that the broken text did not
  // mention.
  struct Case {
    const char* text;
  } broken[] = {{R"({"enable":tru)"}, {R"({"enable":"yes"})"}, {"[1,2]"}, {R"({"start":"five"})"}};
  for (auto& c : broken) {
    engineLines.clear();
    remote.SetOverride("specified_level_config", c.text);
    auto special = ConfigMgr::SpecifiedLevelConfig();
    EXPECT_TRUE(special.enable) << c.text;
    EXPECT_EQ(special.start, 5) << c.text;
    EXPECT_EQ(special.offset, 5) << c.text;
    EXPECT_TRUE(EngineLogHas("\"specified_level_config\"")) << c.text;
  }
}

TEST_F(ConfigMgrTest, ARemoteWheelValueIsCopiedIntoThePlayerRecordAtTheFirstRead) {
  // The record has to exist first, with the wheel on, so that the change to off can be seen.
  GData::Instance().InitLocalData(true);
  ASSERT_TRUE(GData::Instance().FortuneWheelOpen());
  ZelkoSDK::Runtime().remote.SetOverride(
      "luckyspin_config", R"({"enable":false,"popup":true,"start":12,"times":[1,3],"probability":[23,8,1,17.5,15,17.5,9,9]})");
  // This read does the copying. The checks on GData below depend on it.
  auto wheel = ConfigMgr::FortuneWheelConfig();
  EXPECT_FALSE(wheel.enable);
  EXPECT_FALSE(GData::Instance().FortuneWheelOpen());
  EXPECT_EQ(GData::Instance().FortuneWheelStartLevel(), 12);
  // The copy is stored, so the next start sees the switch off too.
  Restart();
  GData::Instance().InitLocalData(true);
  EXPECT_FALSE(GData::Instance().FortuneWheelOpen());
}

TEST_F(ConfigMgrTest, AListenerHearsARemoteTextOnceWhenItsListeningMakesTheFirstRead) {
  ZelkoSDK::Runtime().remote.SetOverride("keep_wake_config", R"({"interval_time":30})");
  int heard = 0, last = 0;
  // Listening reads the configuration itself. The text could therefore reach the listener twice,
  // as the current value and as a change, but must be heard once.
  const int id = ConfigMgr::Listen<KeepWakeConfig>("keep_wake_config", [&](const KeepWakeConfig& c) {
    ++heard;
    last = c.interval_time;
  });
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(last, 30);
  ZelkoSDK::Runtime().remote.SetOverride("keep_wake_config", R"({"interval_time":40})");
  ConfigMgr::KeepWakeConfig();
  EXPECT_EQ(heard, 2) << "a new text is heard";
  EXPECT_EQ(last, 40);
  // The listener refers to this test's local variables, so it has to be removed before they go out
  // of scope.
  ConfigMgr::Unlisten(id);
}

// Each case has a well-formed text with one value that makes no sense. Only that member falls back
// to the default's value, unlike a text of the wrong type, which loses the whole record.
TEST_F(ConfigMgrTest, RemoteValuesOutsideTheirSenseFallBackToTheDefaultsValueOnceEach) {
  auto& remote = ZelkoSDK::Runtime().remote;
  const std::vector<int> defaultWins{4, 6}, defaultTimes{1, 3}, defaultCoins{10, 20};
  struct Case {
    const char* key;
    const char* text;
    const char* member;
    // Reads the record anew at each call, so the loop below repeats the real access.
    std::function<bool()> fellBack;
  } cases[] = {
      {"getcoins_config", R"({"enable":true,"startlevel":3,"wintimes":[]})", "wintimes",
       [&] { return ConfigMgr::LevelCoinsConfig().wintimes == defaultWins; }},
      {"getcoins_config", R"({"enable":true,"startlevel":3,"wintimes":[0,-2]})", "wintimes",
       [&] { return ConfigMgr::LevelCoinsConfig().wintimes == defaultWins; }},
      {"luckyspin_config", R"({"enable":true,"start":9,"times":[-6,0]})", "times",
       [&] { return ConfigMgr::FortuneWheelConfig().times == defaultTimes; }},
      {"luckyspin_config", R"({"enable":true,"times":[1,3],"probability":[23,-8,1,17.5,15,17.5,9,9]})", "probability",
       [] { return ConfigMgr::FortuneWheelConfig().probability.size() == 8 &&
                   ConfigMgr::FortuneWheelConfig().probability[1] == 8.f; }},
      {"luckycoins_config", R"({"enable":true,"probability":1.5})", "probability",
       [] { return ConfigMgr::LuckyCoinConfig().probability == 0.1f; }},
      {"luckycoins_config", R"({"enable":true,"coins":[10,-20]})", "coins",
       [&] { return ConfigMgr::LuckyCoinConfig().coins == defaultCoins; }},
  };
  for (const auto& c : cases) {
    engineLines.clear();
    remote.SetOverride(c.key, c.text);
    // Many reads of the same text, so that a message logged per read would show in the count.
    for (int read = 0; read < 40; ++read) ASSERT_TRUE(c.fellBack()) << c.text;
    // The rest of the text stands, and the bad value is told once, naming the key and the member.
    EXPECT_TRUE(ConfigMgr::GetRemtoConfig<ModuleConfig>(c.key)->enable);
    // A line counts only if it names both the quoted key and the member.
    int told = 0;
    for (const auto& l : engineLines)
      told += l.find(std::string("\"") + c.key + "\"") != std::string::npos && l.find(c.member) != std::string::npos;
    EXPECT_EQ(told, 1) << c.text;
  }
  // With the bad spins gone a new day grants the default's spins, not -6.
  remote.SetOverride("luckyspin_config", R"({"enable":true,"start":9,"times":[-6,0]})");
  // The rejected times would sum to -6, the default ones to 1 + 3.
  EXPECT_EQ(ConfigMgr::FortuneWheelConfig().Count(), 4);
}

TEST_F(ConfigMgrTest, ABrokenRemoteTextIsToldOnceUntilItChanges) {
  auto& remote = ZelkoSDK::Runtime().remote;
  remote.SetOverride("undo_config", R"({"enable":"yes"})");
  for (int read = 0; read < 40; ++read) EXPECT_FALSE(ConfigMgr::UndoConfig().enable);
  // A number is not taken for a bool, so this is a second broken text with a message of its own.
  remote.SetOverride("undo_config", R"({"enable":1})");
  EXPECT_FALSE(ConfigMgr::UndoConfig().enable);
  remote.SetOverride("undo_config", R"({"enable":true})");
  EXPECT_TRUE(ConfigMgr::UndoConfig().enable);
  int told = 0;
  for (const auto& l : engineLines) told += l.find("\"undo_config\"") != std::string::npos;
  // One message for each of the two broken texts, none for the 39 repeated reads and none for the
  // valid text.
  EXPECT_EQ(told, 2);
}

TEST_F(ConfigMgrTest, APlayerRecordLoadedAfterTheWheelTextWasParsedStillTakesItsSwitches) {
  GData::Instance().InitLocalData(true);  // a stored player with the wheel on
  Restart();
  ZelkoSDK::Runtime().remote.SetOverride("luckyspin_config", R"({"enable":false,"popup":false,"start":3,"times":[1,3]})");
  // At this point there is no loaded record for the switches to go into.
  EXPECT_FALSE(ConfigMgr::FortuneWheelConfig().enable);  // parsed before the record is loaded
  GData::Instance().InitLocalData(true);
  // The text has not changed since the earlier read. If the copying were tied to parsing alone,
  // the record would keep the wheel on.
  EXPECT_FALSE(ConfigMgr::FortuneWheelConfig().enable);
  EXPECT_FALSE(GData::Instance().FortuneWheelOpen());
  EXPECT_FALSE(GData::Instance().FortuneWheelPopup());
  EXPECT_EQ(GData::Instance().FortuneWheelStartLevel(), 3);
}
