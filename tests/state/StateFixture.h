#pragma once
// A fresh process state for each test: empty in-memory store, fixed wall clock, no facade, no GData.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Log.h"
#include "sdk/ZelkoLog.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "analytics/AnalyticsSessionKeeper.h"
#include "analytics/BallAnalytics.h"
#include "analytics/CurrencyReport.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/store/PrefStore.h"
#include "sdk/ZelkoSDK.h"
#include "tests/support/TestWorld.h"

// Unix ticks (100 ns) of a UTC calendar time.
inline int64_t UnixTicks(int y, int mo, int d, int h, int mi) {
  return DateTime(y, mo, d, h, mi, 0).Ticks() - DateTime::UnixEpochTicks;
}

class StateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC0", 1);
    tzset();
    ResetAll();
    CurrencyReport::Attach();
    eng::Log::SetEnabled(true);
    eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { engineLines.emplace_back(line); });
    zelko::SetLogSink([this](zelko::LogLevel, const std::string& line) { sdkLines.push_back(line); });
  }
  void TearDown() override {
    eng::Log::SetSink(nullptr);
    zelko::SetLogSink(nullptr);
    ResetAll();
    DateTime::SetClockForTests(nullptr);
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  static void ResetAll() { test_world::Reset(); }
  void SetClock(int y, int mo, int d, int h, int mi) {
    int64_t t = UnixTicks(y, mo, d, h, mi);
    DateTime::SetClockForTests([t]() { return t; });
  }
  // A new process on the same device: everything but the store is dropped.
  static void Restart() { test_world::NewProcess(); }
  bool EngineLogHas(const std::string& part) const {
    for (auto& l : engineLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> engineLines;
  std::vector<std::string> sdkLines;
};
