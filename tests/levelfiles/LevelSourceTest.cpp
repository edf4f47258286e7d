#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "rules/LevelCheck.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"

namespace {

// Built-in map "100": stages b0, b1, b2 of 20, 30 and 50 levels (puzzle ids "B0-i" ...).
// Newer map "200": stages d0, d1, d2 of the same sizes, fetched from the host ("D0-i" ...).
class LevelSourceTest : public LevelFilesTest {
 protected:
  void SetUp() override {
    LevelFilesTest::SetUp();
    MapData builtIn{"100", {}};
    MapData newer{"200", {}};
    const int counts[] = {20, 30, 50};
    for (int i = 0; i < 3; ++i) {
      const std::string b = "b" + std::to_string(i), d = "d" + std::to_string(i);
      builtIn.stages.push_back({b, counts[i], "data/" + b});
      WriteResource("data/" + b, Dump(MakeStage(b, counts[i], "B" + std::to_string(i))));
      newer.stages.push_back({d, counts[i], "http://host/" + d + ".json"});
    }
    WriteResource("data/mapdata", Dump(builtIn));
    newerMap_ = Dump(newer);
  }

  MapLevelSource& Mgr() { return LevelMgr::Instance(); }
  std::string Puzzle(int level) { return Mgr().GetLevel(level).puzzle_id; }
  fs::path SaveDir() const { return dataDir() / "cache"; }
  void StoreNewerMap() { Write(SaveDir() / "mapdata", newerMap_); }
  std::string NewerStage(int i, int count) {
    return Dump(MakeStage("d" + std::to_string(i), count, "D" + std::to_string(i)));
  }
  // The recorded request for a stage, or a task with an empty key.
  DownloadTask RequestFor(const std::string& stageId) const {
    for (const auto& t : requests_)
      if (t.Type == DataType::StageData && t.CarryData == stageId) return t;
    return {};
  }

  std::string newerMap_;
};

TEST_F(LevelSourceTest, WithoutAStoredMapLevelsComeFromTheBuiltInMapAndNothingIsFetched) {
  Mgr().Init();
  EXPECT_TRUE(Logged("ReadException:"));  // no stored map yet
  EXPECT_EQ(Puzzle(1), "B0-0");
  EXPECT_EQ(Puzzle(20), "B0-19");
  EXPECT_EQ(Puzzle(21), "B1-0");
  EXPECT_EQ(Puzzle(100), "B2-49");
  EXPECT_EQ(Puzzle(101), "B2-1");
  EXPECT_EQ(Puzzle(150), "B2-0");
  EXPECT_EQ(Mgr().GetLevel(3).tubes, (std::vector<std::vector<int>>{{0, 3}, {0, 3}}));
  EXPECT_TRUE(requests_.empty());
}

// The first lap past the end is cached with a range that starts at the map's last level; asking for
// that level afterwards must still give the last stage's own last entry.
TEST_F(LevelSourceTest, GoingBackFromTheRepeatToTheLastLevelGivesItsOwnEntry) {
  Mgr().Init();
  EXPECT_EQ(Puzzle(101), "B2-1");
  EXPECT_EQ(Puzzle(100), "B2-49");
  EXPECT_EQ(Puzzle(102), "B2-2");
}

TEST_F(LevelSourceTest, ACorruptStoredMapFallsBackToTheBuiltInMap) {
  const std::string bad[] = {
      "{\"update_at\":\"200\",\"stages\":[",  // cut short
      "null",
      R"({"update_at":"200","stages":[{"stage_id":"../d0","level_count":20,"url":"u"}]})",
  };
  for (const auto& text : bad) {
    SCOPED_TRACE(text);
    LevelMgr::ResetForTests();
    logs_.clear();
    requests_.clear();
    Write(SaveDir() / "mapdata", text);
    Mgr().Init();
    EXPECT_TRUE(Logged("ReadException:"));
    EXPECT_EQ(Mgr().SaveMap(), Mgr().DefaultMap());
    EXPECT_EQ(Puzzle(5), "B0-4");
    EXPECT_TRUE(requests_.empty());
  }
}

TEST_F(LevelSourceTest, StoredMapWithoutItsStageFilesServesBuiltInLevelsUntilTheStageArrives) {
  StoreNewerMap();
  Mgr().Init();
  EXPECT_EQ(Mgr().SaveMap().update_at, "200");

  EXPECT_EQ(Puzzle(1), "B0-0");
  // The level's own stage is requested, and the next one ahead of time.
  ASSERT_EQ(requests_.size(), 2u);
  const DownloadTask d0 = RequestFor("d0");
  EXPECT_EQ(d0.Key, "【LevelMgr】");
  EXPECT_EQ(d0.URL, "http://host/d0.json");
  EXPECT_EQ(RequestFor("d1").URL, "http://host/d1.json");

  EXPECT_EQ(Puzzle(2), "B0-1");  // from the cached built-in stage, no new request
  EXPECT_EQ(requests_.size(), 2u);

  Deliver(d0, NewerStage(0, 20));
  EXPECT_TRUE(fs::exists(SaveDir() / "200" / "d0"));
  EXPECT_EQ(Puzzle(3), "D0-2");  // the next level is taken from the arrived file

  // A prefetched stage is stored without disturbing the stage in play, and used when reached.
  Deliver(RequestFor("d1"), NewerStage(1, 30));
  EXPECT_FALSE(Mgr().IsChangeStage());
  EXPECT_EQ(Puzzle(4), "D0-3");
  EXPECT_EQ(Puzzle(21), "D1-0");

  // A missing file is asked for again at the next request that needs it.
  requests_.clear();
  EXPECT_EQ(Puzzle(51), "B2-0");
  EXPECT_EQ(RequestFor("d2").URL, "http://host/d2.json");
}

TEST_F(LevelSourceTest, UpdateCheckFetchesOnlyANewerVersionAndTheStoredMapTakesOverAtTheNextLevel) {
  Mgr().Init();
  EXPECT_EQ(Puzzle(1), "B0-0");

  Mgr().CheckUpdate("100", "http://host/map.json");
  EXPECT_TRUE(requests_.empty());

  Mgr().CheckUpdate("200", "http://host/map.json");
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].Type, DataType::MapData);
  EXPECT_EQ(requests_[0].URL, "http://host/map.json");

  Deliver(requests_[0], newerMap_);
  EXPECT_EQ(levelfiles::ReadFile((SaveDir() / "mapdata").string()).value_or(""), newerMap_);
  EXPECT_EQ(Mgr().SaveMap().update_at, "200");
  EXPECT_TRUE(Mgr().IsChangeStage());

  // Level 2 lies in the cached stage, but the new map makes it look again (and fetch its stages).
  requests_.clear();
  EXPECT_EQ(Puzzle(2), "B0-1");
  const DownloadTask d0 = RequestFor("d0");
  EXPECT_EQ(d0.URL, "http://host/d0.json");

  // Now the stored version is the announced one.
  requests_.clear();
  Mgr().CheckUpdate("200", "http://host/map.json");
  EXPECT_TRUE(requests_.empty());

  // After a restart the stored map and its arrived stage are used straight away.
  Deliver(d0, NewerStage(0, 20));
  LevelMgr::ResetForTests();
  Mgr().Init();
  EXPECT_EQ(Puzzle(7), "D0-6");
}

// The announcement comes from remote configuration; each source reads its own key.
TEST_F(LevelSourceTest, UpdateCheckReadsEachSourcesRemoteAnnouncement) {
  WriteResource("data/specified_level/mapdata", Dump(MapData{"100", {{"s0", 4, "data/specified_level/s0"}}}));
  Mgr().Init();
  SpecifiedLevelMgr::Instance().Init();
  auto& remote = ZelkoSDK::Runtime().remote;
  remote.SetOverride("main_levels_config", R"({"update_at":"100","url":"http://host/main.json","start_level":100})");
  remote.SetOverride("specified_levels_config", R"({"update_at":"100","url":"http://host/specified.json"})");
  Mgr().CheckUpdate();
  SpecifiedLevelMgr::Instance().CheckUpdate();
  EXPECT_TRUE(requests_.empty());

  remote.SetOverride("specified_levels_config", R"({"update_at":"300","url":"http://host/specified.json"})");
  Mgr().CheckUpdate();
  SpecifiedLevelMgr::Instance().CheckUpdate();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0], DownloadTask("【SpecifiedLevelMgr】", "http://host/specified.json", DataType::MapData));
}

TEST_F(LevelSourceTest, CorruptOrForeignDownloadsChangeNothing) {
  Mgr().Init();
  Mgr().CheckUpdate("200", "http://host/map.json");
  ASSERT_EQ(requests_.size(), 1u);
  const DownloadTask mapTask = requests_[0];

  Deliver(mapTask, "<html>503</html>");
  EXPECT_TRUE(Logged("【LevelMgr】CheckData Exception: "));
  EXPECT_TRUE(Logged(", oringal:【<html>503</html>】"));
  Deliver(mapTask, "");  // a failed request arrives with no body
  // A large download reaches the log as its start only.
  logs_.clear();
  Deliver(mapTask, "{" + std::string(100000, 'x'));
  ASSERT_FALSE(logs_.empty());
  for (const auto& l : logs_) EXPECT_LT(l.size(), 400u);

  DownloadTask foreign = mapTask;
  foreign.Key = "【SpecifiedLevelMgr】";
  Deliver(foreign, newerMap_);

  EXPECT_FALSE(fs::exists(SaveDir()));
  EXPECT_EQ(Mgr().SaveMap().update_at, "100");
  EXPECT_FALSE(Mgr().IsChangeStage());
  EXPECT_EQ(Puzzle(1), "B0-0");
}

// Names in a downloaded map become folder and file names under the data folder; a map carrying one
// that could point anywhere else is refused whole and writes nothing.
TEST_F(LevelSourceTest, AMapWithAnUnsafeStageIdOrVersionIsRefusedAndNeverTouchesTheDisk) {
  Mgr().Init();
  const std::pair<std::string, std::string> bad[] = {
      {"200", "../../escape"}, {"200", "a/b"}, {"200", ""}, {"200", ".."}, {"200", "a b"},
      {"../../escape", "d0"},  {"", "d0"},     {".", "mapdata"}, {"/tmp/x", "d0"},
  };
  for (const auto& [updateAt, stageId] : bad) {
    SCOPED_TRACE(updateAt + " / " + stageId);
    logs_.clear();
    MapData evil{updateAt, {{"d0", 20, "http://host/d0.json"}, {stageId, 30, "http://host/x.json"}}};
    Deliver(DownloadTask("【LevelMgr】", "http://host/map.json", DataType::MapData), Dump(evil));
    EXPECT_TRUE(Logged("【LevelMgr】refused map"));
    EXPECT_EQ(Mgr().SaveMap().update_at, "100");
  }
  EXPECT_FALSE(fs::exists(SaveDir()));
  EXPECT_FALSE(fs::exists(dataDir().parent_path() / "escape"));

  // A stage file whose carried id is unsafe is refused too, even under an accepted map.
  Deliver(DownloadTask("【LevelMgr】", "http://host/map.json", DataType::MapData), newerMap_);
  logs_.clear();
  Deliver(DownloadTask("【LevelMgr】", "http://host/x.json", "../../escape", DataType::StageData), NewerStage(0, 20));
  EXPECT_TRUE(Logged("refused stage file"));
  EXPECT_FALSE(fs::exists(dataDir().parent_path() / "escape"));
  EXPECT_FALSE(fs::exists(SaveDir() / "200"));
}

// A stored stage file is held to the test a download passes when it is read back: one that fails
// it (damaged or changed on the disk) is not played, the built-in level is, and the file is asked
// for again, so a good copy replaces it.
TEST_F(LevelSourceTest, AStoredStageThatFailsTheDownloadCheckIsAskedForAgainAndTheBuiltInLevelPlays) {
  auto stage = [](auto edit) {
    StageData s = MakeStage("d0", 20, "D0");
    edit(s);
    return Dump(s);
  };
  const std::pair<const char*, std::string> damaged[] = {
      {"not JSON", "{broken"},
      {"fewer levels than the map says", Dump(MakeStage("d0", 5, "D0"))},
      {"levels without tubes", stage([](StageData& s) { s.levels[4].tubes.clear(); })},
      {"a colour short of a full tube", stage([](StageData& s) { s.levels[4].tubes = {{1, 1, 1, 2}, {2, 2, 2, 9}}; })},
      {"a solution that does not win", stage([](StageData& s) { s.levels[4].steps = {{1, 1}}; })},
  };
  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    LevelMgr::ResetForTests();
    requests_.clear();
    logs_.clear();
    StoreNewerMap();
    Write(SaveDir() / "200" / "d0", text);
    Mgr().Init();
    EXPECT_EQ(Puzzle(5), "B0-4");
    EXPECT_TRUE(Logged("stored stage")) << name;
    const DownloadTask again = RequestFor("d0");
    ASSERT_EQ(again.Key, "【LevelMgr】");
    Deliver(again, NewerStage(0, 20));
    EXPECT_EQ(Puzzle(6), "D0-5");
  }
}

// A stage file asked for under one map and arriving after a newer map was stored belongs to the
// old map: it is not filed under the new one.
TEST_F(LevelSourceTest, AStageFileArrivingAfterANewerMapWasStoredIsDropped) {
  StoreNewerMap();
  Mgr().Init();
  EXPECT_EQ(Puzzle(1), "B0-0");
  const DownloadTask oldD0 = RequestFor("d0");
  ASSERT_EQ(oldD0.Key, "【LevelMgr】");

  MapData newest{"300", {{"d0", 20, "http://host/d0.json"}, {"d1", 30, "http://host/d1.json"}}};
  Deliver(DownloadTask("【LevelMgr】", "http://host/map.json", DataType::MapData), Dump(newest));
  ASSERT_EQ(Mgr().SaveMap().update_at, "300");
  logs_.clear();
  Deliver(oldD0, NewerStage(0, 20));
  EXPECT_TRUE(Logged("dropped stage file"));
  EXPECT_FALSE(fs::exists(SaveDir() / "300" / "d0"));

  // Asked for under the new map, the same file is taken.
  requests_.clear();
  EXPECT_EQ(Puzzle(2), "B0-1");
  Deliver(RequestFor("d0"), NewerStage(0, 20));
  EXPECT_TRUE(fs::exists(SaveDir() / "300" / "d0"));
  EXPECT_EQ(Puzzle(3), "D0-2");
}

// Built-in files that lack a level must still give a board to play.
TEST_F(LevelSourceTest, ALevelMissingFromTheBuiltInFilesGivesAPlayableLevelAndIsLogged) {
  WriteResource("data/b1", Dump(MakeStage("b1", 5, "B1")));  // the map says 30
  Mgr().Init();
  EXPECT_EQ(Puzzle(27), "B0-0");
  EXPECT_TRUE(Logged("level 27 is missing"));
  EXPECT_EQ(Puzzle(22), "B1-1");  // the levels the file has are served as ever

  LevelMgr::ResetForTests();
  WriteResource("data/mapdata", "{broken");
  Mgr().Init();
  const LevelData standIn = Mgr().GetLevel(4);
  EXPECT_FALSE(standIn.Empty());
  EXPECT_TRUE(rules::CheckPlayableLevel(standIn.tubes).empty());
  EXPECT_TRUE(Logged("a stand-in level is played"));
}

TEST_F(LevelSourceTest, SpecialLevelsCountTheStoredMapAndKeepTheirOwnFolderAndKey) {
  MapData builtIn{"100", {{"s0", 4, "data/specified_level/s0"}}};
  WriteResource("data/specified_level/mapdata", Dump(builtIn));
  WriteResource("data/specified_level/s0", Dump(MakeStage("s0", 4, "S0")));
  auto& special = SpecifiedLevelMgr::Instance();
  special.Init();
  EXPECT_EQ(special.LevelCount(), 4);
  EXPECT_EQ(special.GetLevel(6).puzzle_id, "S0-2");  // 4 + 2: the stage repeats

  Mgr().Init();
  special.CheckUpdate("300", "http://host/specified.json");
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].Key, "【SpecifiedLevelMgr】");
  MapData newer{"300", {{"t0", 5, "http://host/t0.json"}, {"t1", 7, "http://host/t1.json"}}};
  Deliver(requests_[0], Dump(newer));
  EXPECT_EQ(special.LevelCount(), 12);
  EXPECT_TRUE(fs::exists(dataDir() / "cache" / "specified" / "mapdata"));
  EXPECT_EQ(Mgr().SaveMap().update_at, "100");  // the normal source ignored the special map
}

}  // namespace
