#pragma once
// The configuration the game hands to ZelkoSDK::Init, built once at start-up.
#include <map>
#include <string>

struct ZelkoSDKInitConfig {
  bool UseCustomConsent = false;         // the facade never runs the consent flow; the host starts ads
  bool AutoLoadWhenAdsReady = true;      // the ad service loads the next rewarded ad by itself
  bool AutoRecordFinishedLevels = true;  // LogLevelEnd keeps the finished-level counters itself
  std::string CustomServiceKey;          // remote key of the services configuration, when not the default
  bool DebugMode = false;
  std::map<std::string, std::string> DefaultRemoteData;  // defaults of every remote key

  static ZelkoSDKInitConfig BuildConfig(bool useCustomConsent, bool autoLoadAds, bool autoRecordFinishedLevels,
                                        bool debugMode, const std::map<std::string, std::string>* defaultRemoteData);
  std::string ToString() const;
};
