#pragma once
// Brings the game from a cold start to the main screen and wires it to the services facade: the
// steps run once, in a fixed order, when the component is created (the player record before anything
// reads it, the theme table before the default themes, the facade's callbacks before the facade
// starts). Afterwards it only watches the network while the device is offline.
#include <string>
#include <vector>

#include "core/BuildInfo.h"
#include "core/SingleMono.h"

struct AppOptions;

class LoadingMgr : public SingleMono<LoadingMgr> {
 public:
  static constexpr float NetworkStateCheckTime = 5.f;
  static constexpr const char* BundleVersion = BuildInfo::BundleVersion;

  // Adds the component under the scene root; its creation runs the whole start-up.
  static LoadingMgr* Launch(const AppOptions& options);

  // Whether this build is a debug build (switches the game's own log on).
  static bool IsDebugBuild();

  void Awake() override;
  void Update(float dt) override;

  // Internal steps of the start-up, public for tests.
  void GameLaunchInitPreServices();
  void InitZelkoSDK();
  void InitThemeData();
  void OnInitRemoteSuccessed();
  void CheckNetworkState(float dt);
  // Logging: the engine's log follows the stored switch; the game's own log also a debug build.
  static void ApplyLoggingSwitch(bool switchOn, bool isDebug);

  bool NetworkWatchOn() const { return isOpenNetworkStateCheck; }
  // Names of the steps run so far, in order (tests and the dump).
  const std::vector<std::string>& StepsRun() const { return _stepsRun; }

 private:
  void OpenPlatformServices(const AppOptions& o);
  void Ran(const char* step) { _stepsRun.emplace_back(step); }

  bool isOpenNetworkStateCheck = false;
  float curDurationTime = 0.f;
  std::vector<std::string> _stepsRun;
};
