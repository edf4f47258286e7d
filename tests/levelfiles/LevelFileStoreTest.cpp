#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levelfiles/LevelData.h"
#include "levelfiles/LevelFileStore.h"

namespace fs = std::filesystem;
using levelfiles::IsSafeFileName;

namespace {

TEST(LevelFileNames, OnlyPlainNamesMayBecomeFiles) {
  for (const char* ok : {"stage_01", "1766448000000", "a-b.c", "v1.2", ".hidden", "..a"})
    EXPECT_TRUE(IsSafeFileName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "...", "../x", "a/b", "a\\b", "/abs", "a b", "a:b", "ü", "a\nb", "%2e%2e"})
    EXPECT_FALSE(IsSafeFileName(bad)) << bad;
  EXPECT_FALSE(IsSafeFileName(std::string("a\0b", 3)));
}

TEST(LevelFileStore, SaveCreatesTheFolderAndReplacesAnOldFile) {
  const fs::path dir = fs::current_path() / "store" / "deep" / "folder";
  fs::remove_all(fs::current_path() / "store");
  ASSERT_TRUE(levelfiles::SaveFile(dir.string(), "mapdata", "first"));
  ASSERT_TRUE(levelfiles::SaveFile(dir.string(), "mapdata", "second"));
  EXPECT_EQ(levelfiles::ReadFile((dir / "mapdata").string()).value_or(""), "second");
  // Nothing but the file itself is left behind.
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);

  std::string error;
  EXPECT_FALSE(levelfiles::SaveFile(dir.string(), "../escape", "x", &error));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
  EXPECT_FALSE(levelfiles::ReadFile((dir / "missing").string(), &error));
}

TEST(LevelFileFormats, RecordsReadBackAsWrittenAndBadTextsAreRefused) {
  StageData stage{"s1", {LevelData{"p1", {{0, 0, 1, 1}, {2, 2}}, {{1, 0}}}}};
  StageData back;
  std::string error;
  ASSERT_TRUE(levelfiles::ParseRecord(nlohmann::json(stage).dump(), back, error)) << error;
  EXPECT_EQ(back, stage);

  MapData map;
  ASSERT_TRUE(levelfiles::ParseRecord(R"({"update_at":"7","stages":[{"stage_id":"a","level_count":3,"url":"u"}],"x":1})",
                                      map, error));
  EXPECT_EQ(map, (MapData{"7", {{"a", 3, "u"}}}));

  // Missing members keep their defaults, like an older file would give.
  ASSERT_TRUE(levelfiles::ParseRecord(R"({"stages":[{}]})", map, error));
  EXPECT_EQ(map, (MapData{"", {{"", 0, ""}}}));

  for (const char* bad : {"", "null", "[]", "{", "<html>error</html>", R"({"update_at":5})",
                          R"({"stages":[{"level_count":"ten"}]})", R"({"stages":[1]})"}) {
    MapData m{"keep", {}};
    EXPECT_FALSE(levelfiles::ParseRecord(bad, m, error)) << bad;
    EXPECT_EQ(m.update_at, "keep") << bad;
  }
  EXPECT_FALSE(levelfiles::ParseRecord(R"({"levels":[{"tubes":[[1,"x"]]}]})", back, error));
}

}  // namespace
