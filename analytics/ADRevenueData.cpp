/*
 * Turns the ad service's revenue and display notifications into milestone events. StartService
 * hooks up both handlers; each adds to counters held in StorageTool, lets SendMilestone report a
 * reached threshold, and saves once at its end. The class declares no fields, so the stored keys
 * are its whole memory.
 */
#include "analytics/ADRevenueData.h"

#include "analytics/BallAnalytics.h"
#include "core/SafeMath.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"
#include "state/storage/StorageTool.h"

void ADRevenueData::StartService() {
  auto& ads = ZelkoSDK::Runtime().ads;
  ads.OnRewardedRevenue.Add([](std::optional<double> revenue) { Instance().OnRevenuePaid(revenue); });
  ads.OnRewardedDisplayed.Add([]() { Instance().OnRewardedDisplayed(); });
}

void ADRevenueData::OnRevenuePaid(std::optional<double> revenue) {
  if (!revenue) {
    eng::Log::Info("ADRevenueData: a revenue notification without information is ignored");
    return;
  }
  if (*revenue > kAbnormalRevenue) {
    eng::Log::Warn("ADRevenueData: abnormal revenue " + std::to_string(*revenue) + " is ignored");
    return;
  }
  struct Threshold {
    float value;
    const char* key;
    const char* event;
    const char* sent;
  };
  static const Threshold thresholds[] = {
      {0.1f, kRev01, BallAnalytics::kAdRev01, kHadSend01},
      {0.2f, kRev02, BallAnalytics::kAdRev02, kHadSend02},
      {0.5f, kRev05, BallAnalytics::kAdRev05, kHadSend05},
  };
  for (const auto& t : thresholds) {
    // Each threshold has its own total, so one payment counts towards all three: 0.15 on empty
    // totals sends the 0.1 event and keeps 0.05 there, while the 0.2 and 0.5 totals just hold
    // 0.15.
    float a = StorageTool::GetFloat(t.key) + static_cast<float>(*revenue);
    if (a >= t.value) {
      SendMilestone(t.event, t.sent);
      a -= t.value;
    }
    StorageTool::SetFloat(t.key, a);
  }
  // Flushed now: a milestone sent and then lost to a killed process would be sent again.
  StorageTool::Save();
}

void ADRevenueData::OnRewardedDisplayed() {
  // Saturating: a damaged store may hold the largest int.
  int rad5 = SatAdd(StorageTool::GetInt(kRad5), 1);
  // Reached on the fifth display, when a stored 4 becomes 5. The count to ten is separate, so from
  // empty counters the tenth display sends both events.
  if (rad5 > 4) {
    SendMilestone(BallAnalytics::kRads5Times, kHadRad5);
    rad5 = 0;
  }
  StorageTool::SetInt(kRad5, rad5);
  int rad10 = SatAdd(StorageTool::GetInt(kRad10), 1);
  if (rad10 >= 10) {
    SendMilestone(BallAnalytics::kRads10Times, kHadRad10);
    rad10 = 0;
  }
  StorageTool::SetInt(kRad10, rad10);
  StorageTool::Save();
}

// Does not save: the Save at the end of each handler writes the flag and the reduced counter
// together.
void ADRevenueData::SendMilestone(const char* eventName, const char* sentFlagKey) {
  if (StorageTool::GetInt(sentFlagKey) != 1) {
    ZelkoSDK::LogEvent(eventName);
  } else if (ZelkoSDK::IsInitialSuccess()) {
    ZelkoSDK::Runtime().analytics.Track(eventName, nlohmann::json::object(), zelko::RouteAnalytics);
  }
  StorageTool::SetInt(sentFlagKey, 1);
}
