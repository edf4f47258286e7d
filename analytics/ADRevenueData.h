#pragma once
// Rewarded-ad revenue and display counts, kept in the preference store across restarts, with a
// milestone event each time a threshold is crossed:
//   revenue accumulated to 0.1, 0.2 and 0.5 -> "ad_rev_01", "ad_rev_02", "ad_rev_05"
//   5 and 10 more rewarded displays         -> "rads_5_times", "rads_10_times"
// The first sending of each event ever goes the facade's default way (every service); later ones go
// to the analytics service alone, and only once the facade has started.
#include <optional>

#include "core/Single.h"

class ADRevenueData : public Single<ADRevenueData> {
 public:
  static constexpr const char* kRev01 = "TchAD01RevValue";
  static constexpr const char* kRev02 = "TchAD02RevValue";
  static constexpr const char* kRev05 = "TchAD05RevValue";
  static constexpr const char* kHadSend01 = "HadSend01";
  static constexpr const char* kHadSend02 = "HadSend02";
  static constexpr const char* kHadSend05 = "HadSend05";
  static constexpr const char* kRad5 = "Rad5";
  static constexpr const char* kRad10 = "Rad10";
  static constexpr const char* kHadRad5 = "HadRad5";
  static constexpr const char* kHadRad10 = "HadRad10";
  // An impression earning more than this is taken for a reporting fault.
  static constexpr double kAbnormalRevenue = 5.0;

  // Subscribes to the ad service's revenue and rewarded-display notifications.
  void StartService();

  void OnRevenuePaid(std::optional<double> revenue);
  void OnRewardedDisplayed();

 private:
  friend class Single<ADRevenueData>;
  ADRevenueData() = default;
  void SendMilestone(const char* eventName, const char* sentFlagKey);
};
