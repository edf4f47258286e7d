/*
 * Works out how long ago the game was installed and passes that tier to the ad service as a
 * targeting keyword. Install is the entry: it checks the player, then the remote switch, and only
 * then calls ComputeLT, which may write the install date. SetKeywords runs at once or from the ad
 * service's start notification. The player mark and the install date live in StorageTool.
 */
#include "analytics/AdKeywordsManager.h"

#include <charconv>

#include "analytics/KeywordsConfig.h"
#include "core/DateTime.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"
#include "state/storage/StorageTool.h"

namespace {

std::int64_t UnixTicksNow() { return DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks; }

void Log(const std::string& text) { eng::Log::Info(std::string(AdKeywordsManager::kTag) + text); }

}  // namespace

const std::vector<int>& AdKeywordsManager::Tiers() {
  static const std::vector<int> tiers = {0, 1, 2, 3, 4, 5, 6, 14, 30, 60, 90, 120, 180};
  return tiers;
}

int AdKeywordsManager::TierOfDays(long long days) {
  int tier = 0;
  // Relies on the tiers being in ascending order, since the last match wins: 20 days ends on 14
  // and 200 days on 180.
  for (int t : Tiers())
    if (t <= days) tier = t;
  return tier;
}

int AdKeywordsManager::CurrentLT() { return HasInstance() ? Instance().ComputeLT() : -1; }

void AdKeywordsManager::Install(int finishedLevels) {
  try {
    // No finished levels passes without writing the mark; the mark is first stored when a check
    // sees one or two finished levels.
    if (finishedLevels > 0 && !IsTargetUser(finishedLevels)) {
      Log(" User is not new installing. Skip user....");
      return;
    }
    if (!KeywordsConfig::Enabled()) return;
    const int lt = ComputeLT();
    Log(" is inited. LT:" + std::to_string(lt));
    auto& ads = ZelkoSDK::Runtime().ads;
    // An ad service that is already up has raised its notification before: the keywords go now.
    if (ads.IsInitialised()) {
      SetKeywords(lt);
    } else if (_subscription == 0) {
      // The tier is captured now, not recomputed when the notification comes. A non-zero
      // _subscription keeps a second Install from subscribing again.
      _subscription = ads.OnSdkInitialized.Add([this, lt]() { SetKeywords(lt); });
    }
  } catch (const std::exception& e) {
    ZelkoSDK::Runtime().crash.Exception(std::string(kTag) + " " + e.what());
  }
}

// The stored mark is tested first, so a player marked at level 2 still passes at level 50.
bool AdKeywordsManager::IsTargetUser(int finishedLevels) {
  if (StorageTool::GetString(kIsUserMarked) == "marked") return true;
  if (finishedLevels > 2) return false;
  StorageTool::SetString(kIsUserMarked, "marked");
  Log(" User is new installing. Mark user as target....");
  return true;
}

int AdKeywordsManager::ComputeLT() {
  const std::string stored = StorageTool::GetString(kFirstInstallDate);
  std::int64_t installed = 0;
  // The end pointer is checked as well as the error code, because from_chars reads "12x" as 12
  // without an error.
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), installed);
  const std::int64_t now = UnixTicksNow();
  // A date before 1970 or after now is as unreadable as a broken text.
  if (stored.empty() || ec != std::errc() || end != stored.data() + stored.size() || installed < 0 ||
      installed > now) {
    // Stored at once, so later calls count from this same moment instead of starting at zero days
    // each time.
    installed = now;
    StorageTool::SetString(kFirstInstallDate, std::to_string(now));
    Log(" Can't find first install date, using NOW!!");
  }
  // Integer division drops the part day: 13.9 days counts as 13, which falls in tier 6.
  return TierOfDays((now - installed) / DateTime::TicksPerDay);
}

void AdKeywordsManager::SetKeywords(int lt) {
  auto& ads = ZelkoSDK::Runtime().ads;
  // Cleared first so that a keyword with an earlier tier does not stay beside the new one.
  ads.ClearTargetingKeywords();
  ads.AddTargetingKeyword("lt:" + std::to_string(lt));
  ads.AddTargetingKeyword("app_version:" + ZelkoSDK::AppVersion());
  std::string joined;
  for (const auto& k : ads.TargetingKeywords()) joined += (joined.empty() ? "" : ",") + k;
  Log(" set keywords: [" + joined + "]");
}
