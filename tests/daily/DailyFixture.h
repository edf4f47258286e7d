#pragma once
// The player state on a fixed local date (UTC zone).
#include "daily/FortuneWheel.h"
#include "daily/PlayerGlobalData.h"
#include "sdk/ZelkoSDK.h"
#include "tests/state/StateFixture.h"

class DailyFixture : public StateFixture {
 protected:
  void TearDown() override {
    DailyChallengeData::LanguageSource = nullptr;
    StateFixture::TearDown();
  }
  // A new run on the same device at the given local date-time.
  void StartAt(int y, int mo, int d, int h = 12, int mi = 0) {
    Restart();
    SetClock(y, mo, d, h, mi);
    ZelkoSDK::Init(ZelkoSDK::BuildConfig(false, true, false, false, &ConfigMgr::Defaults()), nullptr);
    for (int i = 0; i < 10; ++i) ZelkoSDK::Instance().Update(1.f / 60.f);  // analytics on, no ad loaded yet
    GData::Instance().InitLocalData();
    PlayerGlobalData::Instance().WireLuckyRecords();
  }
  DailyChallengeData& Data() { return PlayerGlobalData::Instance().Data(); }
  void SetRemote(const std::string& key, const std::string& json) {
    ZelkoSDK::Runtime().remote.SetOverride(key, json);
  }
  int AnalyticsCount(const std::string& name) const {
    int n = 0;
    for (auto& r : ZelkoSDK::Runtime().analytics.Recent()) n += r.name == name;
    return n;
  }
};
