/*
 * Copies the game's start-up choices into one value and renders its switches as text. The two
 * functions do not depend on each other: one builds a configuration, the other only reads it.
 */
#include "sdk/ZelkoSDKInitConfig.h"

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

ZelkoSDKInitConfig ZelkoSDKInitConfig::BuildConfig(bool useCustomConsent, bool autoLoadAds,
                                                   bool autoRecordFinishedLevels, bool debugMode,
                                                   const std::map<std::string, std::string>* defaultRemoteData) {
  ZelkoSDKInitConfig c;
  c.UseCustomConsent = useCustomConsent;
  c.AutoLoadWhenAdsReady = autoLoadAds;
  c.AutoRecordFinishedLevels = autoRecordFinishedLevels;
  c.DebugMode = debugMode;
  // A null table leaves DefaultRemoteData empty; otherwise it is copied, so the caller's map need
  // not outlive this call.
  if (defaultRemoteData) c.DefaultRemoteData = *defaultRemoteData;
  return c;
}

std::string ZelkoSDKInitConfig::ToString() const {
  const std::string rule = "------- Custom init Config -------";
  std::string s = rule + "\n";
  s += std::string("\tUseCustomConsent: ") + Bool(UseCustomConsent) + "\n";
  s += std::string("\tAutoLoadWhenAdsReady: ") + Bool(AutoLoadWhenAdsReady) + "\n";
  s += std::string("\tShowDebugLog: ") + Bool(DebugMode) + "\n";
  s += rule;
  return s;
}
