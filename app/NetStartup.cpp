// Start-up of the downloads: the content-host default, the downloader listening before the level
// sources first ask for files, the worker-thread helper's descriptor cache, and the host
// configuration reloaded once the facade's analytics bootstrap is ready.
#include "app/AppHooks.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/HttpTool.h"
#include "sdk/ZelkoSDK.h"

namespace {

AppStartup downloads(5, [](const AppOptions&) {
  AssetLoader::InjectDefault();
  Downloader::Init();
  HttpTool::Instance().InitDataCache();
  ZelkoSDK::Callbacks.SDK.OnAnalyticsReady.Add([](bool) { AssetLoader::InitCdnConfig(); });
});

}  // namespace
