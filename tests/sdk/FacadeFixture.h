/*
 * Gives SDK tests a clean world, time that moves only by hand-stepped frames, and a searchable
 * record of log lines. SetUp resets the world, then routes SDK lines into `lines`, stamped with
 * the SDK time. A test advances with Frames or Seconds and then looks up text fragments or sent
 * analytics names.
 */
#pragma once
// A fresh facade and runtime for each test, with its log lines captured and frames stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/store/PrefStore.h"
#include "sdk/ZelkoLog.h"
#include "sdk/ZelkoSDK.h"
#include "tests/support/TestWorld.h"

class FacadeFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    Reset();
    eng::Log::SetEnabled(true);
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    zelko::SetLogSink([this](zelko::LogLevel, const std::string& line) { lines.push_back({line, ZelkoSDK::Time()}); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the fixture dies; removing it ahead of
    // Reset also keeps teardown output out of `lines`.
    zelko::SetLogSink(nullptr);
    eng::Log::SetSink(nullptr);
    Reset();
  }
  static void Reset() { test_world::Reset(); }
  // The game's own configuration: counters kept by the game, defaults of a few keys.
  static ZelkoSDKInitConfig GameConfig() {
    std::map<std::string, std::string> defaults = {{"music_config", R"({"enable":false})"}};
    return ZelkoSDK::BuildConfig(false, true, false, false, &defaults);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ZelkoSDK::Instance().Update(kFrame);
      // Waiting after each update keeps results from depending on how fast a fetch runs.
      ZelkoSDK::Runtime().remote.WaitForFetch();
    }
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just under 60 still gives 60 frames, not
  // 59.
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  int Count(const std::string& part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const Line& l) { return l.text.find(part) != std::string::npos; }));
  }
  // Position of the first line holding `part`, or -1.
  int IndexOf(const std::string& part) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  double TimeOf(const std::string& part) const {
    int i = IndexOf(part);
    // A missing line gives -1, so check that it exists before comparing times.
    return i < 0 ? -1.0 : lines[static_cast<size_t>(i)].time;
  }
  bool Sent(const std::string& name) const {
    for (auto& r : ZelkoSDK::Runtime().analytics.Recent())
      if (r.name == name) return true;
    return false;
  }
  struct Line {
    std::string text;
    double time;
  };
  std::vector<Line> lines;
};
