// Start-up of the ad revenue services: revenue tracking early, the keyword tiers once the first
// remote-configuration fetch has completed (they read its switch).
#include <memory>

#include "analytics/ADRevenueData.h"
#include "analytics/AdKeywordsManager.h"
#include "app/AppHooks.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"

namespace {

AppStartup adRevenue(6, [](const AppOptions&) {
  ADRevenueData::Instance().StartService();
  auto installed = std::make_shared<bool>(false);
  ZelkoSDK::Callbacks.Remote.OnRemoteFetchComplete.Add([installed](bool) {
    if (*installed) return;
    *installed = true;
    AdKeywordsManager::Instance().Install(GData::Instance().NormalLevel());
  });
});

}  // namespace
