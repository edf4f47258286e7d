/*
 * Drives the static ZelkoSDK facade frame by frame and checks what comes out of it: log lines,
 * analytics records, stored texts and callbacks. The usual path is an optional Configure or remote
 * override, then Init, then Frames or Seconds to let start-up proceed, and last a look at the
 * captured lines or records through Count, Sent, IndexOf or TimeOf. Options and overrides are set
 * before Init so that start-up finds them. The facade and the captured lines outlive a single
 * case, so loops over several cases call Reset first, and those that count log lines also clear
 * them.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "state/storage/StorageTool.h"
#include "engine/Resources.h"
#include "tests/sdk/FacadeFixture.h"

using FacadeTest = FacadeFixture;

// Init returns before the SDK counts as started. An event logged in the same frame leaves one
// refusal line and no record, while the same call one frame later is recorded.
TEST_F(FacadeTest, AnEventInTheFrameOfInitIsRefusedAndOneFrameLaterSent) {
  ZelkoSDK::Init(GameConfig(), nullptr);
  ZelkoSDK::LogEvent("play_clk");
  EXPECT_EQ(Count("[Zelko] :: LogEvent play_clk :: Please call <ZelkoSDK.Start()> first, before you call <LogEvent>."), 1);
  EXPECT_FALSE(Sent("play_clk"));
  Frames(1);
  EXPECT_TRUE(ZelkoSDK::IsInitialSuccess());
  ZelkoSDK::LogEvent("play_clk");
  EXPECT_TRUE(Sent("play_clk"));
}

// There is no Init here, so each call meets the check for a started SDK. The refusal names the
// call and its main argument, which is why every line is expected exactly once.
TEST_F(FacadeTest, OperationsBeforeTheStartAreRefusedWithTheirOwnLine) {
  // Shared by the lines that differ only in the operation's name. The SetUserProperty line has no
  // space after its second pair of colons, so it is written out in full below, and LoadRewardAd
  // has a wording of its own about the ad service.
  const std::string tail = " :: Please call <ZelkoSDK.Start()> first, before you call <";
  ZelkoSDK::SetScreen("home", "MainView");
  ZelkoSDK::LogAchievement("a1");
  ZelkoSDK::LogLevelStart(7, "play", "main", "main_7", "p7", false);
  ZelkoSDK::LogLevelEnd(7, "success", "main", "main_7", "p7", 30);
  ZelkoSDK::LogLevelUp(7, "");
  ZelkoSDK::SetUserProperty("coin", "5");
  ZelkoSDK::InitUserProperties();
  ZelkoSDK::LoadRewardAd();
  ZelkoSDK::CrashLog("dropped");
  for (auto expected : {
           std::string("[Zelko] :: SetScreen home") + tail + "SetScreen>.",
           std::string("[Zelko] :: LogAchievement a1") + tail + "LogAchievement>.",
           std::string("[Zelko] :: LogLevelStart 7") + tail + "LogLevelStart>.",
           std::string("[Zelko] :: LogLevelEnd 7") + tail + "LogLevelEnd>.",
           std::string("[Zelko] :: LogLevelUp 7") + tail + "LogLevelUp>.",
           std::string("[Zelko] :: SetUserProperty coin:5 ::Please call <ZelkoSDK.Start()> first, before you call "
                       "<SetUserProperty>."),
           std::string("[Zelko] :: InitUserProperties") + tail + "InitUserProperties>.",
           std::string("[Zelko] [SDK] Ads is not ready. Call <ZelkoSDk.StartAdService> first."),
       })
    EXPECT_EQ(Count(expected), 1) << expected;
  // The log lines alone would not show that the calls had no effect. No record may have been made,
  // and CrashLog, which has no line in the list above, must have written nothing.
  EXPECT_TRUE(ZelkoSDK::Runtime().analytics.Recent().empty());
  EXPECT_EQ(ZelkoSDK::Runtime().crash.LinesWritten(), 0);
}

TEST_F(FacadeTest, StartUpRunsItsStepsInOrderAndTheGamesPropertiesSurviveTheDefaults) {
  // Filled by the callbacks below in the order they fire. They are added before Init so that none
  // of the start-up events is missed.
  std::vector<std::string> order;
  ZelkoSDK::Callbacks.SDK.OnAnalyticsReady.Add([&](bool ok) { order.push_back(ok ? "analytics:true" : "analytics:false"); });
  ZelkoSDK::Callbacks.SDK.OnZelkoServiceReady.Add([&]() {
    order.push_back("service");
    ZelkoSDK::SetUserCoin(7);  // what the game writes here must not be replaced by the defaults
  });
  ZelkoSDK::Callbacks.Remote.OnRemoteFetchComplete.Add([&](bool) { order.push_back("remote"); });
  ZelkoSDK::Callbacks.Ads.OnAdsInitComplete.Add([&]() { order.push_back("ads"); });
  ZelkoSDK::Init(GameConfig(), [&](bool ok) { order.push_back(ok ? "init:true" : "init:false"); });
  Seconds(3);

  // Five entries are init, analytics, service, remote and ads. Only the first three have a fixed
  // order. The remote fetch and the ads finish independently, so those two are merely counted, and
  // each must come once.
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ((std::vector<std::string>(order.begin(), order.begin() + 3)),
            (std::vector<std::string>{"init:true", "analytics:true", "service"}));
  EXPECT_EQ(std::count(order.begin(), order.end(), "ads"), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), "remote"), 1);

  // Each step must be logged at a higher index than the one before. Starting at -1 lets the first
  // step sit at index 0.
  int last = -1;
  for (auto step : {"#1 ---- Zelko SDK [1.0.12] ----", "#2 ", "#2.1 ", "#3 ", "#3.5 --- Call InitRemoteConfig ---",
                    "#4 --- Apply remote services config ---", "#4.1 --- Start apply services ---",
                    "#4.5 ---  StartConsentFlow ---", "#5 --- sync sdk time ---",
                    "#6 --- Remote fetch complete: True ---"}) {
    int at = IndexOf(step);
    EXPECT_GT(at, last) << step;
    // Taking the larger index keeps the mark in place after a misplaced step, so the steps after
    // it are still measured against the furthest point reached.
    last = std::max(last, at);
  }
  EXPECT_TRUE(ZelkoSDK::IsServiceReady());
  EXPECT_TRUE(ZelkoSDK::IsAdsReady());
  EXPECT_EQ(ZelkoSDK::AppBundleId(), "com.example.vialyn");

  // Collects every coin value that was recorded as a user property, in order.
  std::vector<std::string> coins;
  for (auto& r : ZelkoSDK::Runtime().analytics.Recent())
    if (r.kind == "user_property" && r.name == "coin") coins.push_back(r.params["value"]);
  // Exactly one value, the 7 written in the service callback. A default sent before or after it
  // would show up as a second entry.
  EXPECT_EQ(coins, (std::vector<std::string>{"7"}));
  EXPECT_TRUE(Sent("sdk_info"));
  EXPECT_FALSE(ZelkoSDK::UID().empty());
}

// The ad service starts at whichever comes first, the consent answer or the end of the wait. A
// negative delay means that no answer comes, so the wait decides: 1 s normally and 10 s when
// ads_compliance is on. With an answer after 0.5 s the compliance case starts at 0.5 s and does
// not use up its 10 s.
TEST_F(FacadeTest, TheAdServiceStartsOnceAtConsentOrAtTheEndOfTheWait) {
  struct Case {
    float consentDelay;
    bool compliance;
    double startsAfter;  // seconds after the consent flow is asked
  } table[] = {{0.3f, false, 0.3}, {-1.f, false, 1.0}, {-1.f, true, 10.0}, {0.5f, true, 0.5}};
  for (auto& c : table) {
    Reset();
    lines.clear();
    zelko::RuntimeOptions o;
    o.consentDelay = c.consentDelay;
    ZelkoSDK::Configure(o);
    if (c.compliance)
      ZelkoSDK::Runtime().remote.SetOverride("zelko_services", R"({"parameters":{"ads_compliance":true}})");
    ZelkoSDK::Init(GameConfig(), nullptr);
    // Longer than the longest wait of 10 s, so a second start caused by the wait running out after
    // consent would be counted too.
    Seconds(12);
    EXPECT_EQ(Count("StartAdService"), 1) << c.consentDelay << " " << c.compliance;
    // Measured from the line that announces the consent flow, not from Init, because the steps
    // before it take time of their own.
    double waited = TimeOf("StartAdService") - TimeOf("#4.5 ");
    EXPECT_NEAR(waited, c.startsAfter, 0.05) << c.consentDelay << " " << c.compliance;
    EXPECT_TRUE(ZelkoSDK::IsAdsReady());
  }
}

// Three shows are asked for: one with nothing loaded, one skipped and one watched to the end. Only
// the last may raise the rewarded count, and none of them counts as failed.
TEST_F(FacadeTest, RewardedAdsPayOnlyWhenWatchedToTheEnd) {
  ZelkoSDK::Init(GameConfig(), nullptr);
  int rewarded = 0, failed = 0;
  auto show = [&]() {
    ZelkoSDK::ShowRewardAd("more_coins", [&]() { ++rewarded; }, [&](const std::string&) { ++failed; });
  };
  while (!ZelkoSDK::IsAdsReady()) Frames(1);
  auto& ads = ZelkoSDK::Runtime().ads;
  // The service being ready does not mean that an ad is loaded. The first show below depends on
  // this gap.
  ASSERT_FALSE(ZelkoSDK::IsRewardAdReady());

  // Nothing loaded yet: neither callback, an error line, and a load under way.
  show();
  EXPECT_EQ(rewarded + failed, 0);
  EXPECT_EQ(Count("RewardAd is not ready. Call <ZelkoSDk.LoadRewardAd> again."), 1);
  EXPECT_TRUE(ads.IsLoading());

  Seconds(1);
  ASSERT_TRUE(ZelkoSDK::IsRewardAdReady());
  show();
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.Skip());  // the countdown is still running
  // The small margin puts the clock past the end of the countdown, from which point Skip is
  // accepted.
  Seconds(zelko::AdService::kSkipCountdown + 0.1f);
  EXPECT_TRUE(ads.Skip());
  // Skipping closes the ad without the reward.
  EXPECT_EQ(rewarded, 0);

  Seconds(1);  // the next ad loads by itself
  ASSERT_TRUE(ZelkoSDK::IsRewardAdReady());
  show();
  // A paused application does not play the ad on.
  ZelkoSDK::Instance().OnApplicationPause(true);
  // Time spent paused must not count towards the ad's length, so the reward is still outstanding
  // afterwards.
  Seconds(10);
  EXPECT_EQ(rewarded, 0);
  ZelkoSDK::Instance().OnApplicationPause(false);
  Seconds(zelko::AdService::kAdLength + 0.1f);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(ads.IsShowing());
}

// With None no ad is loaded and a show calls neither callback. With Fail an ad does load, but
// showing it ends in the failure callback, once.
TEST_F(FacadeTest, TheAdsSettingDecidesWhetherAdsLoadAndShow) {
  for (auto mode : {zelko::AdsMode::None, zelko::AdsMode::Fail}) {
    Reset();
    zelko::RuntimeOptions o;
    o.ads = mode;
    ZelkoSDK::Configure(o);
    ZelkoSDK::Init(GameConfig(), nullptr);
    Seconds(5);
    int rewarded = 0, failed = 0;
    ZelkoSDK::ShowRewardAd("x", [&]() { ++rewarded; }, [&](const std::string&) { ++failed; });
    // Gives the failure time to arrive and the next load time to finish, which the readiness check
    // below relies on.
    Seconds(6);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, mode == zelko::AdsMode::Fail ? 1 : 0);
    EXPECT_EQ(ZelkoSDK::IsRewardAdReady(), mode == zelko::AdsMode::Fail);  // reloaded after the failure
  }
}

// Changes are gathered and written to the store at intervals, while pause and quit write what is
// pending at once. Writes() counts the real writes, and the stored text is parsed to see what
// reached the store.
TEST_F(FacadeTest, TheModelIsWrittenAtMostEveryThreeSecondsAndAtPauseAndQuit) {
  ZelkoSDK::Init(GameConfig(), nullptr);
  Frames(10);
  auto& model = ZelkoSDK::Model();
  // Start-up writes the model as well, so only the writes after this point are counted.
  int before = model.Writes();
  // One change a second for ten seconds.
  for (int i = 1; i <= 10; ++i) {
    ZelkoSDK::SetUserBPlay(i);
    Seconds(1);
  }
  int writes = model.Writes() - before;
  // Ten seconds hold three full intervals of 3 s, which gives three writes. A fourth is possible
  // depending on where the first change falls within an interval.
  EXPECT_GE(writes, 3);
  EXPECT_LE(writes, 4);
  Seconds(3);
  // Read from the store and not through the model, which would already show 10 before anything was
  // written.
  auto stored = nlohmann::json::parse(StorageTool::GetString(ZelkoSDKModel::StoreKey));
  EXPECT_EQ(stored["b_play"], 10);  // the held-back change was written once due

  ZelkoSDK::SetUserBLevel(42);
  ZelkoSDK::Instance().OnApplicationPause(true);
  EXPECT_EQ(nlohmann::json::parse(StorageTool::GetString(ZelkoSDKModel::StoreKey))["b_level"], 42);
  // Differs from the 42 stored at the pause, so the check in the quit callback can only pass
  // through a new write.
  ZelkoSDK::SetUserBLevel(43);
  bool quitSeen = false;
  // The store is examined while the callback runs, which proves that the model is written before
  // the listeners hear of the quit.
  ZelkoSDK::Callbacks.App.OnAppQuit.Add([&]() {
    quitSeen = nlohmann::json::parse(StorageTool::GetString(ZelkoSDKModel::StoreKey))["b_level"] == 43;
  });
  ZelkoSDK::Instance().OnApplicationQuit();
  EXPECT_TRUE(quitSeen);
}

// There is no Init here: the first getter loads the model. Two getters are called but the failure
// is logged once, so the fresh model is kept and not loaded again.
TEST_F(FacadeTest, AnUnreadableModelIsReplacedByAFreshOne) {
  StorageTool::SetString(ZelkoSDKModel::StoreKey, "{broken");
  EXPECT_EQ(ZelkoSDK::SuccessLevelCount(), 0);
  EXPECT_EQ(ZelkoSDK::TotalPlayedCount(), 0);
  EXPECT_EQ(Count("Model load failed"), 1);
}

TEST_F(FacadeTest, ServicesConfigurationFallsBackOrIsTreatedAsAbsent) {
  // A custom key without a value falls back to the default key.
  auto cfg = GameConfig();
  cfg.CustomServiceKey = "my_services";
  ZelkoSDK::Init(cfg, nullptr);
  Seconds(2);
  EXPECT_EQ(Count("[Zelko] --- No remote data found with: my_services  -> Using default key zelko_services and local "
                  "data!!!"),
            1);
  // The id still arrives, which shows that the default key's configuration was used and not just
  // mentioned in the log.
  EXPECT_EQ(ZelkoSDK::AppBundleId(), "com.example.vialyn");

  // A text that does not parse: no configuration, but the services still come up.
  Reset();
  lines.clear();
  ZelkoSDK::Runtime().remote.SetOverride("zelko_services", "{broken");
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(2);
  EXPECT_EQ(Count("Services config does not parse"), 1);
  // Without a configuration the step that applies the services is skipped, yet the services and
  // the ads must still become ready.
  EXPECT_EQ(Count("#4.1"), 0);
  EXPECT_TRUE(ZelkoSDK::IsServiceReady());
  EXPECT_TRUE(ZelkoSDK::IsAdsReady());
}

TEST_F(FacadeTest, ServicesConfigurationNumbersAreStrictAndTheMilestoneCountIsNotTakenFromIt) {
  // The bundled text serves as the base, so each case differs from a valid configuration only in
  // the value under test.
  auto config = nlohmann::json::parse(eng::Resources::LoadText("zelko_services").value());
  config["parameters"]["level_end_success_num"] = 3;
  ZelkoSDK::Runtime().remote.SetOverride("zelko_services", config.dump());
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(2);
  EXPECT_EQ(ZelkoSDK::AppBundleId(), "com.example.vialyn");
  // The text says 3 but the setting stays at 50. The bundle id above shows that the rest of the
  // same text was accepted.
  EXPECT_EQ(ZelkoSDK::Runtime().settings.levelEndSuccessNum, 50);

  // Too large for an integer, not whole, and one more than the largest signed 64-bit value
  // (9223372036854775807). Each makes the whole configuration count as unparsable.
  for (const char* version : {"1e30", "2.5", "9223372036854775808"}) {
    Reset();
    lines.clear();
    config["version"] = nlohmann::json::parse(version);
    ZelkoSDK::Runtime().remote.SetOverride("zelko_services", config.dump());
    ZelkoSDK::Init(GameConfig(), nullptr);
    Seconds(2);
    EXPECT_EQ(Count("Services config does not parse"), 1) << version;
    EXPECT_TRUE(ZelkoSDK::IsServiceReady()) << version;
  }
}

TEST_F(FacadeTest, TheAnalyticsFileHoldsTheStartUpRecordsInOrderOneParsableLineEach) {
  const std::string dir = "facade_data";
  // Records left by an earlier run would otherwise be read along with the new ones.
  std::filesystem::remove_all(dir);
  zelko::RuntimeOptions o;
  o.dataDir = dir;
  ZelkoSDK::Configure(o);
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(2);
  ZelkoSDK::LogEvent("play_clk", {{"level", 1}});
  // Closing the file makes sure that every record is on disk before it is read back.
  ZelkoSDK::Runtime().analytics.Close();

  std::ifstream in(dir + "/analytics.jsonl");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    // Parsing without exceptions lets a bad line fail the test with its own text as the message.
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    for (auto key : {"time", "kind", "name", "params", "routing"}) EXPECT_TRUE(j.contains(key)) << line;
    names.push_back(j["name"]);
  }
  std::vector<std::string> expected = {"b_level", "b_play", "sdk_info", "sdk_version", "first_open_time", "user_id",
                                       "device_id", "noniap_coin", "coin", "grade", "exp", "hp", "noti_perm"};
  // Must stop the test when it fails, because the next check builds a range of expected.size()
  // names and would run past the end of a shorter list. The extra one is play_clk.
  ASSERT_GE(names.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(names.back(), "play_clk");
}

// The first start creates the ids and the second must find them in the store. UUID and device id
// are there without Init. On the first start the user id is read after Init and a few frames, on
// the second it is read straight from the store.
TEST_F(FacadeTest, TheInstallationKeepsItsIdentityAcrossStarts) {
  ZelkoSDK::Configure({});
  std::string uuid = ZelkoSDK::UUID(), device = ZelkoSDK::DeviceId();
  EXPECT_TRUE(ZelkoSDK::IsNewUser());
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_FALSE(device.empty());
  ZelkoSDK::Init(GameConfig(), nullptr);
  Frames(5);
  std::string uid = ZelkoSDK::UID();
  EXPECT_FALSE(uid.empty());

  ZelkoSDK::ResetForTests();  // a new process; the store stays
  ZelkoSDK::Configure({});
  EXPECT_FALSE(ZelkoSDK::IsNewUser());
  EXPECT_EQ(ZelkoSDK::UUID(), uuid);
  EXPECT_EQ(ZelkoSDK::DeviceId(), device);
  EXPECT_EQ(ZelkoSDK::UID(), uid);
}

TEST_F(FacadeTest, StoredIdsThatAreNotUtf8AreMadeAnewSoTheReportsCanCarryThem) {
  for (const char* key : {"zelko.identity.device_id", "zelko.identity.user_id", "zelko.identity.uuid"}) {
    Reset();
    lines.clear();
    // A valid uuid marks the installation as known, so IsNewUser stays false when another id is
    // the damaged one. When the uuid itself is the case, the next line overwrites it.
    eng::PrefStore::Get().SetString("zelko.identity.uuid", "00000000-0000-4000-8000-000000000000");
    // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte sequence that is cut short
    // here.
    eng::PrefStore::Get().SetString(key, "u\xff\xfe-\xc3");
    ZelkoSDK::Configure({});
    ZelkoSDK::Init(GameConfig(), nullptr);
    Frames(5);
    EXPECT_FALSE(ZelkoSDK::IsNewUser()) << key;
    for (const std::string& id : {ZelkoSDK::UUID(), ZelkoSDK::DeviceId(), ZelkoSDK::UID()}) {
      EXPECT_FALSE(id.empty()) << key;
      // dump() throws on text that is not valid UTF-8, so this is the very step that a report
      // would fail on.
      EXPECT_NO_THROW((void)nlohmann::json(id).dump()) << key;
    }
    // The new id must replace the damaged one in the store too, or the next start would meet it
    // again.
    EXPECT_NE(eng::PrefStore::Get().GetString(key), "u\xff\xfe-\xc3") << key;
    EXPECT_EQ(Count("UTF-8"), 1) << key;
  }
}

TEST_F(FacadeTest, ADamagedFirstOpenStampIsReportedAndStampedAgainInsteadOfStoppingTheStart) {
  constexpr const char* kKey = "zelko.identity.first_open";
  eng::PrefStore::Get().SetString(kKey, "1700000000000");
  EXPECT_EQ(ZelkoSDK::Runtime().identity.FirstOpenTime(), 1700000000000LL);

  // No digits at all, digits followed by something else, and a number too large for a long long.
  for (const char* text : {"abc", "12x", "99999999999999999999999"}) {
    Reset();
    lines.clear();
    eng::PrefStore::Get().SetString(kKey, text);
    long long first = 0;
    ASSERT_NO_THROW(first = ZelkoSDK::Runtime().identity.FirstOpenTime()) << text;
    // A new stamp is taken from the current time and so lies after the valid one used above. A
    // partly read text such as 12 would fail here.
    EXPECT_GT(first, 1700000000000LL) << text;
    EXPECT_EQ(eng::PrefStore::Get().GetString(kKey), std::to_string(first)) << text;
    EXPECT_EQ(Count("first-open"), 1) << text;
  }
}
