// The ad revenue dump field: the accumulators towards the revenue milestones, the display counts,
// and the targeting keywords the ad service holds.
#include <nlohmann/json.hpp>

#include "analytics/ADRevenueData.h"
#include "app/AppHooks.h"
#include "engine/script/ScriptDriver.h"
#include "sdk/ZelkoSDK.h"
#include "state/storage/StorageTool.h"

namespace {

AppStartup scriptAdRevenue(10, [](const AppOptions&) {
  eng::ScriptDriver::Get().AddDumpField("ad_revenue", []() {
    using R = ADRevenueData;
    return nlohmann::json{{"rev_01", StorageTool::GetFloat(R::kRev01)},
                          {"rev_02", StorageTool::GetFloat(R::kRev02)},
                          {"rev_05", StorageTool::GetFloat(R::kRev05)},
                          {"rad_5", StorageTool::GetInt(R::kRad5)},
                          {"rad_10", StorageTool::GetInt(R::kRad10)},
                          {"keywords", ZelkoSDK::Runtime().ads.TargetingKeywords()}};
  });
});

}  // namespace
