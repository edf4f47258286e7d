// The whole flow through the binaries: a studio writes a new map into a host folder and serves it,
// the game is pointed at the server, wins a level (which checks for a newer map), and plays a level
// of the new map once its stage file has arrived.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kBin = VIALYN_BIN_DIR;

// Runs a shell command line; its standard output, and the exit code in `code`.
std::string Shell(const std::string& line, int& code) {
  std::string out;
  FILE* p = popen(line.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
  const int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The dump's form of a level's tubes: balls bottom first.
json AsDumpTubes(const json& levelTubes) {
  json tubes = json::array();
  for (const auto& t : levelTubes) {
    json balls = json::array();
    for (auto it = t.rbegin(); it != t.rend(); ++it)
      if (it->get<int>() > 0) balls.push_back(*it);
    tubes.push_back({{"capacity", t.size()}, {"balls", balls}});
  }
  return tubes;
}

json DumpTubesWithoutCovers(json tubes) {
  for (auto& t : tubes) t.erase("covered");
  return tubes;
}

// A studio's new map served from a host folder on a free loopback port; the server stops with it
// (and by itself after a minute at most).
struct ServedHost {
  pid_t server = 0;
  ServedHost() {
    const fs::path dir = fs::current_path();
    int code = -1;
    Shell(kBin + "/vialyn-levels generate normal --host-dir host --seed 5 --count 30 --stage-size 10"
                 " --update-at 1800000000000 2>/dev/null", code);
    if (code != 0) return;
    Shell("(" + kBin + "/vialyn-levels serve host --port 0 --seconds 60 --remote-config-out rc.json"
          " > serve.out 2> serve.log & echo $! > serve.pid)", code);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadAll(dir / "serve.out").find("serving") == std::string::npos && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    server = static_cast<pid_t>(std::stol("0" + ReadAll(dir / "serve.pid")));
  }
  ~ServedHost() {
    if (server > 0) kill(server, SIGTERM);
  }
  bool Serving() const {
    return server > 0 && ReadAll(fs::current_path() / "serve.out").find("serving host at http://127.0.0.1:") !=
                             std::string::npos;
  }
};

TEST(EndToEnd, TheGameFetchesANewMapFromTheHostAndPlaysItsLevels) {
  const fs::path dir = fs::current_path();
  int code = -1;
  ServedHost host;
  ASSERT_TRUE(host.Serving());

  // Level 1 is won by pouring tube 1 into tube 0; the win checks the announcement and fetches the
  // map. Level 5 then asks for its stage file (and is played from the built-in files meanwhile);
  // level 6 comes from the arrived file.
  std::ofstream(dir / "play.txt") << "tap-tube 1\ntap-tube 0\nwait 2\nwait-downloads\nset-level 5\n"
                                     "wait-downloads\nset-level 6\nwait 0.5\ndump\n";
  const std::string out = Shell(kBin + "/vialyn --headless --data-dir data --remote-config rc.json --script play.txt"
                                       " 2>game.log", code);
  ASSERT_EQ(code, 0) << out << ReadAll(dir / "game.log");
  const json dump = json::parse(out.substr(out.rfind("\n{") + 1));

  EXPECT_EQ(dump["maps"]["normal"], "1800000000000");
  EXPECT_EQ(dump["downloads"]["failed"], 0);
  EXPECT_GE(dump["downloads"]["done"], 2);
  EXPECT_EQ(dump["level"], 6);
  const json fresh = json::parse(ReadAll(dir / "host/normal/1800000000000/stage_01.json"));
  const json shipped = json::parse(ReadAll(fs::path(VIALYN_DATA_DIR) / "data/stage_01.json"));
  ASSERT_NE(AsDumpTubes(fresh["levels"][5]["tubes"]), AsDumpTubes(shipped["levels"][5]["tubes"]));
  EXPECT_EQ(DumpTubesWithoutCovers(dump["tubes"]), AsDumpTubes(fresh["levels"][5]["tubes"]));
  EXPECT_TRUE(fs::exists(dir / "data/cache/1800000000000/stage_01"));
  EXPECT_NE(ReadAll(dir / "serve.log").find("GET /normal/mapdata.json 200"), std::string::npos);

  // The next run starts on level 6 with its stage file gone: the level Play shows asks for it.
  fs::remove(dir / "data/cache/1800000000000/stage_01");
  Shell("printf 'press UIRoot/Normal/Main/PlayBtn\\nwait-downloads\\n' | " + kBin + "/vialyn --headless --data-dir data --remote-config rc.json --script -"
        " 2>>game.log", code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(dir / "data/cache/1800000000000/stage_01"));
}

// A served stage file with a level that can never be won (no pour is allowed, colour 9 has one ball)
// is refused whole: nothing is stored and the built-in level is played, and played through.
TEST(EndToEnd, AServedStageWithAnUnwinnableLevelIsRefusedAndTheBuiltInLevelPlays) {
  const fs::path dir = fs::current_path();
  ServedHost host;
  ASSERT_TRUE(host.Serving());
  const fs::path served = dir / "host/normal/1800000000000/stage_01.json";
  json stage = json::parse(ReadAll(served));
  stage["levels"][5]["tubes"] = json::parse("[[1,1,1,2],[2,2,2,9]]");
  std::ofstream(served) << stage.dump();

  std::ofstream(dir / "play.txt") << "tap-tube 1\ntap-tube 0\nwait 2\nwait-downloads\nset-level 5\n"
                                     "wait-downloads\nset-level 6\nwait 0.5\ndump\n";
  int code = -1;
  const std::string out = Shell(kBin + "/vialyn --headless --debug-log on --data-dir data --remote-config rc.json"
                                       " --script play.txt 2>game.log", code);
  ASSERT_EQ(code, 0) << out << ReadAll(dir / "game.log");
  const json dump = json::parse(out.substr(out.rfind("\n{") + 1));
  EXPECT_EQ(dump["maps"]["normal"], "1800000000000");
  EXPECT_EQ(dump["level"], 6);
  const json shipped = json::parse(ReadAll(fs::path(VIALYN_DATA_DIR) / "data/stage_01.json"));
  EXPECT_EQ(DumpTubesWithoutCovers(dump["tubes"]), AsDumpTubes(shipped["levels"][5]["tubes"]));
  EXPECT_NE(ReadAll(dir / "serve.log").find("GET /normal/1800000000000/stage_01.json 200"), std::string::npos);
  EXPECT_NE(ReadAll(dir / "game.log").find("refused stage file \"stage_01\": entry 5: colour 1 has 3 balls"),
            std::string::npos)
      << ReadAll(dir / "game.log");
  EXPECT_FALSE(fs::exists(dir / "data/cache/1800000000000/stage_01"));

  // The level in play is the built-in one, and its own solution wins it.
  Shell(kBin + "/vialyn --headless --data-dir data --remote-config rc.json --autoplay 1 >/dev/null 2>>game.log", code);
  EXPECT_EQ(code, 0) << ReadAll(dir / "game.log");
}

// Quitting while a download is being started must not crash: the network thread is stopped before
// the program's exit handlers tear the web library down. The win of level 1 asks for the map about
// 28 frames after the taps; the runs quit around then, in a window (SDL's dummy display) whose paced
// frames bring the quit while the web library is still starting. scripts/quit-after-download.sh runs more.
TEST(EndToEnd, QuittingJustAfterADownloadIsQueuedExitsCleanly) {
  ServedHost host;
  ASSERT_TRUE(host.Serving());
  int failed = 0;
  for (int i = 0; i < 20; ++i) {
    std::ofstream("quit.txt") << "tap-tube 1\ntap-tube 0\nframes " << 24 + i % 12 << "\nquit\n";
    fs::remove_all("data");
    int code = -1;
    Shell(kBin + "/vialyn --data-dir data --remote-config rc.json --script quit.txt >/dev/null 2>quit.log", code);
    if (code != 0) ++failed;
  }
  EXPECT_EQ(failed, 0);
  EXPECT_NE(ReadAll("serve.log").find("GET /normal/mapdata.json"), std::string::npos) << "no download was under way";
}

}  // namespace
