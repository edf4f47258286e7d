/*
 * Checks the layer that puts level data on disk and reads it back: which names may become files,
 * how a file is saved and replaced, and which texts are accepted as records. The tests use the
 * free functions directly on literal texts and a scratch folder. A refused text must leave the
 * caller's record as it was, which the tests see by filling it with "keep" first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levelfiles/LevelData.h"
#include "levelfiles/LevelFileStore.h"

namespace fs = std::filesystem;
using levelfiles::IsSafeFileName;

namespace {

// Names made of dots alone are refused at any length, while a leading dot is fine once another
// allowed character follows.
TEST(LevelFileNames, OnlyPlainNamesMayBecomeFiles) {
  for (const char* ok : {"stage_01", "1766448000000", "a-b.c", "v1.2", ".hidden", "..a"})
    EXPECT_TRUE(IsSafeFileName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "...", "../x", "a/b", "a\\b", "/abs", "a b", "a:b", "ü", "a\nb", "%2e%2e"})
    EXPECT_FALSE(IsSafeFileName(bad)) << bad;
  // The explicit length keeps the zero byte inside the name. Built from the bare literal, the
  // string would end at "a" and pass.
  EXPECT_FALSE(IsSafeFileName(std::string("a\0b", 3)));
}

TEST(LevelFileStore, SaveCreatesTheFolderAndReplacesAnOldFile) {
  const fs::path dir = fs::current_path() / "store" / "deep" / "folder";
  // Removing the topmost folder makes the first save create all three levels itself.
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
  // "../escape" would have landed beside the folder, so that is where the test looks.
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
  // `map` still held "7" and a stage from the parse above. The empty result shows that missing
  // members get their defaults and not the record's earlier values.
  EXPECT_EQ(map, (MapData{"", {{"", 0, ""}}}));

  for (const char* bad : {"", "null", "[]", "{", "<html>error</html>", R"({"update_at":5})",
                          R"({"stages":[{"level_count":"ten"}]})", R"({"stages":[1]})"}) {
    MapData m{"keep", {}};
    EXPECT_FALSE(levelfiles::ParseRecord(bad, m, error)) << bad;
    EXPECT_EQ(m.update_at, "keep") << bad;
  }
  EXPECT_FALSE(levelfiles::ParseRecord(R"({"levels":[{"tubes":[[1,"x"]]}]})", back, error));
}

TEST(LevelFileFormats, NumbersMustBeWholeAndInRangeAndNestingIsBounded) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits. The text nested 100000
  // deep must be refused without exhausting the stack, and without being copied into the error
  // message.
  for (const std::string& bad : std::vector<std::string>{R"({"steps":[[1e16]]})", R"({"tubes":[[1e10]]})", R"({"tubes":[[4294967297]]})",
                                R"({"tubes":[[1.5]]})", R"({"tubes":[[true]]})", R"({"tubes":)" + deep + "}"}) {
    LevelData level{"keep", {{7}}, {}};
    std::string error;
    EXPECT_FALSE(levelfiles::ParseRecord(bad, level, error)) << bad.substr(0, 40);
    EXPECT_EQ(level.puzzle_id, "keep");
    EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
  }
  MapData map;
  std::string error;
  EXPECT_FALSE(levelfiles::ParseRecord(R"({"stages":[{"stage_id":"a","level_count":4294967297}]})", map, error));
  LevelData level;
  // 2.0 is accepted because its value is whole, and -2147483648 because it is the smallest 32-bit
  // int.
  ASSERT_TRUE(levelfiles::ParseRecord(R"({"tubes":[[1,2.0,-2147483648]],"steps":[[0,1]]})", level, error)) << error;
  EXPECT_EQ(level.tubes, (std::vector<std::vector<int>>{{1, 2, -2147483647 - 1}}));
}

// ParseRecord may take a quick path for plainly written stages. That must not show: result, record
// and error text have to equal those of the general parser, ParseDocument.
TEST(LevelFileFormats, AStageReadsTheSameWhetherOrNotItIsInThePlainForm) {
  struct Case {
    std::string text;
    bool plain;  // read without the general parser
  };
  // Nine-digit numbers are still plain, while ten digits, signs, fractions and exponents go to the
  // general parser, which then decides on the range.
  const std::vector<Case> cases{
      {R"({"stage_id":"s","levels":[{"puzzle_id":"p","steps":[[1,0]],"tubes":[[0,0,1,1],[0,0,1,1]]}]})", true},
      {" \r\n{\t\"levels\" : [ { \"tubes\" : [ [ 0 , 999999999 ] , [ ] ] , \"puzzle_id\" : \"a b\" } ] , "
       "\"stage_id\":\"x\" }\n",
       true},
      {R"({})", true},
      {R"({"levels":[{},{"steps":[]}]})", true},
      // Beside the plain form: the general parser decides, accepting or refusing as before.
      {R"({"stage_id":"s","stage_id":"t"})", false},
      {R"({"levels":[{"tubes":[[1]],"tubes":[[2]]}]})", false},
      {R"({"x":1,"levels":[]})", false},
      {R"({"stage_id":null,"levels":[{"puzzle_id":null}]})", false},
      {R"({"levels":[{"tubes":[[1000000000,-1,2.0,1e2]]}]})", false},
      {R"({"levels":[{"tubes":[[2147483648]]}]})", false},
      {R"({"levels":[{"tubes":[[01]]}]})", false},
      {R"({"levels":[{"tubes":[[1.5]]}]})", false},
      {R"({"levels":[{"tubes":[[1,]]}]})", false},
      {R"({"levels":[{"tubes":[[1,"x"]]}]})", false},
      {R"({"levels":{}})", false},
      {R"({"stage_id":"caf\u00e9"})", false},
      {"{\"stage_id\":\"caf\xc3\xa9\"}", false},
      {"{\"stage_id\":\"\xff\"}", false},
      {"{\"stage_id\":\"a\tb\"}", false},
      {"\xef\xbb\xbf{}", false},
      {R"({} x)", false},
      {R"({}{})", false},
      {R"({"levels":[)", false},
      {R"([])", false},
      {"", false},
  };
  for (const auto& c : cases) {
    StageData plain{"keep", {}};
    EXPECT_EQ(levelfiles::ReadPlainStage(c.text, plain), c.plain) << c.text;
    // When the quick path gives up partway, nothing it has read may remain in the record.
    if (!c.plain) {
      EXPECT_EQ(plain.stage_id, "keep") << c.text;
    }
    StageData read{"keep", {}}, general{"keep", {}};
    std::string readError, generalError;
    const bool ok = levelfiles::ParseRecord(c.text, read, readError);
    EXPECT_EQ(ok, levelfiles::ParseDocument(c.text, general, generalError)) << c.text;
    EXPECT_EQ(read, general) << c.text;
    EXPECT_EQ(readError, generalError) << c.text;
  }
}

}  // namespace
