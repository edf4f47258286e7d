// Dump fields of the downloads: the downloader's queue and counts, and the map version each level
// source plays from.
#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "engine/script/ScriptDriver.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"

namespace {

AppStartup scriptNet(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("downloads", []() {
    if (!Downloader::HasInstance()) return nlohmann::json(nullptr);
    const Downloader& dl = Downloader::Instance();
    return nlohmann::json{{"queued", dl.Queued()},
                          {"in_flight", dl.IsLoading() ? 1 : 0},
                          {"done", dl.Done()},
                          {"failed", dl.Failed()},
                          {"last_error", dl.LastError()}};
  });
  d.AddDumpField("maps", []() {
    return nlohmann::json{{"normal", LevelMgr::Instance().SaveMap().update_at},
                          {"specified", SpecifiedLevelMgr::Instance().SaveMap().update_at}};
  });
});

}  // namespace
