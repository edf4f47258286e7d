// The line-based driver: built-ins, argument splitting, errors that name the line, the dump object.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/script/ScriptDriver.h"

using namespace eng;

namespace {
// Feeds short scripts to the shared ScriptDriver and checks its return code, its error text and
// the engine state it leaves. SetUp resets engine and driver, so commands, dump fields and frames
// from one test do not reach the next; several Run calls inside one test do share them. Run
// empties both streams first, so out and err hold the text of the latest call, and it passes
// t.script as the name that error messages begin with.
struct ScriptFixture : ::testing::Test {
  std::ostringstream out, err;
  void SetUp() override {
    Engine::ResetForTests();
    ScriptDriver::ResetForTests();
  }
  int Run(const std::string& text) {
    std::istringstream in(text);
    out.str("");
    err.str("");
    return ScriptDriver::Get().Run(in, "t.script", out, err);
  }
};
}  // namespace

TEST_F(ScriptFixture, BadLinesStopTheRunWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\n\n# note\nfly away\n", "t.script:4: unknown command 'fly'"},
      {"frames\n", "t.script:1: usage: frames N"},
      {"frames x\n", "t.script:1: frames: expected a frame count"},
      {"frames -3\n", "t.script:1: frames: frame count must not be negative"},
      {"wait soon\n", "t.script:1: wait: expected seconds"},
      {"dump now\n", "t.script:1: dump: no dump key 'now'"},
      {"press Nowhere/Btn\n", "t.script:1: press: no node at path 'Nowhere/Btn'"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << "got: " << err.str();
  }
}

TEST_F(ScriptFixture, DurationsAndCountsPastTheBoundAreRefusedWithoutRunningAFrame) {
  // There are two kinds of too large: 1e300 fits a double and fails the 86400 second bound, while
  // 1e400 does not fit and is refused as a number, quoted back. Likewise 2147483648 is one past a
  // 32-bit int, and the twenty nines pass even 64 bits.
  struct Case {
    std::string script;
    const char* message;
  } cases[] = {
      {"wait 8e48\n", "t.script:1: wait: seconds are too large"},
      {"wait 1e300\n", "t.script:1: wait: seconds are too large"},
      {"wait 1e400\n", "t.script:1: wait: seconds is too large: '1e400'"},
      {"wait 1e6\n", "t.script:1: wait: seconds are too large (at most 86400)"},
      {"frames 2147483648\n", "t.script:1: frames: frame count is too large"},
      {"frames 99999999999999999999\n", "t.script:1: frames: a frame count is too large: '99999999999999999999'"},
      {"frames x" + std::string(5000, '7') + "\n", "frames: expected a frame count (a whole number), got 'x777"},
      {"zap" + std::string(5000, 'z') + "\n", "t.script:1: unknown command 'zapzz"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script.substr(0, 40);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << "got: " << err.str().substr(0, 300);
    // With no newline at all, find gives npos, a huge value, and this fails too.
    EXPECT_LT(err.str().find('\n'), 400u) << "a bad token is cut short";
  }
  // The engine is not reset between cases, so zero here covers the whole table.
  EXPECT_EQ(Engine::Get().GetClock().FrameCount(), 0);
  EXPECT_EQ(Run("wait 1e-400\n"), 0) << err.str();  // too small to tell from zero: no time
}

TEST_F(ScriptFixture, AHandlerNamingItsCommandIsNotPrefixedTwice) {
  ScriptDriver::Get().AddCommand("set-level", "N", [](const std::vector<std::string>&) {
    throw ScriptError("set-level: the level is too large");
  });
  EXPECT_EQ(Run("set-level 5\n"), 1);
  // Compared whole and not by substring, so a second set-level: would be caught.
  EXPECT_EQ(err.str(), "t.script:1: set-level: the level is too large\n");
}

TEST_F(ScriptFixture, WaitRunsTheFramesOfThatMuchGameTime) {
  EXPECT_EQ(Run("wait 0.5\nframes 3\n"), 0);
  // Half a second is 30 frames at 60 a second, plus the 3 asked for.
  EXPECT_EQ(Engine::Get().GetClock().FrameCount(), 33);
}

TEST_F(ScriptFixture, LastArgumentKeepsTheRestOfTheLine) {
  std::vector<std::string> got;
  ScriptDriver::Get().AddCommand("set-remote", "KEY JSON", [&](const std::vector<std::string>& a) { got = a; });
  EXPECT_EQ(Run("set-remote bomb_config {\"step\": 20, \"levels\": [1, 2]}\n"), 0) << err.str();
  // Splitting at every space would give six pieces; the usage KEY JSON names two, and the quotes
  // and spaces stay in the second.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "bomb_config");
  EXPECT_EQ(got[1], "{\"step\": 20, \"levels\": [1, 2]}");
}

TEST_F(ScriptFixture, HandlerErrorsAndQuitEndTheRun) {
  int after = 0;
  ScriptDriver::Get().AddCommand("tap-tube", "N", [](const std::vector<std::string>& a) {
    if (ScriptDriver::ParseInt(a[0], "a tube index") > 3) throw ScriptError("no tube " + a[0]);
  });
  ScriptDriver::Get().AddCommand("mark", "", [&](const std::vector<std::string>&) { ++after; });
  EXPECT_EQ(Run("tap-tube 2\ntap-tube 9\nmark\n"), 1);
  EXPECT_NE(err.str().find("t.script:2: tap-tube: no tube 9"), std::string::npos) << err.str();
  EXPECT_EQ(after, 0);
  // The commands added above are still there, so mark is known and only quit keeps it from
  // running.
  EXPECT_EQ(Run("quit\nmark\n"), 0);
  EXPECT_EQ(after, 0);
}

TEST_F(ScriptFixture, DumpPrintsOneJsonObjectPerCallWithEveryField) {
  int calls = 0;
  ScriptDriver::Get().AddDumpField("coins", [&] { return ++calls * 100; });
  ScriptDriver::Get().AddDumpField("mode", [] { return "Normal"; });
  ScriptDriver::Get().AddDumpField("coins", [&] { return 7; });  // replaces the first
  EXPECT_EQ(Run("frames 2\ndump\ndump\n"), 0);
  std::istringstream lines(out.str());
  std::string line;
  int objects = 0;
  while (std::getline(lines, line)) {
    auto j = nlohmann::json::parse(line);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["coins"], 7);
    EXPECT_EQ(j["mode"], "Normal");
    EXPECT_EQ(j["frame"], 2);
    ++objects;
  }
  EXPECT_EQ(objects, 2);
  // The replaced coins function would have raised calls, so zero shows it was not run.
  EXPECT_EQ(calls, 0);
}

TEST_F(ScriptFixture, PressClicksTheButtonFoundByItsPathEnding) {
  Node* ui = Engine::Get().Root().CreateUIChild("UIRoot");
  ui->AddComponent<Canvas>();
  Node* game = ui->CreateUIChild("Normal")->CreateUIChild("Game");
  Node* btn = game->CreateUIChild("UndoBtn");
  btn->AddComponent<Image>();
  int clicks = 0;
  btn->AddComponent<Button>()->AddClickListener([&] { ++clicks; });
  EXPECT_EQ(Run("press Game/UndoBtn\npress UIRoot/Normal/Game/UndoBtn\n"), 0) << err.str();
  EXPECT_EQ(clicks, 2);

  // Only the parent is switched off: the path still finds the button, but the press is refused as
  // not clickable and the run returns 1.
  game->SetActive(false);
  EXPECT_EQ(Run("press Game/UndoBtn\n"), 1);
  EXPECT_NE(err.str().find("not clickable"), std::string::npos) << err.str();
}
