// The line logs keep whole lines only, through a full disk and a line cut short by an older write.
#include "sdk/runtime/LineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/FileSizeLimit.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(LineLog, AFullDiskDropsWholeLinesAndWritingRecoversWhenSpaceReturns) {
  const std::string dir = "linelog-full";
  std::filesystem::remove_all(dir);
  zelko::LineLog log;
  log.Open(dir, "a.jsonl");
  ASSERT_TRUE(log.WriteLine(R"({"n":1})"));
  {
    // Room for part of the next line only: the write is cut back, and later ones fail whole.
    FileSizeLimit full(Read(log.Path()).size() + 5);
    EXPECT_FALSE(log.WriteLine(R"({"n":2,"long":"xxxxxxxxxxxxxxxx"})"));
    EXPECT_FALSE(log.WriteLine(R"({"n":3,"long":"xxxxxxxxxxxxxxxx"})"));
    EXPECT_EQ(Read(log.Path()), "{\"n\":1}\n");
  }
  EXPECT_TRUE(log.WriteLine(R"({"n":4})"));
  EXPECT_EQ(Read(log.Path()), "{\"n\":1}\n{\"n\":4}\n");
}

TEST(LineLog, ALineCutShortByAnOlderWriteIsRemovedAtOpen) {
  const std::string dir = "linelog-cut";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const auto& [before, after] : {std::pair<std::string, std::string>{"{\"a\":1}\n{\"b\":", "{\"a\":1}\n"},
                                      {"{\"b\":", ""},
                                      {"{\"a\":1}\n", "{\"a\":1}\n"}}) {
    std::ofstream(dir + "/a.jsonl", std::ios::binary | std::ios::trunc) << before;
    zelko::LineLog log;
    log.Open(dir, "a.jsonl");
    log.WriteLine("x");
    EXPECT_EQ(Read(dir + "/a.jsonl"), after + "x\n") << before;
  }
}

}  // namespace
