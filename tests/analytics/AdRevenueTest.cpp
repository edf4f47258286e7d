/*
 * Checks how ad payments and rewarded displays turn into analytics events, and how install age
 * becomes an ad targeting keyword. The fixture opens a store file, starts the facade and then the
 * revenue service; tests pay in directly or through the ad service's events. Results are read back
 * from the recent analytics records and from the sums, counts and flags in the store. Progress
 * lives in that file, so a restart that keeps it must go on from the same remainder.
 */
#include <filesystem>
#include <limits>

#include "analytics/ADRevenueData.h"
#include "analytics/AdKeywordsManager.h"
#include "state/storage/StorageTool.h"
#include "tests/state/StateFixture.h"

namespace {

class AdRevenueTest : public StateFixture {
 protected:
  // The old file is removed before Open, since a leftover sum would move the point where a
  // threshold is crossed.
  void SetUp() override {
    StateFixture::SetUp();
    std::filesystem::remove(store_);
    ASSERT_TRUE(eng::PrefStore::Get().Open(store_.string()));
    StartFacade();
  }
  void StartFacade() {
    ZelkoSDK::Init(ZelkoSDK::BuildConfig(false, true, false, false, &ConfigMgr::Defaults()), nullptr);
    Frames(30);
    ADRevenueData::Instance().StartService();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) ZelkoSDK::Instance().Update(1.f / 60.f);
  }
  // A new process on the same device, its store read back from the file.
  void RestartProcess() {
    // Closing and resetting the store before reopening the same path makes later reads come from
    // the file, not from memory. The facade stays down until the test calls StartFacade.
    Restart();
    eng::PrefStore::Get().Close();
    eng::PrefStore::Get().ResetForTests();
    ASSERT_TRUE(eng::PrefStore::Get().Open(store_.string()));
  }
  std::vector<std::string> Milestones() const {
    std::vector<std::string> out;
    for (auto& r : ZelkoSDK::Runtime().analytics.Recent())
      if (r.name.rfind("ad_rev_", 0) == 0 || r.name.rfind("rads_", 0) == 0) out.push_back(r.name);
    return out;
  }
  using Names = std::vector<std::string>;
  std::filesystem::path store_ = std::filesystem::current_path() / "prefs.sqlite";
};

TEST_F(AdRevenueTest, EachThresholdSendsItsEventWhenReachedAndKeepsTheRemainder) {
  struct Case {
    const char* name;
    std::vector<std::optional<double>> impressions;
    Names events;
    float rev01, rev02, rev05;
  } cases[] = {
      {"three small ones", {0.04, 0.04, 0.04}, {"ad_rev_01"}, 0.02f, 0.12f, 0.12f},
      {"one large one", {0.6}, {"ad_rev_01", "ad_rev_02", "ad_rev_05"}, 0.5f, 0.4f, 0.1f},
      {"abnormal and empty", {6.0, std::nullopt}, {}, 0.f, 0.f, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the sums are cleared. The sent flags stay set, so the second case also shows that a
    // flag does not hold back a later ad_rev_01.
    for (const char* key : {ADRevenueData::kRev01, ADRevenueData::kRev02, ADRevenueData::kRev05}) StorageTool::DeleteKey(key);
    // Events of earlier cases remain in the list, so only the tail past this size belongs to the
    // current case.
    const size_t before = Milestones().size();
    for (auto r : c.impressions) ADRevenueData::Instance().OnRevenuePaid(r);
    const Names all = Milestones();
    EXPECT_EQ(Names(all.begin() + static_cast<long>(before), all.end()), c.events);
    EXPECT_NEAR(StorageTool::GetFloat(ADRevenueData::kRev01), c.rev01, 1e-5);
    EXPECT_NEAR(StorageTool::GetFloat(ADRevenueData::kRev02), c.rev02, 1e-5);
    EXPECT_NEAR(StorageTool::GetFloat(ADRevenueData::kRev05), c.rev05, 1e-5);
  }
}

TEST_F(AdRevenueTest, RewardedDisplaysFromTheAdServiceCountTowardsFiveAndTen) {
  auto& ads = ZelkoSDK::Runtime().ads;
  ads.SetRevenuePerDisplay(std::nullopt);  // displays only
  std::vector<Names> perDisplay;
  for (int i = 1; i <= 15; ++i) {
    const size_t before = Milestones().size();
    ads.OnRewardedDisplayed.Invoke();
    const Names all = Milestones();
    perDisplay.emplace_back(all.begin() + static_cast<long>(before), all.end());
  }
  // The index is the display number minus one. The count to five starts again after displays 5 and
  // 10, so the tenth completes both counts and the fifteenth only the shorter one.
  EXPECT_EQ(perDisplay[4], Names{"rads_5_times"});
  EXPECT_EQ(perDisplay[9], (Names{"rads_5_times", "rads_10_times"}));
  EXPECT_EQ(perDisplay[14], Names{"rads_5_times"});
  int others = 0;
  for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}) others += static_cast<int>(perDisplay[i].size());
  EXPECT_EQ(others, 0);
}

// A damaged store holding the largest count: the next display crosses both marks and starts again.
TEST_F(AdRevenueTest, CountsAtTheTopOfTheRangeCrossTheirMarkInsteadOfOverflowing) {
  // Adding one to this value would overflow a signed int, which is undefined behaviour; the counts
  // must end at 0 instead.
  StorageTool::SetInt(ADRevenueData::kRad5, std::numeric_limits<int>::max());
  StorageTool::SetInt(ADRevenueData::kRad10, std::numeric_limits<int>::max());
  ZelkoSDK::Runtime().ads.SetRevenuePerDisplay(std::nullopt);
  ZelkoSDK::Runtime().ads.OnRewardedDisplayed.Invoke();
  EXPECT_EQ(Milestones(), (Names{"rads_5_times", "rads_10_times"}));
  EXPECT_EQ(StorageTool::GetInt(ADRevenueData::kRad5), 0);
  EXPECT_EQ(StorageTool::GetInt(ADRevenueData::kRad10), 0);
}

TEST_F(AdRevenueTest, ProgressAndSentFlagsSurviveARestartAndEachCrossingSendsOnce) {
  // The local house ad pays a fixed value per display: three displays cross 0.1.
  auto& ads = ZelkoSDK::Runtime().ads;
  for (int i = 0; i < 3; ++i) ads.OnRewardedRevenue.Invoke(zelko::AdService::kHouseAdRevenue);
  EXPECT_EQ(Milestones(), Names{"ad_rev_01"});
  EXPECT_EQ(StorageTool::GetInt(ADRevenueData::kHadSend01), 1);

  RestartProcess();
  EXPECT_EQ(StorageTool::GetInt(ADRevenueData::kHadSend01), 1);
  EXPECT_NEAR(StorageTool::GetFloat(ADRevenueData::kRev01), 0.02f, 1e-5);
  // Before the facade has started, a later crossing is dropped (its progress is still kept).
  ADRevenueData::Instance().OnRevenuePaid(0.09);
  // 0.02 + 0.09 = 0.11, so 0.1 is taken off although the event is lost. The 0.2 sum crosses here
  // too, from 0.12 to 0.21.
  EXPECT_NEAR(StorageTool::GetFloat(ADRevenueData::kRev01), 0.01f, 1e-5);
  StartFacade();
  EXPECT_TRUE(Milestones().empty());
  ADRevenueData::Instance().OnRevenuePaid(0.09);
  ADRevenueData::Instance().OnRevenuePaid(0.01);
  // 0.01 + 0.09 + 0.01 = 0.11 crosses once, whichever payment rounding puts it on. The 0.2 sum
  // went on from 0.01 and is only at 0.11, so it sends nothing.
  EXPECT_EQ(Milestones(), Names{"ad_rev_01"});
  EXPECT_EQ(StorageTool::GetInt(ADRevenueData::kHadSend05), 0);  // 0.31 of 0.5
}

// The pairs sit on both sides of the tier edges: 13 days is still tier 6 and 14 starts the next. A
// negative age, from an install date ahead of the clock, counts as 0.
TEST(AdKeywordTiers, DaysSinceInstallMapToTheLargestTierNotAbove) {
  const std::pair<long long, int> cases[] = {{-3, 0}, {0, 0},    {6, 6},     {7, 6},     {13, 6},   {14, 14},  {29, 14},
                                             {30, 30}, {59, 30}, {60, 60}, {119, 90}, {120, 120}, {179, 120}, {180, 180},
                                             {5000, 180}};
  for (auto [days, tier] : cases) EXPECT_EQ(AdKeywordsManager::TierOfDays(days), tier) << days;
}

TEST_F(AdRevenueTest, NewInstallsAreTaggedWithTheirTierAndVersionAndStayTagged) {
  SetClock(2026, 6, 30, 12, 0);
  ZelkoSDK::Runtime().remote.SetOverride("keywords_config", R"({"enable":true})");
  // Installed exactly 180 days ago.
  StorageTool::SetString(AdKeywordsManager::kFirstInstallDate,
                         std::to_string(UnixTicks(2026, 6, 30, 12, 0) - 180 * DateTime::TicksPerDay));
  EXPECT_EQ(AdKeywordsManager::CurrentLT(), -1);
  AdKeywordsManager::Instance().Install(1);
  // The keywords go to the ad service when it reports its start.
  EXPECT_TRUE(ZelkoSDK::Runtime().ads.TargetingKeywords().empty());
  Frames(120);
  EXPECT_EQ(ZelkoSDK::Runtime().ads.TargetingKeywords(),
            (std::vector<std::string>{"lt:180", "app_version:" + ZelkoSDK::AppVersion()}));
  EXPECT_EQ(AdKeywordsManager::CurrentLT(), 180);

  // Marked once, tagged at any later level; an ad service already up gets them at once.
  RestartProcess();
  StartFacade();
  Frames(120);
  ZelkoSDK::Runtime().remote.SetOverride("keywords_config", R"({"enable":true})");
  // Level 40 is far past the new-player limit, so only the mark kept in the store can explain the
  // two keywords.
  AdKeywordsManager::Instance().Install(40);
  EXPECT_EQ(ZelkoSDK::Runtime().ads.TargetingKeywords().size(), 2u);
}

TEST_F(AdRevenueTest, APlayerPastTheSecondLevelAtTheFirstCheckOrWithTheSwitchOffIsNeverTagged) {
  ZelkoSDK::Runtime().remote.SetOverride("keywords_config", R"({"enable":true})");
  AdKeywordsManager::Instance().Install(3);
  EXPECT_TRUE(ZelkoSDK::Runtime().ads.TargetingKeywords().empty());
  EXPECT_EQ(StorageTool::GetString(AdKeywordsManager::kIsUserMarked), "");
  EXPECT_TRUE(EngineLogHas("[KWM] User is not new installing. Skip user...."));

  // Off, or unreadable (reported to the crash reporter): no keywords, and no failure.
  for (const char* value : {R"({"enable":false})", "{not json", R"({"enable":"yes"})"}) {
    ZelkoSDK::Runtime().remote.SetOverride("keywords_config", value);
    AdKeywordsManager::Instance().Install(0);
    EXPECT_TRUE(ZelkoSDK::Runtime().ads.TargetingKeywords().empty()) << value;
  }
  // Two of the three values are unreadable: the broken JSON and the string where a bool belongs.
  EXPECT_GE(ZelkoSDK::Runtime().crash.LinesWritten(), 2);
}

}  // namespace
