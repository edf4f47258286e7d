// The built game binary run headless the way checks and reviewers run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "VialynRun.h"
#include "engine/store/PrefStore.h"

namespace {
using vialyn_run::Result;
using vialyn_run::Slurp;
namespace fs = std::filesystem;

// Runs vialyn with a fresh data folder; the script text (if any) goes in a file.
Result Vialyn(const std::string& name, const std::string& args, const std::string& script = "") {
  // The name selects the data folder, so tests that must not share saved state need different
  // names.
  return vialyn_run::Player(name).Run(args, script);
}
}  // namespace

TEST(GameBinary, ScriptedRunDumpsOneParseableJsonObjectAndExitsZero) {
  Result r = Vialyn("dump_run", "--frames 120 --seed 3", "# settle\nframes 5\nwait 0.5\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // Parsing throws on any text besides the one object, which fails the test.
  nlohmann::json j = nlohmann::json::parse(r.out);  // the whole output is one object
  ASSERT_TRUE(j.is_object());
  // The frames given by the flag come first, then the script's 5, then half a second at 60 frames
  // a second, which is 30: 155 in all.
  EXPECT_EQ(j["frame"], 120 + 5 + 30);
}

TEST(GameBinary, UnknownScriptCommandFailsNamingItsLine) {
  Result r = Vialyn("bad_command", "", "frames 1\n\nteleport 3\ndump\n");
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("run.script:3: unknown command 'teleport'"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << "nothing after the bad line runs";
}

TEST(GameBinary, HeadlessScreenshotWritesAPortraitPng) {
  fs::path png = fs::absolute("shot_run.png");
  // A picture left by an earlier run would otherwise pass for a new one.
  fs::remove(png);
  Result r = Vialyn("shot_run", "--frames 2 --size 270x480 --screenshot " + png.string());
  ASSERT_EQ(r.code, 0) << r.err;
  std::string bytes = Slurp(png);
  // The size fields read below end at byte 23, so a shorter file must stop the test here.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // PNG stores width and height as big-endian 32-bit numbers at offsets 16 and 20. The casts to
  // unsigned char stop bytes above 127 from being sign-extended: 270 is stored as 0, 0, 1, 14, and
  // 1 * 256 + 14 gives it back.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(be32(16), 270u);
  EXPECT_EQ(be32(20), 480u);
}

// A flag a test run relies on that cannot be honoured stops the run with one line, never a run that
// did nothing (or used the player's own folder) and exited 0.
TEST(GameBinary, AFlagThatCannotBeHonouredFailsWithOneLineAndHelpSucceeds) {
  const fs::path dir = fs::absolute("bad_flags");
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "list.json") << "[1, 2]";
  std::ofstream(dir / "broken.json") << "{\"a\":";
  const std::string data = " --data-dir " + (dir / "data").string();
  const std::pair<std::string, std::string> cases[] = {
      {"--frames lots" + data, "--frames needs a whole number"},
      {"--script ''" + data, "--script needs a file or '-'"},
      {"--script " + (dir / "folder").string() + data, "is a folder, not a script file"},
      {"--script " + (dir / "none.txt").string() + data, "--script cannot read"},
      {"--data-dir '' --frames 1", "--data-dir needs a folder"},
      {"--remote-config " + (dir / "none.json").string() + data, "--remote-config: cannot read"},
      {"--remote-config " + (dir / "folder").string() + data, "is a folder, not a file"},
      {"--remote-config " + (dir / "broken.json").string() + data, "is not readable JSON"},
      {"--remote-config " + (dir / "list.json").string() + data, "is not a JSON object"},
  };
  for (const auto& [args, why] : cases) {
    SCOPED_TRACE(args);
    const std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn --headless " + args + " >" + (dir / "out").string() +
                            " 2>" + (dir / "err").string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err = Slurp(dir / "err");
    EXPECT_NE(err.find(why), std::string::npos) << err;
    EXPECT_NE(err.find("(see --help)"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(Slurp(dir / "out").empty());
  }
  EXPECT_FALSE(fs::exists(dir / "data")) << "a refused run touches no data folder";
  Result help = Vialyn("help", "--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
}

// A testing aid that shows nothing fails as every other command does on bad input.
TEST(GameBinary, ShowPicturesWithAPathThatNamesNoPictureFails) {
  for (const char* line : {"show-pictures ui/art/no-such-picture\n", "show-pictures no/such/folder/*\n"}) {
    SCOPED_TRACE(line);
    Result r = Vialyn("show_pictures", "", std::string(line) + "dump\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("run.script:1: "), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// --version answers before anything starts; a run without $VIALYN_RESOURCES finds the data beside bin/.
TEST(GameBinary, VersionPrintsAndExitsAndTheDataIsFoundFromTheBinary) {
  vialyn_run::Player player("version_run");
  Result v = player.Run("--version");
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(v.out, std::string("vialyn ") + VIALYN_VERSION + "\n");
  EXPECT_FALSE(fs::exists(player.DataDir())) << "nothing is started for --version";

  const std::string resources = std::getenv("VIALYN_RESOURCES");
  unsetenv("VIALYN_RESOURCES");
  Result r = player.Run("--frames 2", "dump\n");
  setenv("VIALYN_RESOURCES", resources.c_str(), 1);
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.Dumps().size(), 1u);
  EXPECT_FALSE(r.Dumps()[0]["tubes"].empty()) << r.out;
}

TEST(GameBinary, TextsFollowTheLocaleUnlessLangIsGiven) {
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  Result fromEnv = Vialyn("lang_env", "", "dump\n");
  Result flagged = Vialyn("lang_flag", "--lang ar", "dump\n");
  // The started game inherits this process's environment. The locale is put back before the
  // assertions, as a failed ASSERT returns at once and would leave it changed for later tests.
  setenv("LC_ALL", "C", 1);  // as the test entry point set it
  ASSERT_EQ(fromEnv.code, 0) << fromEnv.err;
  ASSERT_EQ(flagged.code, 0) << flagged.err;
  EXPECT_EQ(nlohmann::json::parse(fromEnv.out)["lang"], "pt-BR");
  EXPECT_EQ(nlohmann::json::parse(flagged.out)["lang"], "ar");
}

// A new player's records are written once the first frame shows (or at the quit of a run that ends on
// it), and the next start reads them: nothing of the first start is lost to the later commit.
TEST(GameBinary, ANewPlayersFirstStartInAWindowIsKeptForTheNextStart) {
  for (const char* frames : {"--frames 1", "--frames 4"}) {
    SCOPED_TRACE(frames);
    vialyn_run::Player player("window_first_start");
    Result first = player.RunInWindow(std::string(frames) + " --seed 5");
    ASSERT_EQ(first.code, 0) << first.err;
    {
      eng::PrefStore store;
      ASSERT_TRUE(store.Open((player.DataDir() / "prefs.sqlite").string()));
      EXPECT_TRUE(store.HasKey("UserData_RELEASE"));
      EXPECT_TRUE(store.HasKey("zelko.identity.first_open"));
    }
    // The new player's grants are made once: the second start is not a first start again.
    auto grants = [&] {
      const std::string analytics = Slurp(player.DataDir() / "analytics.jsonl");
      size_t n = 0;
      for (size_t at = analytics.find("\"item_name\":\"first_open\""); at != std::string::npos;
           at = analytics.find("\"item_name\":\"first_open\"", at + 1))
        ++n;
      return n;
    };
    const size_t granted = grants();
    EXPECT_GT(granted, 0u);
    ASSERT_EQ(player.Run("--frames 1").code, 0);
    EXPECT_EQ(grants(), granted);
  }
}

TEST(GameBinary, AColdStartRecordsInOrderWithTheFirstLevelSentAndWritesNoLogWithTheSwitchOff) {
  Result r = Vialyn("cold_start", "--frames 30");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "") << "a release build with the switch off logs nothing";

  std::vector<std::string> names;
  std::istringstream lines(Slurp(fs::absolute("cold_start") / "data" / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) names.push_back(nlohmann::json::parse(line)["name"]);
  // New-player grants, the first level, the facade's own start records, then the quit.
  const std::vector<std::string> order = {"earn_virtual_currency", "level_enter", "level", "sdk_info",
                                          "first_open_time", "user_id", "game_app_quit"};
  // The position only moves forward, so other records may lie between the expected ones but their
  // order must hold. Once a name is missing the position stays at the end, and the names after it
  // are reported too.
  size_t at = 0;
  for (const auto& want : order) {
    while (at < names.size() && names[at] != want) ++at;
    EXPECT_LT(at, names.size()) << "missing or out of order: " << want;
  }

  Result logged = Vialyn("cold_start_logged", "--frames 2 --debug-log on");
  EXPECT_NE(logged.err.find("[Zelko]"), std::string::npos) << logged.err;
  EXPECT_EQ(logged.err.find("Please call"), std::string::npos) << "nothing refused before the facade started";
}
