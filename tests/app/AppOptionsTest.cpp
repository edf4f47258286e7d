// The game binary's flags: every documented one parses, bad values are refused with a reason.
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppOptions.h"

TEST(AppOptions, EveryFlagParsesIntoItsField) {
  AppOptions o;
  std::string err;
  // Passing the flags in one call also shows that none takes its neighbour: --headless and
  // --variant-one have no value, so swallowing the next word would lose --frames or --autoplay.
  // The lone "-" must be read as a value, not as a flag.
  ASSERT_TRUE(ParseAppOptions({"--data-dir", "/tmp/x", "--headless", "--frames", "120", "--seed", "7", "--size",
                               "720x1280", "--screenshot", "a.png", "--script", "-", "--remote-config", "r.json",
                               "--ads", "fail", "--variant-one", "--autoplay", "3", "--lang", "pt_br",
                               "--renderer", "software"},
                              o, err))
      << err;
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.remoteConfig, "r.json");
  EXPECT_EQ(o.ads, AdsMode::Fail);
  EXPECT_TRUE(o.adsGiven);
  EXPECT_TRUE(o.variantOne);
  EXPECT_EQ(o.autoplay, 3);
  EXPECT_EQ(o.lang, "pt-BR");  // a locale spelling is taken as the shipped tag
  EXPECT_EQ(o.renderer, eng::RendererChoice::Software);
}

// Each needle is only a part of the message, so wording after it may change without breaking the
// case.
TEST(AppOptions, BadArgumentsAreRefusedNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    const char* needle;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--ads", "maybe"}, "--ads"},
      {{"--renderer", "vulkan"}, "--renderer needs auto, gl or software"},
      {{"--seed", "1.5"}, "--seed"},
      {{"--lang", "xx"}, "--lang needs one of en, es"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--script", ""}, "--script needs a file or '-'"},
  };
  for (auto& c : cases) {
    AppOptions o;
    std::string err;
    EXPECT_FALSE(ParseAppOptions(c.args, o, err)) << c.args[0];
    EXPECT_NE(err.find(c.needle), std::string::npos) << err;
  }
}

TEST(AppOptions, HelpListsEveryFlagAndEveryListedFlagIsKnown) {
  std::string usage = AppUsage();
  for (const char* flag : {"--help", "--version", "--data-dir", "--headless", "--renderer", "--frames", "--seed",
                           "--size", "--screenshot", "--script", "--remote-config", "--ads", "--variant-one",
                           "--autoplay", "--lang", "--debug-log"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  // The other way round: no line of the help names a flag the parser would call unknown.
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    // Lines that do not start with two spaces and "--" describe no flag of their own.
    if (line.rfind("  --", 0) != 0) continue;
    // For "  --seed N" the next space is at 8, so 8 - 2 = 6 characters give "--seed". With no
    // later space the length is huge and substr stops at the end of the line.
    const std::string flag = line.substr(2, line.find(' ', 2) - 2);
    AppOptions o;
    std::string err;
    // The result is ignored on purpose: a flag that needs a value fails here, which is fine as
    // long as the message does not call it unknown.
    ParseAppOptions({flag}, o, err);
    EXPECT_EQ(err.find("unknown option"), std::string::npos) << flag << ": " << err;
  }
}
