#pragma once
// The local service runtime behind the facade, one per process. The facade steps it once a frame.
#include <memory>
#include <string>

#include "sdk/runtime/AdService.h"
#include "sdk/runtime/AnalyticsLayer.h"
#include "sdk/runtime/Bootstrap.h"
#include "sdk/runtime/ConsentFlow.h"
#include "sdk/runtime/CrashReporter.h"
#include "sdk/runtime/HouseAdOverlay.h"
#include "sdk/runtime/IdentityStore.h"
#include "sdk/runtime/RemoteConfigManager.h"
#include "sdk/runtime/SmallServices.h"

namespace zelko {

struct RuntimeOptions {
  std::string dataDir;           // analytics.jsonl and crash.log go here; empty: memory only
  bool headless = false;         // no browser is opened
  bool bootstrapSuccess = true;  // outcome of the analytics bootstrap
  int bootstrapFrames = 3;       // frames from its start to its completion
  AdsMode ads = AdsMode::Ready;
  float consentDelay = 0.3f;     // negative: the consent flow never answers
  std::string remoteConfigFile;  // override values of remote keys
  // Replayable runs (fixed frame steps): each frame ends by waiting for a fetch worker, so its
  // result always arrives on the next frame instead of whenever the thread gets scheduled.
  bool awaitFetchEachFrame = false;
};

class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);
  const RuntimeOptions& Options() const { return options_; }
  void Step(float dt);

  AnalyticsLayer analytics;
  Bootstrap bootstrap;
  RemoteConfigManager remote;
  AdService ads;
  ConsentFlow consent;
  IdentityStore identity;
  CrashReporter crash;
  WebPageOpener web;
  SettingsAsset settings;
  KeywordManager keywords;
  ABTestManager abtest;
  RatingComponent rating;
  DeviceInfoUploader deviceInfo;
  SocialService social;
  HouseAdOverlay overlay{ads};

 private:
  RuntimeOptions options_;
};

}  // namespace zelko
