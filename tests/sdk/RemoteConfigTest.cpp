/*
 * Checks where a remote value comes from and when a change to it is seen. An override file named
 * in the options is read at Configure, ahead of Init, and a later fetch reads it again. The fetch
 * finishes off the main thread, so its result reaches listeners only in a following frame, while
 * an override set from code reaches them inside the call.
 */
#include <filesystem>
#include <fstream>

#include "tests/sdk/FacadeFixture.h"

class RemoteConfigTest : public FacadeFixture {
 protected:
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

TEST_F(RemoteConfigTest, ValuesComeFromTheOverrideFileThenTheDefaultsThenTheCallersDefault) {
  Write("remote_ok.json", R"({"music_config":{"enable":true},"label":"plain text","n":"12"})");
  zelko::RuntimeOptions o;
  o.remoteConfigFile = "remote_ok.json";
  ZelkoSDK::Configure(o);
  // Override values count as fetched already, before the facade starts.
  EXPECT_EQ(ZelkoSDK::GetRemoteString("music_config"), R"({"enable":true})");
  EXPECT_EQ(ZelkoSDK::GetRemoteString("label"), "plain text");
  EXPECT_EQ(ZelkoSDK::GetRemoteInt("n", 0), 12);
  // Text that is not a number gives the caller's default, not 0.
  EXPECT_EQ(ZelkoSDK::GetRemoteInt("label", 5), 5);
  EXPECT_EQ(ZelkoSDK::GetRemoteString("missing", "fallback"), "fallback");
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(1);
  // The static value passes over the override: the file says true, GameConfig's default says
  // false.
  EXPECT_EQ(ZelkoSDK::GetRemoteStaticValue("music_config"), R"({"enable":false})");
  EXPECT_FALSE(ZelkoSDK::GetRemoteStaticValue("zelko_services").empty());
}

TEST_F(RemoteConfigTest, ABrokenOverrideFileIsReportedAndIgnored) {
  // Beside broken texts: nesting past the bound, and a file past the size bound (refused unread).
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 5 << 20 is 5,242,880 characters.
  const std::string huge(5 << 20, '[');
  for (const std::string& text : {std::string("{not json"), std::string("[1,2,3]"), "{\"a\":" + deep + "}", huge}) {
    Reset();
    lines.clear();
    Write("remote_bad.json", text);
    zelko::RuntimeOptions o;
    o.remoteConfigFile = "remote_bad.json";
    ZelkoSDK::Configure(o);
    EXPECT_EQ(Count("Remote config override ignored"), 1) << text.substr(0, 20);
    EXPECT_EQ(ZelkoSDK::GetRemoteString("music_config", "none"), "none");
    // A report must stay short even when the file that caused it runs to megabytes.
    for (const auto& l : lines) EXPECT_LT(l.text.size(), 300u);
  }
  Reset();
  lines.clear();
  zelko::RuntimeOptions o;
  o.remoteConfigFile = "no_such_file.json";
  ZelkoSDK::Configure(o);
  EXPECT_EQ(Count("cannot read no_such_file.json"), 1);
}

TEST_F(RemoteConfigTest, AFetchFinishesOnTheMainThreadAndTellsTheListenersOfChangedKeys) {
  // The value is a string that holds JSON. Unescaped, it equals the text in GameConfig, which is
  // why the first fetch reports no change.
  Write("remote_live.json", R"({"music_config":"{\"enable\":false}"})");
  zelko::RuntimeOptions o;
  o.remoteConfigFile = "remote_live.json";
  ZelkoSDK::Configure(o);
  std::vector<std::string> changed;
  ZelkoSDK::RegisterOnValueChanged("music_config", [&](const std::string&, const std::string& v) { changed.push_back(v); });
  int fetches = 0;
  // Adding the bool counts successful fetches only.
  ZelkoSDK::Callbacks.Remote.OnRemoteFetchComplete.Add([&](bool ok) { fetches += ok; });
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(1);
  EXPECT_EQ(fetches, 1);
  EXPECT_TRUE(changed.empty());  // the start-up fetch found the value already in force

  Write("remote_live.json", R"({"music_config":"{\"enable\":true}"})");
  ZelkoSDK::FetchAllRemote(true);
  ZelkoSDK::Runtime().remote.WaitForFetch();
  EXPECT_TRUE(changed.empty());  // the result waits for the main thread
  Frames(1);
  EXPECT_EQ(changed, (std::vector<std::string>{R"({"enable":true})"}));
  EXPECT_EQ(fetches, 2);

  // A value set by the script is in force at once.
  ZelkoSDK::Runtime().remote.SetOverride("music_config", R"({"enable":false})");
  // No frame was stepped since the last check, so the second entry came from within SetOverride.
  EXPECT_EQ(changed.size(), 2u);
  EXPECT_EQ(ZelkoSDK::GetRemoteString("music_config"), R"({"enable":false})");
}

TEST_F(RemoteConfigTest, AFetchAskedForBeforeTheStartDoesNotBlockTheStartUpFetch) {
  int fetches = 0;
  ZelkoSDK::Callbacks.Remote.OnRemoteFetchComplete.Add([&](bool ok) { fetches += ok; });
  ZelkoSDK::FetchAllRemote(true);  // no main-thread queue yet: nowhere to deliver a result
  ZelkoSDK::Runtime().remote.WaitForFetch();
  // The early request must not stay marked as in flight, or the fetch made at start-up would be
  // held back. The single completion counted below is that start-up fetch.
  EXPECT_FALSE(ZelkoSDK::Runtime().remote.FetchInFlight());
  ZelkoSDK::Init(GameConfig(), nullptr);
  Seconds(1);
  EXPECT_EQ(fetches, 1);
}
