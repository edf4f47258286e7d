/*
 * Checks how records pass between the C++ models and the preference store. StorageTool turns a
 * model into JSON text, keeps it under the model's name with _RELEASE added, and reads it back
 * member by member. Several tests put hand-written text under that key to stand for an older or
 * damaged record, then load it. A member that cannot be read costs only itself, while text that is
 * not a JSON object fails the whole load. The store is shared by the process, so it is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/store/PrefStore.h"
#include "state/storage/LocalSetting.h"
#include "state/storage/StorageTool.h"
#include "state/storage/UserData.h"
#include "tests/support/TestWorld.h"

namespace {

class RecordStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { test_world::ResetEngine(); }
  void TearDown() override {
    test_world::ResetEngine();
    DateTime::SetClockForTests(nullptr);
  }
};

TEST_F(RecordStorageTest, FirstRunFindsNoRecords) {
  UserData user;
  // A value other than the default, so that a failed load which still cleared the model would
  // show.
  user.Coins = 7;
  LocalSetting setting;
  EXPECT_FALSE(StorageTool::LoadClassFromPlayerPrefs("UserData", user));
  EXPECT_FALSE(StorageTool::LoadClassFromPlayerPrefs("LocalSetting", setting));
  EXPECT_EQ(user.Coins, 7);  // untouched
}

TEST_F(RecordStorageTest, RecordIsStoredUnderReleaseKeyWithMembersInDeclarationOrder) {
  StorageTool::SaveClassToPlayerPrefs("LocalSetting", LocalSetting::CreateNew());
  EXPECT_EQ(eng::PrefStore::Get().GetString("LocalSetting_RELEASE"),
            R"({"Sound":true,"Music":false,"PlayerChangeMusic":false,"Vibration":true})");

  UserData u;
  const std::string text = StorageTool::ToJsonText(u);
  // The ordered variant is needed because plain nlohmann::json sorts members by name, which would
  // hide the order they were written in.
  const auto j = nlohmann::ordered_json::parse(text);
  std::vector<std::string> names;
  for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
  const std::vector<std::string> expected = {
      "CurNormalPlayLevel", "CurSpecialPlayLevel", "LuckyCoinProbCount", "LastGameTime", "LastPopRateGameTime",
      "HasShowRate", "GapDays", "HasFinishRate", "Coins", "LevelCoinProgress", "LevelCoinIndex", "MergeTubeData",
      "LastPlayTime", "HasShowFortuneWheel", "FortuneWheelCount", "NeedHintFortuneWheel", "FortuneWheelOpen",
      "PlayFortuneWheelTimer", "FortuneWheelPopup", "FortuneWheelStartLevel", "HintThemeHand", "UnlockTheme",
      "CurrentTheme", "CoinEnoughHintLevel", "IsNewUser", "NewVersionPlayer", "NonIapCoin"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(j["LastGameTime"], "01/01/0001 00:00:00");
  EXPECT_EQ(j["UnlockTheme"], nlohmann::ordered_json::array());
}

TEST_F(RecordStorageTest, PlayerRecordRoundTripsWithDateTimesInStoredForm) {
  UserData u = UserData::CreateNew();
  u.Coins = 1234;
  u.CurNormalPlayLevel = "12-True";
  u.UnlockTheme = {"TUBE_1", "THEME_1", "BALL_1"};
  // Day 31 cannot be a month and hour 13 needs a 24-hour clock, so swapped or shortened fields
  // would not come back as the same time.
  u.LastPopRateGameTime = DateTime(2024, 1, 31, 13, 5, 9);
  StorageTool::SaveClassToPlayerPrefs("UserData", u);
  const auto stored = nlohmann::json::parse(eng::PrefStore::Get().GetString("UserData_RELEASE"));
  EXPECT_EQ(stored["LastPopRateGameTime"], "01/31/2024 13:05:09");

  UserData back;
  ASSERT_TRUE(StorageTool::LoadClassFromPlayerPrefs("UserData", back));
  EXPECT_EQ(back.Coins, 1234);
  EXPECT_EQ(back.CurNormalPlayLevel, "12-True");
  EXPECT_EQ(back.UnlockTheme, u.UnlockTheme);
  EXPECT_EQ(back.LastPopRateGameTime, DateTime(2024, 1, 31, 13, 5, 9));
  // The stored text carries no time zone, so the kind cannot be recovered and is left unspecified.
  EXPECT_EQ(back.LastPopRateGameTime.Kind(), DateTimeKind::Unspecified);
  EXPECT_TRUE(back.IsNewUser);
  EXPECT_TRUE(back.MergeTubeData);
}

TEST_F(RecordStorageTest, OlderOrForeignTextLoadsWhatItCan) {
  // Written before IsNewUser and MergeTubeData existed, with a member this version does not know,
  // one of the wrong type, and null lists.
  eng::PrefStore::Get().SetString(
      "UserData_RELEASE",
      R"({"Coins":50,"Retired":{"x":1},"GapDays":"three","UnlockTheme":null,"CurNormalPlayLevel":null,"LastPlayTime":"13/45/2024 99:00:00"})");
  UserData u;
  ASSERT_TRUE(StorageTool::LoadClassFromPlayerPrefs("UserData", u));
  EXPECT_EQ(u.Coins, 50);
  // A flag missing from the text reads as false, although CreateNew sets it to true. A player from
  // before the flag existed is therefore not taken for a new one.
  EXPECT_FALSE(u.IsNewUser);
  EXPECT_FALSE(u.MergeTubeData);
  EXPECT_EQ(u.GapDays, 0);
  EXPECT_TRUE(u.UnlockTheme.empty());
  // Month 13, day 45 and hour 99 make no date, so the member holds the minimum value instead of
  // failing the load.
  EXPECT_EQ(u.LastPlayTime, DateTime::MinValue());

  StorageTool::SaveClassToPlayerPrefs("UserData", u);
  // Saving writes only the members the model has, so an unknown one is lost with the first save
  // after loading.
  EXPECT_EQ(eng::PrefStore::Get().GetString("UserData_RELEASE").find("Retired"), std::string::npos);
}

TEST_F(RecordStorageTest, UnreadableTextAnswersFalseAndLeavesTheModel) {
  // The array and the number are valid JSON, yet they are refused like the broken texts because a
  // record has to be an object.
  for (const char* text : {"{\"Coins\":", "[1,2]", "not json", "42"}) {
    eng::PrefStore::Get().SetString("UserData_RELEASE", text);
    UserData u;
    u.Coins = 9;
    EXPECT_FALSE(StorageTool::LoadClassFromPlayerPrefs("UserData", u)) << text;
    EXPECT_EQ(u.Coins, 9) << text;
  }
}

TEST_F(RecordStorageTest, IntegersOutOfRangeKeepZero) {
  // 4294967296 is 2 to the power 32 and too large for an int. 2.0 is accepted because it is a
  // whole number, while 2.5 is refused and not cut down to 2.
  eng::PrefStore::Get().SetString("UserData_RELEASE", R"({"Coins":4294967296,"GapDays":2.0,"LevelCoinIndex":2.5})");
  UserData u;
  ASSERT_TRUE(StorageTool::LoadClassFromPlayerPrefs("UserData", u));
  EXPECT_EQ(u.Coins, 0);
  EXPECT_EQ(u.GapDays, 2);
  EXPECT_EQ(u.LevelCoinIndex, 0);
}

TEST_F(RecordStorageTest, ADeeplyNestedMemberCostsOnlyThatMemberWithShortLogLines) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The deep value stands between two good members, so the checks show that reading goes on past
  // it and not just up to it.
  eng::PrefStore::Get().SetString("UserData_RELEASE",
                                  R"({"CurNormalPlayLevel":"9-True","Coins":)" + deep + R"(,"NonIapCoin":50})");
  std::vector<std::string> lines;
  eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  UserData u;
  // The result is kept in a variable so that the sink can be removed before a failed ASSERT leaves
  // the test.
  const bool loaded = StorageTool::LoadClassFromPlayerPrefs("UserData", u);
  eng::Log::SetSink(nullptr);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(u.CurNormalPlayLevel, "9-True");
  EXPECT_EQ(u.NonIapCoin, 50);
  EXPECT_EQ(u.Coins, 0);
  ASSERT_FALSE(lines.empty());
  // The nested value has 200,000 characters, so this bound holds only if the log does not repeat
  // it whole.
  for (const auto& l : lines) EXPECT_LT(l.size(), 300u) << l.substr(0, 300);
}

TEST_F(RecordStorageTest, SingleValuesReadZeroWhenMissing) {
  EXPECT_EQ(StorageTool::GetInt("Level"), 0);
  EXPECT_EQ(StorageTool::GetFloat("x"), 0.f);
  EXPECT_EQ(StorageTool::GetString("y"), "");
  StorageTool::SetInt("Level", 3);
  StorageTool::SetFloat("x", 0.25f);
  StorageTool::SetString("y", "z");
  EXPECT_EQ(StorageTool::GetInt("Level"), 3);
  // One quarter is exact in binary, so comparing floats with == is sound here.
  EXPECT_EQ(StorageTool::GetFloat("x"), 0.25f);
  EXPECT_EQ(StorageTool::GetString("y"), "z");
}

}  // namespace
