/*
 * Gathers what the facade must remember between calls: the objects it owns, its start-up progress,
 * and its queues of updaters and delayed callbacks. Facade methods reach it through S() and test
 * its ready flags before using a service.
 */
#pragma once
// The facade's process state, shared by its source files (not part of its face).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/IUpdater.h"
#include "sdk/ZelkoSDK.h"

struct ZelkoSDK::State {
  zelko::RuntimeOptions options;
  // Members are destroyed in reverse order, so the model and the instance go before the runtime.
  std::unique_ptr<zelko::Runtime> runtime;
  std::unique_ptr<ZelkoSDK> instance;
  std::unique_ptr<ZelkoSDKModel> model;
  ZelkoSDKInitConfig config;
  std::function<void(bool)> onComplete;
  bool initCalled = false;
  bool isInitialSuccess = false;
  bool isAnalyticsReady = false;
  bool isServiceReady = false;
  // LoadRewardAd and ShowRewardAd do nothing but warn while this is false.
  bool isAdsReady = false;
  bool debug = false;
  std::set<std::string> userPropsSet;
  std::optional<ZelkoServicesConfig> services;
  std::chrono::system_clock::time_point initTime;
  bool consentRequested = false;
  bool adServiceStarted = false;
  int consentResult = -1;
  std::vector<std::shared_ptr<IUpdater>> updaters;
  std::vector<std::shared_ptr<IUpdater>> toRemove;
  bool queueRegistered = false;
  double time = 0;  // game seconds since the component was made
  struct DelayItem {
    int id;
    double due;
    std::function<void()> callback;
  };
  std::vector<DelayItem> delays;
  int nextDelay = 0;
  int bootInitSub = 0, bootAuthSub = 0, bootAnalyticsAuthSub = 0;
  int adPauseSub = 0;
  std::string appBundleId;
  // Exponent of the next push retry's delay: 0 means 1 second, 3 means 8.
  int pushFailures = 0;
};
