/*
 * Runs the built level tool through the shell and judges it by its exit code, its printed text and
 * the files it leaves. Exit code 0 means success, 1 a level without a solution or content that
 * fails the check, and 2 input or arguments the tool cannot use. The folders that tests build and
 * read back are removed first, so files of an earlier run cannot satisfy a check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct ToolRun {
  // The exit code passed on by the shell, or -1 when the process ended without exiting, as it does
  // on a signal.
  int code;
  std::string out;
};

// Runs the level tool with `input` on its standard input; stdout and stderr together.
ToolRun Tool(const std::string& args, const std::string& input = "") {
  // Tests run side by side in one folder: each call gets its own input file.
  static int calls = 0;
  // The process id separates tests running at the same time, and the counter separates calls
  // within one test.
  const std::string in = "tool_input_" + std::to_string(getpid()) + "_" + std::to_string(++calls) + ".txt";
  std::ofstream(in) << input;
  // The arguments reach the shell unquoted, so paths in them must not contain spaces or shell
  // characters.
  const std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn-levels " + args + " < " + in + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // Waits for the tool to end, which is why the input file is removed only afterwards. The output
  // has been read to its end by then, so the tool cannot be stuck on a full pipe.
  const int status = pclose(p);
  std::filesystem::remove(in);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Makes the parent folders first: an ofstream does not create them and would write nothing,
// without an error.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

TEST(ToolBadInput, GetsAClearMessageAndANonZeroExit) {
  std::string many = "{\"tubes\":[";
  for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + "[0,0,0,1]";
  many += "]}";
  struct Case {
    const char* name;
    std::string args, input, message;
  };
  // Each message is just a fragment looked for in the output, so the wording around it may change.
  // Cases with "solve -" read the level from standard input. In the "fits no tube" case colour 1
  // has three balls while the largest tube holds two; in the "no balls" case negative slots do not
  // count as balls.
  const Case cases[] = {
      {"malformed JSON", "solve -", "{\"tubes\": [[1,2", "not valid JSON"},
      {"not a level", "solve -", "[1,2,3]", "JSON object"},
      {"tube that is not an array", "solve -", "{\"tubes\":[3]}", "not an array"},
      {"tube with no slots", "solve -", "{\"tubes\":[[],[1,1]]}", "no slots"},
      {"200 tubes", "solve -", many, "200 tubes"},
      {"level with no balls", "solve -", "{\"tubes\":[[0,0],[-3,-1]]}", "no balls"},
      {"colour that fits no tube", "solve -", "{\"tubes\":[[1,1],[1,0]]}", "largest tube"},
      {"missing file", "solve no_such_file.json", "", "cannot read"},
      {"negative count for generate", "generate normal --out gen --count -5", "", "--count"},
      {"unknown level set", "generate bonus --out gen", "", "unknown level set"},
      {"unknown option", "check --fast", "", "unknown option"},
      {"unknown command", "frobnicate", "", "unknown command"},
      {"host folder version that is no number", "generate normal --host-dir host --update-at ../x", "", "--update-at"},
      {"daily levels for a host folder", "generate daily --host-dir host", "", "not downloaded"},
      {"both destinations", "generate normal --out gen --host-dir host", "", "usage"},
      {"serve without a folder", "serve no_such_folder", "", "no folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun r = Tool(c.args, c.input);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

TEST(ToolSolve, PrintsTheShortestPoursOfALevel) {
  // Three pours: the 2 into the empty tube, the 1 onto the three 1s, then the 2 back onto the
  // three 2s.
  const ToolRun r = Tool("solve -", R"({"puzzle_id":"x","tubes":[[2,1,1,1],[1,2,2,2],[0,0,0,0]]})");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"status\":\"optimal\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"pours\":3"), std::string::npos) << r.out;
  // Gives 1 and not 2, because the level is well formed and merely has no solution.
  const ToolRun dead = Tool("solve -", R"({"tubes":[[1,2,3],[1,2,3],[2,1,3],[0,0,0]]})");
  EXPECT_EQ(dead.code, 1);
  EXPECT_NE(dead.out.find("unsolvable"), std::string::npos) << dead.out;
}

TEST(ToolCheck, ReportsBrokenContentPerMapAndFails) {
  const std::filesystem::path dir = "broken_data";
  std::filesystem::remove_all(dir);
  Write(dir / "data/mapdata.json",
        R"({"update_at":"1","stages":[{"stage_id":"s1","level_count":4,"url":"data/s1"},{"stage_id":"s2","level_count":1,"url":"data/missing"}]})");
  // Only entry 0 passes. Entry 1 pours a 2 onto a 1, entry 2 repeats the id of entry 0, and entry
  // 3 has three balls of colour 1 for tubes of four. Together with the missing file of stage s2
  // these are the 4 failures expected for this map; the level s2 promises is not among the 4
  // levels counted.
  Write(dir / "data/s1.json", R"({"stage_id":"s1","levels":[
    {"puzzle_id":"a","tubes":[[0,0,1,1],[0,0,1,1]],"steps":[[1,0]]},
    {"puzzle_id":"b","tubes":[[2,1,1,1],[1,2,2,2],[0,0,0,0]],"steps":[[0,1]]},
    {"puzzle_id":"a","tubes":[[0,0,1,1],[0,0,1,1]],"steps":[[0,1]]},
    {"puzzle_id":"c","tubes":[[1,1,1,2],[2,2,2,9]],"steps":[[0,1]]}]})");
  // A map that cannot be parsed counts as one failure with no stages or levels, and the other maps
  // are still reported.
  Write(dir / "data/specified_level/mapdata.json", "{not json");
  const ToolRun r = Tool("check " + dir.string());
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("data/mapdata: 2 stages, 4 levels, 4 failed"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("not allowed"), std::string::npos) << "refused pour in entry 1: " << r.out;
  EXPECT_NE(r.out.find("puzzle_id used twice"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("entry 3 (c): colour 1 has 3 balls, a tube holds 4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("no file for \"data/missing\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("data/specified_level/mapdata: 0 stages, 0 levels, 1 failed"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("4 levels, 6 failed"), std::string::npos) << r.out;
}

TEST(ToolGenerate, SameSeedGivesTheSameFilesAndTheyPassTheCheck) {
  for (const char* d : {"gen_a", "gen_b"}) {
    std::filesystem::remove_all(d);
    ASSERT_EQ(Tool(std::string("generate normal --count 60 --stage-size 25 --seed 9 --out ") + d).code, 0);
  }
  // 60 levels in stages of 25 make 25, 25 and 10, so this is the last stage. Equal files here show
  // that both runs were still in step at the end.
  std::ifstream a("gen_a/data/stage_03.json"), b("gen_b/data/stage_03.json");
  const std::string ta((std::istreambuf_iterator<char>(a)), {}), tb((std::istreambuf_iterator<char>(b)), {});
  // Two missing files would both read as empty and compare equal, so this has to be checked as
  // well.
  EXPECT_FALSE(ta.empty());
  EXPECT_EQ(ta, tb);
  const ToolRun check = Tool("check gen_a");
  EXPECT_NE(check.out.find("data/mapdata: 3 stages, 60 levels, 0 failed"), std::string::npos) << check.out;
}

TEST(ToolStats, CountsTheShippedSetsAndGivesACurvePerStage) {
  const ToolRun r = Tool(std::string("stats ") + VIALYN_DATA_DIR);
  ASSERT_EQ(r.code, 0) << r.out;
  // Standard error is part of the output, so parsing also requires that the tool prints nothing
  // besides the JSON.
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_GE(j["normal"].get<int>(), 1000);
  EXPECT_GE(j["specified"].get<int>(), 200);
  // An exact count, 840, where the two sets above have only a lower limit.
  EXPECT_EQ(j["daily"].get<int>(), 2 * 12 * 35);
  const auto& normal = j["curve"]["normal"];
  // Stops the test here if the curve is short, since front() and back() must not be called on an
  // empty array.
  ASSERT_GE(normal.size(), 10u);
  // The normal curve climbs: the last stage is well above the first.
  EXPECT_GT(normal.back()["score"].get<double>(), 3 * normal.front()["score"].get<double>());
  EXPECT_GE(normal.back()["colours"].get<double>(), 12.0);
  EXPECT_EQ(j["curve"]["daily"].size(), 2u);
}

// A content host's folder: maps whose stage addresses lie under the folder, stage files that
// pass the level check, and the settings that point a game at the server.
TEST(ToolHostFolder, GenerateWritesANewVersionAndServePointsTheGameAtIt) {
  namespace fs = std::filesystem;
  // Leftovers would spoil the checks both for files that must exist and for the daily folder that
  // must not.
  fs::remove_all("host");
  const ToolRun gen = Tool("generate all --host-dir host --count 6 --stage-size 3 --update-at 1900000000000");
  ASSERT_EQ(gen.code, 0) << gen.out;
  for (const char* set : {"normal", "specified"}) {
    SCOPED_TRACE(set);
    std::ifstream in(fs::path("host") / set / "mapdata.json");
    const auto map = nlohmann::json::parse(in);
    EXPECT_EQ(map["update_at"], "1900000000000");
    // Six levels in stages of three.
    ASSERT_EQ(map["stages"].size(), 2u);
    for (const auto& stage : map["stages"]) {
      const std::string url = stage["url"];
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix. The version is part of the path, which gives each update stage addresses of its
      // own.
      EXPECT_EQ(url.rfind(std::string(set) + "/1900000000000/", 0), 0u) << url;
      EXPECT_TRUE(fs::exists(fs::path("host") / url)) << url;
    }
  }
  // For a host folder "all" leaves the daily set out, while asking for it by name is refused with
  // an error.
  EXPECT_FALSE(fs::exists("host/DailyChallenge"));

  // Port 0 lets the system choose a free one, so tests running side by side do not collide. The
  // server stops by itself after 0.2 seconds; without that limit the call would not return.
  const ToolRun serve = Tool("serve host --port 0 --seconds 0.2 --remote-config-out rc.json");
  ASSERT_EQ(serve.code, 0) << serve.out;
  EXPECT_NE(serve.out.find("serving host at http://127.0.0.1:"), std::string::npos) << serve.out;
  std::ifstream in("rc.json");
  const auto rc = nlohmann::json::parse(in);
  const std::string base = rc["cdn_config"]["main"];
  // The port is not known beforehand, so the address in the settings is compared with the one the
  // tool printed.
  EXPECT_NE(serve.out.find(base), std::string::npos);
  // The version must be the one generate wrote into the maps. The map addresses below are relative
  // to the host folder and carry no server name, which stands in cdn_config alone.
  EXPECT_EQ(rc["main_levels_config"]["update_at"], "1900000000000");
  EXPECT_EQ(rc["main_levels_config"]["url"], "normal/mapdata.json");
  EXPECT_EQ(rc["main_levels_config"]["start_level"], 1);
  EXPECT_EQ(rc["specified_levels_config"]["url"], "specified/mapdata.json");
}
