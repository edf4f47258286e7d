// The screens through the game binary: a pop-up pauses the board, the back key closes it, and
// presses only reach what is on top.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "VialynRun.h"

namespace {
std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}
}  // namespace

TEST(ScreensBinary, APopUpPausesTheBoardUntilTheBackKeyClosesIt) {
  auto r = vialyn_run::Player("popup_pause").Run("--frames 30",
                                                 "show-panel QuitView\nwait 0.5\ntap-tube 1\ndump\n"
                                                 "key back\nwait 0.5\ntap-tube 1\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = Dumps(r.out);
  ASSERT_EQ(d.size(), 2u) << r.out;
  EXPECT_EQ(d[0]["wnd_count"], 1);
  EXPECT_EQ(d[0]["open"], nlohmann::json::array({"QuitView"}));
  EXPECT_TRUE(d[0]["selected"].is_null()) << "a tap while a pop-up is open is dropped";
  for (const auto& path : d[0]["buttons"]) EXPECT_NE(path.get<std::string>().find("/QuitView/"), std::string::npos) << path;
  EXPECT_EQ(d[1]["wnd_count"], 0);
  EXPECT_EQ(d[1]["selected"], 1);  // the first guided tap of level 1
}

TEST(ScreensBinary, TheMainScreensPictureShowsTheBallSetInUseAndFollowsAChange) {
  vialyn_run::Player p("main_showcase");
  ASSERT_EQ(p.Run("", "set-level 5\n").code, 0);
  auto r = p.Run("", "wait 0.5\ndump layout\napply-theme BALL_4\nframes 2\ndump layout\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = Dumps(r.out);
  ASSERT_EQ(d.size(), 2u) << r.out;
  // The first ball of the first tube is colour 1 of the set in use.
  auto colour = [](const nlohmann::json& layout) {
    for (const auto& item : layout)
      if (item["path"].get<std::string>().find("Showcase/Picture/Tube0Ball0") != std::string::npos)
        return item.value("color", std::string());
    return std::string("no picture");
  };
  EXPECT_EQ(colour(d[0]["layout"]), "#E8363CFF") << "BALL_1, the starting set";
  EXPECT_EQ(colour(d[1]["layout"]), "#FF2BD6FF") << "BALL_4";
}
