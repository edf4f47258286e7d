#pragma once
// Tags new installations for the ad mediation SDK with their lifetime tier "lt" (whole days since
// the first install, rounded down to the tiers below) and the application version. Only players who
// reach the first check within their first two levels are tagged, and they stay tagged.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Single.h"

class AdKeywordsManager : public Single<AdKeywordsManager> {
 public:
  static constexpr const char* kTag = "[KWM]";
  static constexpr const char* kFirstInstallDate = "FirstInstallDate";  // 100 ns ticks since 1970, decimal
  static constexpr const char* kIsUserMarked = "IsUserMarked";
  static const std::vector<int>& Tiers();

  // Never throws: a failure is reported to the crash reporter.
  void Install(int finishedLevels);

  // The tier now; -1 when the manager does not exist.
  static int CurrentLT();
  // The largest tier not above `days` (0 for negative days).
  static int TierOfDays(long long days);

 private:
  friend class Single<AdKeywordsManager>;
  AdKeywordsManager() = default;
  bool IsTargetUser(int finishedLevels);
  int ComputeLT();
  void SetKeywords(int lt);

  int _subscription = 0;
};
